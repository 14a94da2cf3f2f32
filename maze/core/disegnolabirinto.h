#pragma once

#include "maze/core/partenzaarrivo.h"

#include <vector>

namespace trivanti {

class Labirinto;
class Superficie;

// The line widths of a maze window, in pixels.
struct Spessori
{
    int SpessorePercorso = 0; // the path and the moving symbol are twice as wide
    double SpessoreMuri = 0;  // whole pixels
    int SpessoreCasella = 0;  // the pen that colours a whole cell along the path
};

// The path and wall widths, in pixels, that thickness combination `spessore` (0-6; others
// count as the nearest) gives `n` pixels: n divided by the combination's two divisors. The
// maze windows apply it to a cell, the settings window to its sample lines.
struct SpessoriCampione
{
    int percorso = 0;
    int muri = 0;
    bool operator==(const SpessoriCampione &) const = default;
};
SpessoriCampione spessoriCampione(int n, int spessore);

// Cell side and origin of a grid of righe x colonne centred on a surface of the given size
// (twips): the side is the smaller of W \ (colonne + 1) and H \ (righe + 2).
// SpessoreMuri is left at 0 (ImpostaSpessori sets it).
Geometria calcolaGeometria(double larghezza, double altezza, int righe, int colonne);

// The widths for cell side `latoCasella` (twips) and thickness combination `spessore` (0-6).
// Another combination leaves the path and wall widths as they are. `tessere` is frmLab0
// with its walls as picture tiles, a third of a cell thick.
void ImpostaSpessori(Spessori &spessori, int latoCasella, int spessore, double twipsPerPixel,
                     bool tessere = false);

// Half the wall width in twips: (SpessoreMuri x twips per pixel, rounded) \ 2.
int mezzoMuro(double spessoreMuri, double twipsPerPixel);

// Draws the standing walls as lines (bands lengthened by half a wall when the whole cell is
// coloured), in the order of the cells; an inner wall is drawn once, from the cell above
// or to the left of it.
void DisegnaConLinee(Superficie &superficie, const Labirinto &labirinto, const Geometria &g,
                     double spessoreMuri, double coloreMuri, bool coloraCasella,
                     double twipsPerPixel);

// One wall tile of frmLab0, in twips inside the maze picture.
struct Tessera
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Tessera &) const = default;
};

// The tiles that cover the standing walls, each wall once, in the order the window creates
// them: top border, left border, lower sides, right sides. A tile is centred on its wall
// by the size the window really gives it, a whole number of pixels.
std::vector<Tessera> posizioniTessere(const Labirinto &labirinto, const Geometria &g,
                                      double twipsPerPixel);

} // namespace trivanti
