#include "commandbutton.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(QWidget *parent) : QPushButton(parent)
{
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

void CommandButton::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    Q_EMIT gotFocus();
}

void CommandButton::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    Q_EMIT lostFocus();
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    const QString caption = text();
    const QRect oneLine = fontMetrics().boundingRect(QString(caption).remove(u'&'));
    if (caption.isEmpty() || !icon().isNull() || oneLine.width() <= width() - 8) {
        QPushButton::paintEvent(event);
        return;
    }
    // A caption wider than the button wraps onto more lines, as the original buttons do.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}
