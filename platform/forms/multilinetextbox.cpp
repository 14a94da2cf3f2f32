#include "multilinetextbox.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

// Every break (CR LF, CR, LF) as the widget's one character.
QString toPlain(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r"));
    return QString(text).replace(breaks, QStringLiteral("\n"));
}

// The widget's text as the original holds it: raw (a no-break blank stays one), each
// paragraph break as CR LF.
QString fromRaw(QString raw)
{
    return raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    // A long text scrolls at nearly every answer. Under X11 the first fast scroll of a window
    // has the server set up a copy of the whole window (some 20 ms on a large screen, while
    // the child waits for the answer to show), so the text is painted afresh instead. Qt
    // reads this once, at the program's first scroll.
    if (!qEnvironmentVariableIsSet("QT_NO_FAST_SCROLL"))
        qputenv("QT_NO_FAST_SCROLL", "1");
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

QString MultiLineTextBox::text() const
{
    return fromRaw(document()->toRawText());
}

void MultiLineTextBox::setText(const QString &text)
{
    setPlainText(toPlain(text));
}

int MultiLineTextBox::length() const
{
    const QTextDocument *doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

// A widget position p lies in block b; each of the b breaks before it counts one more.
int MultiLineTextBox::fromWidget(int position) const
{
    return position + document()->findBlock(position).blockNumber();
}

int MultiLineTextBox::toWidget(int position) const
{
    const QTextDocument *doc = document();
    position = std::clamp(position, 0, length());
    // The last block whose first character lies at or before `position`.
    int low = 0, high = doc->blockCount() - 1;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= position)
            low = mid;
        else
            high = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    // Past the block's end lies its break's second character (LF): count it as the CR.
    return std::min(position - low, block.position() + block.length() - 1);
}

int MultiLineTextBox::selStart() const
{
    return fromWidget(textCursor().selectionStart());
}

void MultiLineTextBox::setSelStart(int start)
{
    QTextCursor c = textCursor();
    c.setPosition(toWidget(start));
    setTextCursor(c);
}

int MultiLineTextBox::selLength() const
{
    const QTextCursor c = textCursor();
    return fromWidget(c.selectionEnd()) - fromWidget(c.selectionStart());
}

void MultiLineTextBox::setSelLength(int count)
{
    const int start = selStart();
    QTextCursor c = textCursor();
    c.setPosition(toWidget(start));
    c.setPosition(toWidget(start + std::max(0, count)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString MultiLineTextBox::selText() const
{
    return fromRaw(textCursor().selection().toRawText());
}

void MultiLineTextBox::setSelText(const QString &text)
{
    QTextCursor c = textCursor();
    c.insertText(toPlain(text));
    setTextCursor(c);
}
