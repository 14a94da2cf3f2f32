/*
 * Lays out and draws a maze in twips. calcolaGeometria fits square cells into the area and centres
 * the grid, and the thickness functions turn a chosen level into path, wall and cell sizes in
 * pixels. DisegnaConLinee then draws each wall once, as a line or a box, on a Superficie.
 * posizioniTessere lists the same walls as tile rectangles instead.
 */
#include "maze/core/disegnolabirinto.h"

#include "maze/core/labirinto.h"
#include "maze/core/superficie.h"

#include "vbmath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace trivanti {

Geometria calcolaGeometria(double larghezza, double altezza, int righe, int colonne)
{
    const long long w = vb::round(larghezza);
    const long long h = vb::round(altezza);
    // Width is split by columns + 1 and height by rows + 2, and the smaller quotient becomes the
    // cell side. For example, 9000 x 7000 with 15 rows and 20 columns gives 428 and 411, so the
    // side is 411. The origin is then (9000 - 8220) / 2 = 390 and (7000 - 6165) / 2 = 417.
    const long long a = w / (colonne + 1);
    const long long b = h / (righe + 2);
    Geometria g;
    g.LatoCasella = static_cast<int>(a > b ? b : a);
    g.OrigineX = static_cast<int>(vb::intPart((w - double(g.LatoCasella) * colonne) / 2));
    g.OrigineY = static_cast<int>(vb::intPart((h - double(g.LatoCasella) * righe) / 2));
    return g;
}

SpessoriCampione spessoriCampione(int n, int spessore)
{
    // Path and wall divisors of the seven combinations.
    static constexpr std::array<std::array<int, 2>, 7> divisori = {{
        {10, 10},
        {5, 5},
        {3, 3},
        {3, 7},
        {5, 10},
        {7, 3},
        {10, 5},
    }};
    // Levels outside 0 to 6 are clamped here; n = 30 at level 3 picks {3, 7}, giving path 10 and
    // walls 4.
    const auto &d = divisori[static_cast<std::size_t>(std::clamp(spessore, 0, 6))];
    return {n / d[0], n / d[1]};
}

void ImpostaSpessori(Spessori &spessori, int latoCasella, int spessore, double twipsPerPixel,
                     bool tessere)
{
    // The cell side in whole pixels; an out-of-range level keeps the thicknesses already in
    // spessori.
    const long long c = vb::intPart(latoCasella / twipsPerPixel);
    if (spessore >= 0 && spessore <= 6) {
        const SpessoriCampione s = spessoriCampione(static_cast<int>(c), spessore);
        spessori.SpessorePercorso = s.percorso;
        spessori.SpessoreMuri = s.muri;
    }
    // With tiles the cell loses a third of its side; otherwise it loses the wall thickness. For
    // example, c = 30 with walls 4 gives 26, and with tiles it gives 30 - 10 = 20.
    spessori.SpessoreCasella =
        static_cast<int>(tessere ? c - c / 3 : c - static_cast<long long>(spessori.SpessoreMuri));
}

int mezzoMuro(double spessoreMuri, double twipsPerPixel)
{
    // Wall thickness back in twips, halved by integer division: 4 px at 15 twips a pixel gives 60,
    // so 30.
    return static_cast<int>(vb::round(spessoreMuri * twipsPerPixel) / 2);
}

void DisegnaConLinee(Superficie &superficie, const Labirinto &labirinto, const Geometria &g,
                     double spessoreMuri, double coloreMuri, bool coloraCasella,
                     double twipsPerPixel)
{
    const int L = g.LatoCasella;
    const long long colore = vb::round(coloreMuri);
    // In box mode each wall is stretched by h past both ends, so a box reaches over the corner it
    // shares with the next wall; lines are drawn end to end.
    const int h = coloraCasella ? mezzoMuro(spessoreMuri, twipsPerPixel) : 0;
    superficie.setDrawWidth(static_cast<int>(spessoreMuri));
    const auto orizzontale = [&](int x0, int x1, int y) {
        if (coloraCasella)
            superficie.box(x0 - h, y, x1 + h, y, colore);
        else
            superficie.line(x0, y, x1, y, colore);
    };
    const auto verticale = [&](int x, int y0, int y1) {
        if (coloraCasella)
            superficie.box(x, y0 - h, x, y1 + h, colore);
        else
            superficie.line(x, y0, x, y1, colore);
    };
    for (int r = 1; r <= labirinto.Righe(); ++r) {
        for (int c = 1; c <= labirinto.Colonne(); ++c) {
            const int x0 = g.OrigineX + (c - 1) * L;
            const int x1 = g.OrigineX + c * L;
            const int y0 = g.OrigineY + (r - 1) * L;
            const int y1 = g.OrigineY + r * L;
            // An inner wall stands on both its cells; one drawing of it in the one wall
            // colour gives the same pixels as two.
            if (r == 1 && labirinto.Muri(r, c, 0))
                orizzontale(x0, x1, y0);
            if (labirinto.Muri(r, c, 2))
                orizzontale(x0, x1, y1);
            if (c == 1 && labirinto.Muri(r, c, 3))
                verticale(x0, y0, y1);
            if (labirinto.Muri(r, c, 1))
                verticale(x1, y0, y1);
        }
    }
}

std::vector<Tessera> posizioniTessere(const Labirinto &labirinto, const Geometria &g,
                                      double twipsPerPixel)
{
    const int L = g.LatoCasella;
    const int t = L / 3;
    // Tiles are a third of the cell thick and start a sixth of it before the cell, so with length
    // L + t they reach past both corners: L = 411 gives t = 137 and e = 68.
    const int e = L / 6;
    // The window keeps whole pixels: half of the size a tile really has.
    const auto metaReale = [&](int twips) {
        const long long reale = vb::round(vb::round(twips / twipsPerPixel) * twipsPerPixel);
        return static_cast<int>(reale / 2);
    };
    const auto orizzontale = [&](int left, int yMuro) {
        return Tessera{left, yMuro - metaReale(t), L + t, t};
    };
    const auto verticale = [&](int xMuro, int top) {
        return Tessera{xMuro - metaReale(t), top, t, L + t};
    };
    std::vector<Tessera> tessere;
    const int righe = labirinto.Righe();
    const int colonne = labirinto.Colonne();
    // Order: the top border, the left border, then every bottom wall row by row, then every right
    // wall.
    for (int c = 1; c <= colonne; ++c) {
        if (labirinto.Muri(1, c, 0))
            tessere.push_back(orizzontale(g.OrigineX + (c - 1) * L - e, g.OrigineY));
    }
    for (int r = 1; r <= righe; ++r) {
        if (labirinto.Muri(r, 1, 3))
            tessere.push_back(verticale(g.OrigineX, g.OrigineY + (r - 1) * L - e));
    }
    for (int r = 1; r <= righe; ++r) {
        for (int c = 1; c <= colonne; ++c) {
            if (labirinto.Muri(r, c, 2))
                tessere.push_back(orizzontale(g.OrigineX + (c - 1) * L - e, g.OrigineY + r * L));
        }
    }
    for (int r = 1; r <= righe; ++r) {
        for (int c = 1; c <= colonne; ++c) {
            if (labirinto.Muri(r, c, 1))
                tessere.push_back(verticale(g.OrigineX + c * L, g.OrigineY + (r - 1) * L - e));
        }
    }
    return tessere;
}

} // namespace trivanti
