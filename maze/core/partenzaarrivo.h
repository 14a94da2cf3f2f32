#pragma once

#include "maze/core/livelli.h"

class RandomSource;

namespace trivanti {

class Labirinto;

// Where the maze lies inside its picture box, in twips, and the wall width in pixels.
struct Geometria
{
    int LatoCasella = 0;
    int OrigineX = 0;
    int OrigineY = 0;
    double SpessoreMuri = 0; // whole pixels
};

struct Cella
{
    int riga = 0;
    int colonna = 0;
    bool operator==(const Cella &) const = default;
};

// Start and goal of a new maze and where the child's path begins.
struct PartenzaArrivo
{
    int layout = -1; // 0-7; -1 for the running game's fixed corners
    Cella Partenza;
    int latoPartenza = 0; // the opened border side of the start cell
    Cella Arrivo;
    int latoArrivo = 0;
    int PosizioneArrivo[2] = {0, 0}; // Top, Left of the goal picture
    int PuntoInizialeX = 0;          // the middle of the entrance on the border line
    int PuntoInizialeY = 0;
    int RigaIniziale = 0; // the cell just outside the entrance
    int ColonnaIniziale = 0;
    int DirezioneCorsa = 0; // the running game only: 2, down into the maze
};

// Opens the two border walls and returns the start, the goal and the path's starting values.
// frmLab0 and frmLab3 draw one of eight layouts; frmLab1 draws nothing.
PartenzaArrivo TrovaPartenzaArrivo(Labirinto &labirinto, FinestraLabirinto finestra,
                                   const Geometria &geometria, RandomSource &random);

// The side of the square goal picture: 2 x ((L - D) \ 3).
int latoImmagineArrivo(const Geometria &geometria);

// The goal picture's number, 0 to numeroImmagini - 2: the last picture is never drawn.
int scegliImmagineArrivo(RandomSource &random, int numeroImmagini);

} // namespace trivanti
