#include "pixelpen.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Horizontal and vertical shapes are worked out a row at a time in whole numbers: coordinates
// are doubled so that pixel centres (2x + 1) and pen centres (2x + 1 for odd widths, 2x for
// even ones) are integers, and a pen of width w reaches the doubled distance w. Slanted lines
// test each pixel's distance to the line.
namespace pixelpen {
namespace {

using Span = std::pair<long long, long long>;

double centreOffset(int width)
{
    return width % 2 == 1 ? 0.5 : 0.0;
}

long long floorHalf(long long n)
{
    return (n - (n & 1)) / 2;
}

long long ceilHalf(long long n)
{
    return -floorHalf(-n);
}

// The pixels whose doubled centre lies within `reach` of the doubled interval lo..hi.
Span pixelsNear(long long lo, long long hi, long long reach)
{
    return {ceilHalf(lo - reach - 1), floorHalf(hi + reach - 1)};
}

Span clip(Span s, Span limit)
{
    return {std::max(s.first, limit.first), std::min(s.second, limit.second)};
}

// The pixels that may be drawn: the image, or its part inside the clip.
struct Area
{
    Span columns;
    Span rows;
};

Area drawable(const QImage &image, const QRect &clip)
{
    QRect r = image.rect();
    if (!clip.isNull())
        r &= clip;
    if (r.isEmpty())
        return {{0, -1}, {0, -1}};
    return {{r.left(), r.right()}, {r.top(), r.bottom()}};
}

// The largest d with d * d < m, for m > 0.
long long reachBelow(long long m)
{
    auto d = static_cast<long long>(std::sqrt(static_cast<double>(m - 1)));
    while (d > 0 && d * d >= m)
        --d;
    while ((d + 1) * (d + 1) < m)
        ++d;
    return d;
}

// The rectangle of the given pixels that lies in the area.
QRect onImage(Span columns, Span rows, const Area &area)
{
    columns = clip(columns, area.columns);
    rows = clip(rows, area.rows);
    if (columns.first > columns.second || rows.first > rows.second)
        return {};
    return QRect(QPoint(static_cast<int>(columns.first), static_cast<int>(rows.first)),
                 QPoint(static_cast<int>(columns.second), static_cast<int>(rows.second)));
}

QRgb *row(QImage &image, long long y)
{
    return reinterpret_cast<QRgb *>(image.scanLine(static_cast<int>(y)));
}

void fillSpan(QRgb *line, Span s, Span limit, QRgb colour)
{
    s = clip(s, limit);
    if (s.first <= s.second)
        std::fill(line + s.first, line + s.second + 1, colour);
}

// A stroke whose two ends share a row or a column (a dot when they share both): every row
// of it is one run of pixels.
QRect straightStroke(QImage &image, QPoint a, QPoint b, int width, QRgb colour, const Area &area)
{
    const long long w = width;
    const long long c = width % 2;
    const long long left = 2LL * std::min(a.x(), b.x()) + c;
    const long long right = 2LL * std::max(a.x(), b.x()) + c;
    const long long top = 2LL * std::min(a.y(), b.y()) + c;
    const long long bottom = 2LL * std::max(a.y(), b.y()) + c;
    const Span rows = pixelsNear(top, bottom, w - 1);
    const Span clipped = clip(rows, area.rows);
    for (long long y = clipped.first; y <= clipped.second; ++y) {
        const long long cy = 2 * y + 1;
        const long long beyond = cy < top ? top - cy : cy > bottom ? cy - bottom : 0;
        const long long reach = reachBelow(w * w - beyond * beyond);
        fillSpan(row(image, y), pixelsNear(left, right, reach), area.columns, colour);
    }
    return onImage(pixelsNear(left, right, w - 1), rows, area);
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

QRect slantedStroke(QImage &image, QPoint a, QPoint b, int width, QRgb colour, const Area &area)
{
    const double o = centreOffset(width);
    const double r = width / 2.0;
    const double ax = a.x() + o, ay = a.y() + o, bx = b.x() + o, by = b.y() + o;
    const Span columns = clip({static_cast<long long>(std::floor(std::min(ax, bx) - r)),
                               static_cast<long long>(std::ceil(std::max(ax, bx) + r))},
                              area.columns);
    const Span rows = clip({static_cast<long long>(std::floor(std::min(ay, by) - r)),
                            static_cast<long long>(std::ceil(std::max(ay, by) + r))},
                           area.rows);
    const int x0 = static_cast<int>(columns.first), x1 = static_cast<int>(columns.second);
    const int y0 = static_cast<int>(rows.first), y1 = static_cast<int>(rows.second);
    const double r2 = r * r;
    for (int y = y0; y <= y1; ++y) {
        QRgb *line = row(image, y);
        for (int x = x0; x <= x1; ++x) {
            if (distance2(x + 0.5, y + 0.5, ax, ay, bx, by) < r2)
                line[x] = colour;
        }
    }
    return onImage(columns, rows, area);
}

} // namespace

QRect stroke(QImage &image, QPoint a, QPoint b, int width, QRgb colour, const QRect &within)
{
    if (image.depth() != 32)
        return {};
    width = std::max(1, width);
    const Area area = drawable(image, within);
    if (a.x() == b.x() || a.y() == b.y())
        return straightStroke(image, a, b, width, colour, area);
    return slantedStroke(image, a, b, width, colour, area);
}

QRect rectangle(QImage &image, QPoint a, QPoint b, int width, QRgb colour, bool filled,
                const QRect &within)
{
    if (image.depth() != 32)
        return {};
    const Area area = drawable(image, within);
    const long long w = std::max(1, width);
    const long long c = w % 2;
    const long long left = 2LL * std::min(a.x(), b.x()) + c;
    const long long right = 2LL * std::max(a.x(), b.x()) + c;
    const long long top = 2LL * std::min(a.y(), b.y()) + c;
    const long long bottom = 2LL * std::max(a.y(), b.y()) + c;
    // Pen centres sit on whole or half pixels, so no pixel centre falls on a band edge.
    const Span outerRows = pixelsNear(top, bottom, w - 1);
    const Span clipped = clip(outerRows, area.rows);
    const Span outerColumns = pixelsNear(left, right, w - 1);
    const Span innerRows = pixelsNear(top + w + 1, bottom - w - 1, 0);
    const Span innerColumns = pixelsNear(left + w + 1, right - w - 1, 0);
    const bool hollow = !filled && innerColumns.first <= innerColumns.second;
    for (long long y = clipped.first; y <= clipped.second; ++y) {
        QRgb *line = row(image, y);
        if (hollow && y >= innerRows.first && y <= innerRows.second) {
            fillSpan(line, {outerColumns.first, innerColumns.first - 1}, area.columns, colour);
            fillSpan(line, {innerColumns.second + 1, outerColumns.second}, area.columns, colour);
        } else {
            fillSpan(line, outerColumns, area.columns, colour);
        }
    }
    return onImage(outerColumns, outerRows, area);
}

} // namespace pixelpen
