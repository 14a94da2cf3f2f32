/*
 * A label that keeps the caption as given and shows it as plain text with access-key marks
 * stripped, wrapped and aligned to the top.
 */
#include "label.h"

namespace {

// What the label shows: access-key marks removed.
QString shownText(const QString &caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An '&' is dropped and the character after it kept: "&&File" shows "&File" and "A&B"
        // shows "AB"; a trailing '&' stays.
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out.append(caption.at(i));
    }
    return out;
}

} // namespace

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

void Label::setCaption(const QString &text)
{
    m_caption = text;
    setText(shownText(text));
}

void Label::setVbAlignment(int alignment)
{
    // 1 right, 2 centred; any other value aligns left.
    const Qt::Alignment h = alignment == 1   ? Qt::AlignRight
                            : alignment == 2 ? Qt::AlignHCenter
                                             : Qt::AlignLeft;
    setAlignment(h | Qt::AlignTop);
}

void Label::setTransparent(bool on)
{
    setAutoFillBackground(!on);
    update();
}

void Label::setBorder(bool on)
{
    setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
}

void Label::copyStateFrom(const Label &other)
{
    setFrameStyle(other.frameStyle());
    setAlignment(other.alignment());
    setAutoFillBackground(other.autoFillBackground());
    // The caption comes last, so the copied text goes through the same stripping.
    setCaption(other.m_caption);
}
