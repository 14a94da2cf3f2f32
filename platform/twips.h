#pragma once

// Design geometry is kept in twips (1440 to the inch); the screen's logical DPI turns it
// into pixels.
namespace twips {

// 15 at 96 DPI.
double perPixel();
double toPixels(double tw);
double fromPixels(double px);
int toPixelsRounded(double tw);

} // namespace twips
