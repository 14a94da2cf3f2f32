/*
 * A push button that can show an unscaled picture above a caption that wraps. setPicture keeps the
 * image both as the button's icon, for QPushButton's own painting, and in m_picture for the custom
 * path. sizeHint and paintEvent defer to QPushButton unless there is both a picture and a caption,
 * or a lone caption too wide for one line. In those cases they lay the caption out under the
 * picture themselves.
 */
#include "commandbutton.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
    // Focus alone does not make this the default button that Enter presses in a dialog.
    setAutoDefault(false);
}

void CommandButton::setPicture(const QImage &picture)
{
    m_picture = picture;
    setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    setIconSize(picture.size());
}

void CommandButton::copyStateFrom(const CommandButton &other)
{
    setPicture(other.m_picture);
    setText(other.text());
}

QSize CommandButton::sizeHint() const
{
    // The caption is stacked over the picture: the width is the wider of the two and the height
    // their sum. For example, text 60×16 over a 32×32 picture gives 60×48 before the style adds
    // its margins. The icon is cleared so the style does not count it again.
    if (m_picture.isNull() || text().isEmpty())
        return QPushButton::sizeHint();
    QStyleOptionButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    const QSize words = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize inside(std::max(words.width(), m_picture.width()),
                       words.height() + m_picture.height());
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, inside, this);
}

void CommandButton::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    Q_EMIT gotFocus();
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    const QString caption = text();
    const bool withPicture = !m_picture.isNull();
    // QPushButton paints the button when the caption is empty, or when there is no picture and the
    // caption fits on one line.
    if (caption.isEmpty() || (!withPicture && oneLineCaptionWidth(font(), caption) <= width())) {
        QPushButton::paintEvent(event);
        return;
    }
    // The graphical style shows the picture centred above its caption; a caption wider than
    // the button wraps onto more lines, as the original buttons do.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the bevel; the caption and the picture are painted by hand below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int flags = Qt::AlignHCenter | (withPicture ? Qt::AlignBottom : Qt::AlignVCenter) |
                      Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (withPicture) {
        // The wrapped caption sits at the bottom of the content area. The picture is centred in
        // the strip above it and clipped to that strip, so a tall caption crops the picture
        // instead of overlapping it.
        const QRect words = painter.fontMetrics().boundingRect(area, flags, caption);
        const QRect above(area.left(), area.top(), area.width(), words.top() - area.top());
        QRect place(QPoint(), m_picture.size());
        place.moveCenter(above.center());
        painter.save();
        painter.setClipRect(above);
        painter.drawImage(place.topLeft(), m_picture);
        painter.restore();
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, flags, caption);
}

int oneLineCaptionWidth(const QFont &font, const QString &caption)
{
    // Mnemonic ampersands are dropped, since they are not drawn. The fixed 8 pixels is the
    // allowance for the button's borders.
    return QFontMetrics(font).boundingRect(QString(caption).remove(u'&')).width() + 8;
}
