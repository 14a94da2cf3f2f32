#pragma once

#include <QRect>

#include <optional>

namespace trivanti {

// Where a maze window draws: positions in twips, pen widths in pixels, colours as
// &HBBGGRR whole numbers. The window's picture box implements it; tests record the calls.
class Superficie
{
public:
    virtual ~Superficie() = default;

    // Widths below 1 draw as 1.
    virtual void setDrawWidth(int pixel) = 0;
    // A line with round ends; one of zero length is a dot as wide as the pen.
    virtual void line(int x1, int y1, int x2, int y2, long long colore) = 0;
    // The outline of the rectangle with these opposite corners, as wide as the pen.
    virtual void box(int x1, int y1, int x2, int y2, long long colore) = 0;

    // For redrawing only what changed. The rectangle, in pixels, holding everything changed on
    // the surface since the last call, whoever drew it; none when the surface cannot tell
    // (then everything is drawn again).
    virtual std::optional<QRect> cambiatoDaUltimo() { return std::nullopt; }
    // Lines and boxes touch only the pixels of `zona` until a null rectangle clears it.
    virtual void limita(const QRect &zona) { Q_UNUSED(zona); }
};

} // namespace trivanti
