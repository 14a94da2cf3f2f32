/*
 * Computes print rectangles in millimetres and printer pixels and lays out the small and the
 * enlarged preview. Scaling takes single-precision factors, multiplies them in double and rounds
 * halves to even. When the sheet size is not positive, the preview functions fall back to a square
 * page or an empty rectangle.
 */
#include "printpreview/core/misurestampa.h"

#include "vbmath.h"

namespace {

constexpr int latoAnteprima = 1905;
constexpr int bordoZoom = 120;

// The single-precision factor times a whole number, to the nearest whole number.
long long perFattore(float k, long long v)
{
    // The factor keeps its single-precision value; only the product is computed in double.
    return vb::round(static_cast<double>(k) * static_cast<double>(v));
}

RettangoloStampa scala(const RettangoloStampa &r, float k)
{
    return {perFattore(k, r.x), perFattore(k, r.y), perFattore(k, r.w), perFattore(k, r.h)};
}

} // namespace

bool eccedeFoglio(const RettangoloStampa &r, int foglioW, int foglioH)
{
    return r.x + r.w > foglioW || r.y + r.h > foglioH;
}

RettangoloStampa scalaAlFoglio(RettangoloStampa r, int foglioW, int foglioH)
{
    const long long right = r.x + r.w;
    // x 20, y 10, w 200, h 100 on a sheet 190 wide gives right 220 and a factor of about 0.8636,
    // so the result is 17, 9, 173, 86.
    if (right > foglioW && right != 0)
        r = scala(r, static_cast<float>(foglioW) / static_cast<float>(right));
    const long long bottom = r.y + r.h;
    // The height is checked on the rectangle after the width scaling, so a second factor applies
    // only if it is still too tall.
    if (bottom > foglioH && bottom != 0)
        r = scala(r, static_cast<float>(foglioH) / static_cast<float>(bottom));
    return r;
}

RettangoloStampa inPixel(const RettangoloStampa &mm, QSize pixel, QSize foglioMm)
{
    // x and w take the width's factor, and y and h take the height's.
    const float kx = static_cast<float>(pixel.width()) / static_cast<float>(foglioMm.width());
    const float ky = static_cast<float>(pixel.height()) / static_cast<float>(foglioMm.height());
    return {perFattore(kx, mm.x), perFattore(ky, mm.y), perFattore(kx, mm.w), perFattore(ky, mm.h)};
}

QSize paginaAnteprima(int foglioW, int foglioH)
{
    if (foglioW <= 0 || foglioH <= 0)
        return {latoAnteprima, latoAnteprima};
    const float r = static_cast<float>(foglioW) / static_cast<float>(foglioH);
    // A 210 × 297 sheet gives r of about 0.707 and a page of 1347 × 1905.
    if (foglioW <= foglioH)
        return {static_cast<int>(vb::round(latoAnteprima * r)), latoAnteprima};
    // A 297 × 210 sheet gives 1905 divided by about 1.414, so the height is 1347.
    return {latoAnteprima, static_cast<int>(vb::round(latoAnteprima / r))};
}

QRect rettangoloAnteprima(QSize interno, int foglioW, int foglioH, const RettangoloStampa &mm)
{
    if (foglioW <= 0 || foglioH <= 0)
        return {};
    // These factors are plain doubles, unlike the float factors of the print rectangle.
    const double kx = static_cast<double>(interno.width()) / foglioW;
    const double ky = static_cast<double>(interno.height()) / foglioH;
    return QRect(static_cast<int>(vb::round(kx * mm.x)), static_cast<int>(vb::round(ky * mm.y)),
                 static_cast<int>(vb::round(kx * mm.w)), static_cast<int>(vb::round(ky * mm.h)));
}

QRect paginaZoom(QSize interno, int foglioW, int foglioH)
{
    const int disponibileW = interno.width() - 2 * bordoZoom;
    const int disponibileH = interno.height() - 2 * bordoZoom;
    // An unreadable sheet is shown square.
    const float r = (foglioW > 0 && foglioH > 0)
                        ? static_cast<float>(foglioW) / static_cast<float>(foglioH)
                        : 1.0f;
    // The page fits the available width first, then the height if it is too tall: a 2000 × 2000
    // panel and a 210 × 297 sheet give 1760 by 2489, too tall, so the page becomes 1244 by 1760.
    long long w = disponibileW;
    long long h = vb::round(disponibileW / static_cast<double>(r));
    if (h > disponibileH) {
        h = disponibileH;
        w = vb::round(disponibileH * static_cast<double>(r));
    }
    // Integer halving centres the page and drops an odd unit; in the example above, left is 378
    // and top is 120.
    const long long left = (interno.width() - w) / 2;
    const long long top = (interno.height() - h) / 2;
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(w),
                 static_cast<int>(h));
}
