#pragma once

#include <cstddef>
#include <vector>

namespace trivanti {

// The background of the level-completed window: filled ellipses centred on the window, the
// first touching its four edges and each next one a pixel smaller along the longer axis,
// brightening from intensity 32 at the edge towards 255 in the middle in one of seven hues.
// The corners keep a dark blue. Colours are &HBBGGRR.
class SfumaturaFinale
{
public:
    static constexpr int NumeroTinte = 7;
    static constexpr long long Sfondo = 0x200000; // RGB(0, 0, 32)

    // For an inner area of larghezza x altezza pixels; 0 <= tinta < NumeroTinte
    // (blue, green, red, cyan, magenta, yellow, grey).
    SfumaturaFinale(int larghezza, int altezza, int tinta);

    int tinta() const { return m_tinta; }
    // The ellipses drawn, the outermost first.
    int numeroEllissi() const { return static_cast<int>(m_colori.size()); }
    // 0 <= n < numeroEllissi()
    long long coloreEllisse(int n) const { return m_colori[static_cast<std::size_t>(n)]; }
    // What pixel (x, y) shows once every ellipse is drawn.
    long long colore(int x, int y) const;

    // The colour of `tinta` at intensity v (0-255).
    static long long coloreRampa(int tinta, int v);
    // The greeting's text colour over `tinta`.
    static long long coloreTesto(int tinta);

private:
    int m_tinta;
    double m_W; // half the width and height
    double m_H;
    double m_R; // the larger of the two
    std::vector<long long> m_colori;
};

} // namespace trivanti
