/*
 * Converts between twips and pixels using the primary screen's horizontal logical DPI, which is
 * read again on every call.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace twips {

double perPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen, or a DPI of 0 or below, 96 is used, which gives 15 twips a pixel.
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double toPixels(double tw)
{
    return tw / perPixel();
}

double fromPixels(double px)
{
    return px * perPixel();
}

int toPixelsRounded(double tw)
{
    return static_cast<int>(std::lround(toPixels(tw)));
}

} // namespace twips
