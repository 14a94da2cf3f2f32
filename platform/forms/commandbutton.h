#pragma once

#include <QImage>
#include <QPushButton>

// A command button with a caption, a picture, or both (the graphical style: the picture
// unscaled, centred, above the caption). A caption too wide for the button wraps onto more lines.
// Tells when it gains the keyboard focus.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget *parent = nullptr);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);

    void copyStateFrom(const CommandButton &other);
    // With a picture and a caption, room for the one above the other.
    QSize sizeHint() const override;

Q_SIGNALS:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

// The width a button needs to show `caption` on one line in `font`: the text and the room
// its borders take. A button at least this wide shows the caption whole.
int oneLineCaptionWidth(const QFont &font, const QString &caption);
