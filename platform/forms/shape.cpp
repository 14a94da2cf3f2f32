/*
 * Draws one of six outlines inside the widget from state held by its setters. Each setter stores a
 * value and calls update(), so the next paintEvent redraws with it. paintEvent builds a path from
 * the kind and the bounds, then paints the back colour, the fill and the border, in that order.
 */
#include "shape.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

Shape::Shape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setKind(Kind kind)
{
    m_kind = kind;
    update();
}

void Shape::setBorderColor(const QColor &c)
{
    m_borderColor = c;
    update();
}

void Shape::setBorderWidth(int px)
{
    // Negative widths become 0, which paintEvent treats as no border.
    m_borderWidth = std::max(0, px);
    update();
}

void Shape::setBorderStyle(Qt::PenStyle style)
{
    // Values outside Qt's 0 to 5 range are pinned to the nearer end, so Qt::CustomDashLine (6)
    // becomes dash-dot-dot.
    m_borderStyle = std::clamp(style, Qt::NoPen, Qt::DashDotDotLine);
    update();
}

void Shape::setFilled(bool on)
{
    m_filled = on;
    update();
}

void Shape::setFillColor(const QColor &c)
{
    m_fillColor = c;
    update();
}

void Shape::setOpaque(bool on)
{
    m_opaque = on;
    update();
}

void Shape::setBackColor(const QColor &c)
{
    m_backColor = c;
    update();
}

// Copies every drawing property but not geometry or parent, then repaints once.
void Shape::copyStateFrom(const Shape &other)
{
    m_kind = other.m_kind;
    m_borderColor = other.m_borderColor;
    m_borderWidth = other.m_borderWidth;
    m_borderStyle = other.m_borderStyle;
    m_filled = other.m_filled;
    m_fillColor = other.m_fillColor;
    m_opaque = other.m_opaque;
    m_backColor = other.m_backColor;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    // Square kinds use the largest square centred in the bounds.
    QRectF r = rect();
    if (m_kind == Square || m_kind == Circle || m_kind == RoundedSquare) {
        const double side = std::min(r.width(), r.height());
        // A 100 by 60 widget gets a side of 60, so the square spans x 20 to 80.
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // The border lies inside the bounds.
    const double half = m_borderWidth / 2.0;
    // A 4 px border moves each edge in by 2, so a stroke centred on the path ends at the bounds.
    r.adjust(half, half, -half, -half);
    QPainterPath path;
    switch (m_kind) {
    case Oval:
    case Circle:
        path.addEllipse(r);
        break;
    case RoundedRectangle:
    case RoundedSquare: {
        // A 60 by 40 rect gets corners of radius 4.
        const double radius = std::min(r.width(), r.height()) / 10.0;
        path.addRoundedRect(r, radius, radius);
        break;
    }
    default:
        path.addRect(r);
        break;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_kind != Rectangle && m_kind != Square);
    if (m_opaque)
        p.fillPath(path, m_backColor);
    if (m_filled)
        p.fillPath(path, m_fillColor);
    // A square cap would stretch each dot over the gap after it.
    const Qt::PenCapStyle cap = m_borderStyle == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap;
    if (m_borderWidth > 0 && m_borderStyle != Qt::NoPen)
        p.strokePath(path, QPen(m_borderColor, m_borderWidth, m_borderStyle, cap, Qt::MiterJoin));
}
