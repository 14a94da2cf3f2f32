#include "commandbutton.h"

#include <QPixmap>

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
