/*
 * Chooses where a new maze is entered and left, and opens those two border walls in the maze. The
 * running game (window Lab1) always gets the corners from corsa. Every other window gets one of
 * eight layouts from layout, picked at random. Each layout sets the start and goal cells and the
 * border side opened on each. It also sets the middle of the entrance on the border line, the cell
 * just outside it where the path begins, and the top and left of the goal picture. Two helpers
 * give the goal picture's size and pick which picture to show.
 */
#include "maze/core/partenzaarrivo.h"

#include "maze/core/labirinto.h"

#include "randomsource.h"
#include "vbmath.h"

namespace trivanti {

namespace {

// Half of d by vb::intDiv, used as D2 to push the goal picture clear of the wall line.
int meta(double d)
{
    return static_cast<int>(vb::intDiv(d, 2));
}

// One of the eight layouts: start and goal at opposite corners.
PartenzaArrivo layout(int n, int R, int C, const Geometria &g)
{
    const int L = g.LatoCasella;
    const int X0 = g.OrigineX;
    const int Y0 = g.OrigineY;
    const int D2 = meta(g.SpessoreMuri);
    // L2 centres the entrance on its cell's side; L6 insets the goal picture from its cell.
    const int L2 = L / 2;
    const int L6 = L / 6;
    PartenzaArrivo p;
    p.layout = n;
    // Every case fills the same ten fields through this one call, so no layout can leave one of
    // them at its default.
    const auto imposta = [&](Cella partenza, int latoP, Cella arrivo, int latoA, int x, int y,
                             int riga, int colonna, int top, int left) {
        p.Partenza = partenza;
        p.latoPartenza = latoP;
        p.Arrivo = arrivo;
        p.latoArrivo = latoA;
        p.PuntoInizialeX = x;
        p.PuntoInizialeY = y;
        p.RigaIniziale = riga;
        p.ColonnaIniziale = colonna;
        p.PosizioneArrivo[0] = top;
        p.PosizioneArrivo[1] = left;
    };
    // Sides follow the layouts: 0 top, 1 right, 2 bottom, 3 left. In case 0 with R = 10, C = 12, L
    // = 300 and X0 = Y0 = 0, the entrance is at (150, 0) on the top border. The path starts in row
    // 0, column 1, just above cell (1, 1). The goal picture's top is 3000 + D2, below the bottom
    // border.
    switch (n) {
    case 0:
        imposta({1, 1}, 0, {R, C}, 2, X0 + L2, Y0, 0, 1, Y0 + R * L + D2,
                X0 + (C - 1) * L + L6 + D2);
        break;
    // Start and goal swap: the path begins in row R + 1 below the maze, and the picture sits a
    // cell above the top border.
    case 1:
        imposta({R, C}, 2, {1, 1}, 0, X0 + (C - 1) * L + L2, Y0 + R * L, R + 1, C, Y0 - L + L6 - D2,
                X0 + L6 + D2);
        break;
    case 2:
        imposta({1, C}, 0, {R, 1}, 2, X0 + (C - 1) * L + L2, Y0, 0, C, Y0 + R * L + D2,
                X0 + L6 + D2);
        break;
    case 3:
        imposta({R, 1}, 2, {1, C}, 0, X0 + L2, Y0 + R * L, R + 1, 1, Y0 - L + L6 - D2,
                X0 + (C - 1) * L + L6 + D2);
        break;
    // Layouts 4 to 7 use the left and right borders, so the path begins in column 0 or C + 1.
    case 4:
        // No D \ 2 in this Left, unlike layout 6.
        imposta({1, 1}, 3, {R, C}, 1, X0, Y0 + L2, 1, 0, Y0 + (R - 1) * L + L6 + D2,
                X0 + C * L + L6);
        break;
    case 5:
        imposta({R, C}, 1, {1, 1}, 3, X0 + C * L, Y0 + (R - 1) * L + L2, R, C + 1, Y0 + L6 + D2,
                X0 - L);
        break;
    case 6:
        imposta({R, 1}, 3, {1, C}, 1, X0, Y0 + (R - 1) * L + L2, R, 0, Y0 + L6 + D2,
                X0 + C * L + L6 + D2);
        break;
    // Covers layout 7 and any n outside 0-7.
    default:
        imposta({1, C}, 1, {R, 1}, 3, X0 + C * L, Y0 + L2, 1, C + 1, Y0 + (R - 1) * L + L6 + D2,
                X0 - L);
        break;
    }
    return p;
}

// The running game: always the corners of layout 0, its goal picture placed its own way.
PartenzaArrivo corsa(int R, int C, const Geometria &g)
{
    const int L = g.LatoCasella;
    PartenzaArrivo p;
    p.Partenza = {1, 1};
    p.latoPartenza = 0;
    p.Arrivo = {R, C};
    p.latoArrivo = 2;
    p.PuntoInizialeX = g.OrigineX + L / 2;
    p.PuntoInizialeY = g.OrigineY;
    p.RigaIniziale = 0;
    p.ColonnaIniziale = 1;
    // Unlike layout 0, the picture's left uses the rounded wall width and no L6 inset.
    p.PosizioneArrivo[0] = R * L + g.OrigineY + meta(g.SpessoreMuri);
    p.PosizioneArrivo[1] = (C - 1) * L + g.OrigineX + static_cast<int>(vb::round(g.SpessoreMuri));
    p.DirezioneCorsa = 2;
    return p;
}

} // namespace

PartenzaArrivo TrovaPartenzaArrivo(Labirinto &labirinto, FinestraLabirinto finestra,
                                   const Geometria &geometria, RandomSource &random)
{
    const int R = labirinto.Righe();
    const int C = labirinto.Colonne();
    // layout is left at -1 by corsa, since only layout sets it.
    const PartenzaArrivo p = finestra == FinestraLabirinto::Lab1
                                 ? corsa(R, C, geometria)
                                 : layout(random.between(0, 7), R, C, geometria);
    // The walls are opened only after the layout is chosen, because the sides depend on it; the
    // maze is changed in place.
    labirinto.impostaMuro(p.Partenza.riga, p.Partenza.colonna, p.latoPartenza, false);
    labirinto.impostaMuro(p.Arrivo.riga, p.Arrivo.colonna, p.latoArrivo, false);
    return p;
}

int latoImmagineArrivo(const Geometria &geometria)
{
    return 2 * static_cast<int>(vb::intDiv(geometria.LatoCasella - geometria.SpessoreMuri, 3));
}

int scegliImmagineArrivo(RandomSource &random, int numeroImmagini)
{
    // With numeroImmagini = 5 the result is 0 to 3.
    return random.between(0, numeroImmagini - 2);
}

} // namespace trivanti
