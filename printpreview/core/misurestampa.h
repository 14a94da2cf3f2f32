#pragma once

#include <QRect>
#include <QSize>

// A rectangle on the sheet in millimetres (or, after conversion, in printer pixels), measured
// from the corner of the printable area.
struct RettangoloStampa
{
    long long x = 0;
    long long y = 0;
    long long w = 0;
    long long h = 0;

    friend bool operator==(const RettangoloStampa &, const RettangoloStampa &) = default;
};

// True when the rectangle reaches beyond the printable sheet, so the print job asks whether
// to scale it.
bool eccedeFoglio(const RettangoloStampa &r, int foglioW, int foglioH);

// The answer Yes to the scale question: scaled to the sheet's width, then, if it is still too
// tall, to its height. 0 < foglioW, 0 < foglioH
RettangoloStampa scalaAlFoglio(RettangoloStampa r, int foglioW, int foglioH);

// Millimetres to printer pixels, for a printable area of `pixel` pixels over `foglioMm`
// millimetres. 0 < foglioMm.width(), 0 < foglioMm.height()
RettangoloStampa inPixel(const RettangoloStampa &mm, QSize pixel, QSize foglioMm);

// The small preview page in twips: 1905 twips along the longer side of the sheet (a square
// sheet counts as portrait). A sheet that cannot be read gives a square page.
QSize paginaAnteprima(int foglioW, int foglioH);

// Where the picture stands on a preview page of `interno` pixels for a sheet of `foglioW` ×
// `foglioH` mm. An empty rectangle when the sheet cannot be read.
QRect rettangoloAnteprima(QSize interno, int foglioW, int foglioH, const RettangoloStampa &mm);

// The white page of the enlarged view inside a panel whose inner size is `interno` twips:
// as large as the sheet's proportions allow with 120 twips free on each side, centred.
// The drawing area is this rectangle less 120 twips on each side.
QRect paginaZoom(QSize interno, int foglioW, int foglioH);
