/*
 * Maps a level number to the window that plays it, the grid size of the growing levels, and the
 * grid that a window actually uses.
 */
#include "maze/core/livelli.h"

#include <array>

namespace trivanti {

FinestraLabirinto finestraPerLivello(int livello)
{
    // Negative levels go to Lab0, and every level above 7 goes to Lab3, including those past 15.
    if (livello < 5)
        return FinestraLabirinto::Lab0;
    if (livello <= 7)
        return FinestraLabirinto::Lab1;
    return FinestraLabirinto::Lab3;
}

std::optional<DimensioniGriglia> grigliaDelLivello(int livello)
{
    static constexpr std::array<DimensioniGriglia, 8> griglie = {{
        {3, 4},
        {4, 5},
        {5, 6},
        {6, 7},
        {8, 10},
        {10, 15},
        {12, 18},
        {15, 20},
    }};
    // Level 8 reads entry 0 (3 x 4) and level 15 reads entry 7 (15 x 20).
    if (livello < 8 || livello > 15)
        return std::nullopt;
    return griglie[static_cast<std::size_t>(livello - 8)];
}

DimensioniGriglia dimensioniFinestra(FinestraLabirinto finestra, int righeGriglia,
                                     int colonneGriglia)
{
    // Lab0 and Lab1 ignore the sizes passed in.
    switch (finestra) {
    case FinestraLabirinto::Lab0:
        return {6, 9};
    case FinestraLabirinto::Lab1:
        return {8, 11};
    case FinestraLabirinto::Lab3:
        break;
    }
    return {righeGriglia, colonneGriglia};
}

} // namespace trivanti
