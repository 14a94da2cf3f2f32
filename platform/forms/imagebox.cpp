/*
 * Draws an image control by hand: the picture unscaled at the top left, or scaled into
 * pictureArea, then an optional one-pixel border. Each setter repaints.
 */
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
    // Without Stretch the control takes the picture's size at once.
    fitToPicture();
    update();
}

void ImageBox::setStretch(bool on)
{
    m_stretch = on;
    fitToPicture();
    update();
}

void ImageBox::setBorder(bool on)
{
    m_border = on;
    update();
}

QRect ImageBox::pictureArea() const
{
    return m_border ? rect().adjusted(1, 1, -1, -1) : rect();
}

void ImageBox::copyStateFrom(const ImageBox &other)
{
    m_stretch = other.m_stretch;
    m_border = other.m_border;
    setPicture(other.m_picture);
}

void ImageBox::fitToPicture()
{
    // A null picture leaves the size as it is, and with Stretch on the control keeps its own size.
    if (!m_stretch && !m_picture.isNull())
        resize(m_picture.size());
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect inside = pictureArea();
    if (!m_picture.isNull()) {
        if (m_stretch) {
            // Drawn unscaled when it already has the size it is drawn at.
            if (m_picture.size() != inside.size())
                p.setRenderHint(QPainter::SmoothPixmapTransform);
            // With a border the picture keeps one pixel clear on every side.
            p.drawImage(inside, m_picture);
        } else {
            p.drawImage(inside.topLeft(), m_picture);
        }
    }
    if (m_border) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A click counts only when the left button is released inside the control.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}
