#pragma once

#include "maze/core/livelli.h"
#include "maze/core/partenzaarrivo.h"

#include <optional>

class RandomSource;

namespace trivanti {

class Labirinto;

// What a new maze holds besides its walls.
struct LabirintoGenerato
{
    PartenzaArrivo partenzaArrivo;
    int ImmagineArrivo = 0; // the goal picture drawn by InserisciArrivo
};

// How many further inner walls frmLab0 (levels 1-4) and frmLab1 (levels 6-7) remove once the
// perfect maze stands, from M = MuriRimasti; 0 elsewhere.
int quantiDaAbbattere(FinestraLabirinto finestra, int livello, int muriRimasti);

// Builds a new maze for `livello` on a grid sized for the window, making the random draws in
// the program's order: the layout, the perfect maze, the further walls, the goal picture.
// Nothing but the fresh grid when the level does not belong to the window.
// The window draws the walls, clears the path and puts the start marker afterwards.
std::optional<LabirintoGenerato> GeneraLabirinto(Labirinto &labirinto, FinestraLabirinto finestra,
                                                 int livello, const Geometria &geometria,
                                                 RandomSource &random, int numeroImmagini = 20);

} // namespace trivanti
