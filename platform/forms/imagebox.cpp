#include "imagebox.h"

#include <QMouseEvent>
#include <QPainter>

ImageBox::ImageBox(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    fitToPicture();
    update();
}

void ImageBox::setStretch(bool on)
{
    m_stretch = on;
    fitToPicture();
    update();
}

void ImageBox::copyStateFrom(const ImageBox &other)
{
    m_stretch = other.m_stretch;
    setPicture(other.m_picture);
}

void ImageBox::fitToPicture()
{
    if (!m_stretch && !m_picture.isNull())
        resize(m_picture.size());
}

void ImageBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    if (m_stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), m_picture);
    } else {
        p.drawImage(0, 0, m_picture);
    }
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}
