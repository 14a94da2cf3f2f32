#include "pixelpen.h"

#include <algorithm>
#include <cmath>

namespace pixelpen {
namespace {

// Where a pen of this width has its centre inside the pixel.
double centreOffset(int width)
{
    return width % 2 == 1 ? 0.5 : 0.0;
}

void setPixel(QImage &image, int x, int y, QRgb colour)
{
    reinterpret_cast<QRgb *>(image.scanLine(y))[x] = colour;
}

// Squared distance of point p from the segment a-b.
double distance2(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = ax + t * dx - px, ey = ay + t * dy - py;
    return ex * ex + ey * ey;
}

} // namespace

void stroke(QImage &image, QPoint a, QPoint b, int width, QRgb colour)
{
    if (image.depth() != 32)
        return;
    width = std::max(1, width);
    const double o = centreOffset(width);
    const double r = width / 2.0;
    const double ax = a.x() + o, ay = a.y() + o, bx = b.x() + o, by = b.y() + o;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - r)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(std::max(ax, bx) + r)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - r)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(std::max(ay, by) + r)));
    const double r2 = r * r;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (distance2(x + 0.5, y + 0.5, ax, ay, bx, by) < r2)
                setPixel(image, x, y, colour);
        }
    }
}

void rectangle(QImage &image, QPoint a, QPoint b, int width, QRgb colour, bool filled)
{
    if (image.depth() != 32)
        return;
    width = std::max(1, width);
    const double o = centreOffset(width);
    const double r = width / 2.0;
    const double left = std::min(a.x(), b.x()) + o, right = std::max(a.x(), b.x()) + o;
    const double top = std::min(a.y(), b.y()) + o, bottom = std::max(a.y(), b.y()) + o;
    // Pen centres sit on whole or half pixels, so no pixel centre falls on a band edge.
    const int x0 = std::max(0, static_cast<int>(std::floor(left - r)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(right + r)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top - r)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(bottom + r)));
    for (int y = y0; y <= y1; ++y) {
        const double cy = y + 0.5;
        if (cy < top - r || cy > bottom + r)
            continue;
        const bool insideRows = cy > top + r && cy < bottom - r;
        for (int x = x0; x <= x1; ++x) {
            const double cx = x + 0.5;
            if (cx < left - r || cx > right + r)
                continue;
            const bool inside = insideRows && cx > left + r && cx < right - r;
            if (filled || !inside)
                setPixel(image, x, y, colour);
        }
    }
}

} // namespace pixelpen
