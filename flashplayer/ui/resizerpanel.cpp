/*
 * Stores each child with its design bounds and design font. On every resize, each child is laid
 * out again from those stored values, never from its current geometry, so rounding never builds up
 * across resizes.
 */
#include "flashplayer/ui/resizerpanel.h"

#include <algorithm>
#include <cmath>

namespace cercavox9x {

ResizerPanel::ResizerPanel(QSize designSize, QWidget *parent)
    : QFrame(parent), m_designSize(designSize)
{
}

void ResizerPanel::addChild(QWidget *child, const QRect &designBounds)
{
    m_children.append({child, designBounds, child->font()});
    child->setGeometry(designBounds);
}

void ResizerPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const double rw = double(width()) / m_designSize.width();
    const double rh = double(height()) / m_designSize.height();
    for (const Child &c : m_children) {
        const QRect &b = c.bounds;
        // Each edge is scaled and rounded on its own, and the size is the difference of rounded
        // edges, so neighbours that share an edge stay flush. With rw 1.5, design spans 0..3 and
        // 3..6 become 0..5 and 5..9.
        const int left = int(std::lround(b.left() * rw));
        const int top = int(std::lround(b.top() * rh));
        c.widget->setGeometry(left, top, int(std::lround((b.left() + b.width()) * rw)) - left,
                              int(std::lround((b.top() + b.height()) * rh)) - top);
        QFont font = c.font;
        // Point-sized fonts report pixelSize -1 and keep their design size; pixel fonts scale by
        // the smaller ratio and never drop below 1 pixel.
        if (c.font.pixelSize() > 0)
            font.setPixelSize(std::max(1, int(std::lround(c.font.pixelSize() * std::min(rw, rh)))));
        c.widget->setFont(font);
    }
    Q_EMIT scaled(rw, rh);
}

} // namespace cercavox9x
