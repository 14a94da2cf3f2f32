/*
 * Turns a level into a maze on a Labirinto. It picks a construction rule from the window and
 * level, then resets the grid. Depending on the rule it clears or keeps the walls, fixes the
 * border and places the start and goal. It then carves a perfect maze, knocks down further inner
 * walls and finally draws the goal picture. The placement of start and goal must come before
 * carving, because carving never opens a fixed border side.
 */
#include "maze/core/generalabirinto.h"

#include "maze/core/labirinto.h"

#include "randomsource.h"

namespace trivanti {

namespace {

enum class Regola { Nessuna, Aperto, Perfetto, PerfettoAperto };

// Lab0: level 0 is open, levels 1-4 are perfect with extra walls removed. Lab1: level 5 is open,
// levels 6-7 are perfect with extra walls removed. Any other level of those two windows gets
// Nessuna. Lab3 is perfect whatever the level.
Regola regola(FinestraLabirinto finestra, int livello)
{
    switch (finestra) {
    case FinestraLabirinto::Lab0:
        if (livello == 0)
            return Regola::Aperto;
        return livello >= 1 && livello <= 4 ? Regola::PerfettoAperto : Regola::Nessuna;
    case FinestraLabirinto::Lab1:
        if (livello == 5)
            return Regola::Aperto;
        return livello == 6 || livello == 7 ? Regola::PerfettoAperto : Regola::Nessuna;
    case FinestraLabirinto::Lab3:
        break;
    }
    return Regola::Perfetto;
}

} // namespace

// The result is how many inner walls to remove, so m/6 walls per step remain standing. With M = 30
// (m/6 = 5), levels 1 to 4 remove 25, 20, 10 and 5 walls. Level 6 may give a negative count when M
// < 7; AbbattiAltriMuri then removes nothing.
int quantiDaAbbattere(FinestraLabirinto finestra, int livello, int muriRimasti)
{
    const int m = muriRimasti;
    if (finestra == FinestraLabirinto::Lab0) {
        switch (livello) {
        case 1:
            return m - m / 6;
        case 2:
            return m - 2 * (m / 6);
        case 3:
            return m - 4 * (m / 6);
        case 4:
            return m - 5 * (m / 6);
        default:
            return 0;
        }
    }
    if (finestra == FinestraLabirinto::Lab1) {
        if (livello == 6)
            return m - 7;
        if (livello == 7)
            return m / 2;
    }
    return 0;
}

std::optional<LabirintoGenerato> GeneraLabirinto(Labirinto &labirinto, FinestraLabirinto finestra,
                                                 int livello, const Geometria &geometria,
                                                 RandomSource &random, int numeroImmagini)
{
    // The reset comes first, so the ids, region count and fixed flags are fresh before any rule
    // runs.
    labirinto.CreaNuovaGriglia();
    const Regola r = regola(finestra, livello);
    if (r == Regola::Nessuna)
        return std::nullopt;

    LabirintoGenerato esito;
    // NessunMuro also clears the border, which the next call stands up again for Lab0 and Lab1.
    if (r == Regola::Aperto)
        labirinto.NessunMuro();
    // The growing grid's border still stands from the fresh grid.
    labirinto.NonEliminareMuriEsterni(finestra != FinestraLabirinto::Lab3);
    // The openings exist before the maze is carved; being border sides they stay open.
    esito.partenzaArrivo = TrovaPartenzaArrivo(labirinto, finestra, geometria, random);
    // Open levels skip carving and keep no inner walls at all.
    if (r != Regola::Aperto)
        labirinto.labirintoPerfetto(random);
    if (r == Regola::PerfettoAperto) {
        // The count is taken after carving, so the extra removals are based on what the perfect
        // maze left standing.
        labirinto.ContaMuriRimasti();
        labirinto.AbbattiAltriMuri(quantiDaAbbattere(finestra, livello, labirinto.MuriRimasti()),
                                   random);
    }
    // The goal picture is drawn last, after every wall draw, so the wall draws come out in the
    // same sequence whatever picture is chosen.
    esito.ImmagineArrivo = scegliImmagineArrivo(random, numeroImmagini);
    return esito;
}

} // namespace trivanti
