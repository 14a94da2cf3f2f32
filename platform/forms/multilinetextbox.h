#pragma once

#include <QPlainTextEdit>

// A multi-line text box with a vertical scroll bar, words wrapping at its width. Its Text,
// SelStart and SelLength count each line break as the two characters CR LF, as the original
// does, while the widget holds one character per break; positions are 0-based. A lone CR or LF
// in a text set also breaks the line and reads back as CR LF.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    // Characters of text(), each break counting two.
    int length() const;

    int selStart() const;
    // Places the cursor (no selection); 0 <= start <= length(), clamped otherwise. A position
    // between CR and LF counts as the one before the CR.
    void setSelStart(int start);
    int selLength() const;
    // Selects `count` characters from selStart(), clamped to the end of the text.
    void setSelLength(int count);
    QString selText() const;
    // Replaces the selection (or inserts at the cursor); only that part of the box changes.
    void setSelText(const QString &text);

    // The mapping between the original's positions and the widget's.
    int toWidget(int position) const;
    int fromWidget(int position) const;
};
