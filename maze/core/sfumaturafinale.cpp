/*
 * Builds the colour of every ellipse once, in the constructor. colore then works out which ellipse
 * last covers a pixel, so no ellipses need to be drawn to read it.
 */
#include "maze/core/sfumaturafinale.h"

#include "vbmath.h"

#include <algorithm>
#include <cmath>

namespace trivanti {

SfumaturaFinale::SfumaturaFinale(int larghezza, int altezza, int tinta)
    : m_tinta(std::clamp(tinta, 0, NumeroTinte - 1)), m_W(std::max(larghezza, 0) / 2.0),
      m_H(std::max(altezza, 0) / 2.0), m_R(std::max(m_W, m_H))
{
    // With no width or height there are no ellipses, and colore returns Sfondo everywhere.
    if (m_W <= 0 || m_H <= 0)
        return;
    // One ellipse for each r = R, R - 1, ... down to 1, its intensity rising by 223 / R.
    const double passo = 223.0 / m_R;
    double c = 32;
    for (double r = m_R; r >= 1; r -= 1) {
        m_colori.push_back(coloreRampa(m_tinta, static_cast<int>(vb::round(c))));
        c += passo;
    }
}

long long SfumaturaFinale::colore(int x, int y) const
{
    if (m_colori.empty())
        return Sfondo;
    // The pixel lies in the ellipse of r when rho <= r; the last drawn of those shows.
    const double dx = (x + 0.5 - m_W) / m_W;
    const double dy = (y + 0.5 - m_H) / m_H;
    const double rho = m_R * std::sqrt(dx * dx + dy * dy);
    if (rho > m_R)
        return Sfondo;
    // With R = 100 and rho = 97.4, n = 2, the third ellipse. The min keeps the centre pixel, where
    // n can reach R, on the last one.
    const double n = std::floor(m_R - rho);
    return m_colori[static_cast<std::size_t>(
        std::min(n, static_cast<double>(m_colori.size() - 1)))];
}

long long SfumaturaFinale::coloreRampa(int tinta, int v)
{
    // The value goes into the low byte for red, is shifted 8 for green and 16 for blue.
    const long long r = v;
    const long long g = static_cast<long long>(v) << 8;
    const long long b = static_cast<long long>(v) << 16;
    switch (tinta) {
    case 0:
        return b;
    case 1:
        return g;
    case 2:
        return r;
    case 3:
        return g | b;
    case 4:
        return r | b;
    case 5:
        return r | g;
    default:
        return r | g | b;
    }
}

long long SfumaturaFinale::coloreTesto(int tinta)
{
    static constexpr long long testo[NumeroTinte] = {0x80C0FF, 0x00FFFF, 0xFF0000, 0xFF0000,
                                                     0x00FFFF, 0x0000FF, 0x0000FF};
    // An out-of-range tinta is clamped rather than read past the table.
    return testo[std::clamp(tinta, 0, NumeroTinte - 1)];
}

} // namespace trivanti
