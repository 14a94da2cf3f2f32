#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// Exact pixel rendering of the picture-box primitives, independent of any paint engine so
// that walls land on known pixels.
//
// A point is a pixel (x, y). A pen of width w (at least 1) is centred on the pixel's centre
// when w is odd and on the pixel's top-left corner when w is even, so it covers exactly w
// pixels across: a horizontal line at row y covers rows y - w/2 .. y - w/2 + w - 1 (integer
// division; width 3 at row 10 covers rows 9..11, width 4 covers rows 8..11); vertical lines
// likewise in columns.
//
// - stroke: every pixel whose centre lies nearer than w/2 to the segment between the two pen
//   centres: round ends reaching w/2 beyond each end point; both end points are drawn. A
//   segment of zero length is a round dot of diameter w (a single pixel when w is 1).
// - rectangle outline: a band of width w centred on the edges of the rectangle whose opposite
//   corners are the two points, with square corners; a rectangle of zero height is therefore
//   a band with square ends reaching w/2 beyond each end.
// - filled rectangle: the outline and everything inside it.
//
// Pixels outside the image, or outside `within` unless it is null (the default), are skipped: a
// shape drawn in parts, rectangle by rectangle, gives the pixels of the whole. The image must have
// 32 bits a pixel (RGB32, ARGB32); other images are left alone. Both return a rectangle of the
// image holding every pixel they drew (empty when none), for repainting only that part.
namespace pixelpen {

QRect stroke(QImage &image, QPoint a, QPoint b, int width, QRgb colour, const QRect &within = {});
QRect rectangle(QImage &image, QPoint a, QPoint b, int width, QRgb colour, bool filled,
                const QRect &within = {});

} // namespace pixelpen
