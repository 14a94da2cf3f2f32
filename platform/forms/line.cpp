/*
 * Places a line control as a widget just large enough for its two ends in pixels, then paints the
 * line relative to that widget's position. Every change of the points or the width places the
 * widget again.
 */
#include "line.h"

#include "twips.h"

#include <QPainter>

#include <algorithm>

Line::Line(QWidget *container) : QWidget(container)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void Line::setBorderWidth(int px)
{
    m_borderWidth = std::max(1, px);
    place();
}

void Line::setBorderColor(const QColor &c)
{
    m_borderColor = c;
    update();
}

void Line::copyStateFrom(const Line &other)
{
    m_borderColor = other.m_borderColor;
    m_borderWidth = other.m_borderWidth;
    setPoints(other.m_x1, other.m_y1, other.m_x2, other.m_y2);
}

// The widget spans the two ends plus the pen's reach on every side.
void Line::place()
{
    const int ax = twips::toPixelsRounded(m_x1), ay = twips::toPixelsRounded(m_y1);
    const int bx = twips::toPixelsRounded(m_x2), by = twips::toPixelsRounded(m_y2);
    const int reach = m_borderWidth;
    // Example: ends at (10, 20) and (40, 20) px with width 2 give (8, 18) with size 35x5.
    setGeometry(std::min(ax, bx) - reach, std::min(ay, by) - reach,
                std::abs(ax - bx) + 2 * reach + 1, std::abs(ay - by) + 2 * reach + 1);
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(m_borderColor, m_borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // A width of 1 uses a cosmetic pen, which stays one pixel wide under any painter transform.
    if (m_borderWidth == 1)
        pen.setCosmetic(true);
    p.setPen(pen);
    const QPoint origin = pos();
    // The ends are rounded exactly as in place(), so they land on the same pixels relative to
    // pos(); the 0.5 puts them on pixel centres.
    const QPointF a(twips::toPixelsRounded(m_x1) - origin.x() + 0.5,
                    twips::toPixelsRounded(m_y1) - origin.y() + 0.5);
    const QPointF b(twips::toPixelsRounded(m_x2) - origin.x() + 0.5,
                    twips::toPixelsRounded(m_y2) - origin.y() + 0.5);
    p.drawLine(a, b);
}
