#pragma once

#include "maze/core/mosse.h"
#include "maze/tests/superficieregistrata.h"

namespace trivanti {

// The small maze the engine tests walk, set on `motore` with its drawing going to
// `superficie`: start on top of (1, 1), goal below (2, 3), the way down, right, down, right,
// down; (1, 3) is a dead end above (2, 3). Cells of 600 twips, walls 7 wide, the path 28.
inline void preparaLabirintoProva(MotoreLabirinto &motore, Superficie &superficie)
{
    motore.dimensiona(2, 3);
    motore.labirinto = labirintoDaDisegno({
        "+ +-+-+", //
        "|   | |", //
        "+-+ + +", //
        "|     |", //
        "+-+-+ +", //
    });
    PartenzaArrivo &pa = motore.partenzaArrivo;
    pa.Partenza = {1, 1};
    pa.Arrivo = {2, 3};
    pa.PuntoInizialeX = 300;
    pa.PuntoInizialeY = 0;
    pa.RigaIniziale = 0;
    pa.ColonnaIniziale = 1;
    Percorso &p = motore.percorso;
    p.superficie = &superficie;
    p.geometria = Geometria{600, 0, 0, 7};
    p.spessori = Spessori{7, 7, 28};
    p.twipsPerPixel = 15;
}

} // namespace trivanti
