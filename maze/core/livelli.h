#pragma once

#include <optional>

namespace trivanti {

// The three maze windows and the level each one plays.
enum class FinestraLabirinto {
    Lab0, // levels 0-4: fixed 6 x 9 grid
    Lab1, // levels 5-7: the running game on 8 x 11
    Lab3, // levels 8-15: growing grids
};

struct DimensioniGriglia
{
    int righe = 0;
    int colonne = 0;
    bool operator==(const DimensioniGriglia &) const = default;
};

// The window that plays `livello`, as the level menu opens it.
FinestraLabirinto finestraPerLivello(int livello);

// RigheGriglia x ColonneGriglia of the growing-grid levels 8-15; nothing for the others.
std::optional<DimensioniGriglia> grigliaDelLivello(int livello);

// Righe x Colonne of a window; the growing grid takes the program-wide size.
DimensioniGriglia dimensioniFinestra(FinestraLabirinto finestra, int righeGriglia,
                                     int colonneGriglia);

} // namespace trivanti
