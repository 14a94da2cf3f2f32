#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>

// What the test movies of tools/make_swf.py show: frame i of the "griglia30" movies one square,
// in cell i of a 6 x 5 grid on a 300 x 250 stage.
namespace cercavox9x {

// The colour of the square of frame i.
inline QColor squareColour(int i)
{
    return QColor::fromHsvF(float(i * 7 % 30) / 30.0f, 0.85f, 0.95f);
}

inline bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           40;
}

// The colour at the centre of grid cell i in a picture of the movie area, the stage scaled to
// show all of it.
inline QColor cellColour(const QImage &area, int i)
{
    const double s = std::min(area.width() / 300.0, area.height() / 250.0);
    const double ox = (area.width() - 300 * s) / 2, oy = (area.height() - 250 * s) / 2;
    return area.pixelColor(int(ox + ((i % 6) * 50 + 25) * s), int(oy + ((i / 6) * 50 + 25) * s));
}

// True when the area shows frame 19, the one a chosen movie goes to, and neither the first frame
// nor the one after it.
inline bool showsFrame19(const QImage &area)
{
    return near(cellColour(area, 19), squareColour(19)) &&
           !near(cellColour(area, 0), squareColour(0)) &&
           !near(cellColour(area, 20), squareColour(20));
}

} // namespace cercavox9x
