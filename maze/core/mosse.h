#pragma once

#include "maze/core/labirinto.h"
#include "maze/core/livelli.h"
#include "maze/core/partenzaarrivo.h"
#include "maze/core/percorso.h"

namespace trivanti {

class SuoniTrivanti;
struct Trivanti;

// What a maze window shows when the walk changes.
class ReazioniMosse
{
public:
    virtual ~ReazioniMosse() = default;
    // Status panel 4: the steps; panel 3: the wall hits.
    virtual void passiCambiati(int passi) = 0;
    virtual void colpiCambiati(int colpi) = 0;
    // One of the first four solved mazes: reward picture `premio` (0-3), the next-maze button.
    virtual void premioMostrato(int premio) = 0;
    // The fifth solved maze: the level-completed window opens and this window closes.
    virtual void serieCompletata() = 0;
    // Manual scanning: the highlighted direction again at the new point.
    virtual void RidisegnaRotazione() {}
    // Manual scanning: the highlight at the current point erased, the path drawn again.
    virtual void TogliLineeRotazione() {}
    // The running game: a wall hit also costs a life and restarts the run.
    virtual void vitaPersa() {}
};

// The moves of one maze window: steps with their wall test, wall hits, the goal, and the
// counters of steps, hits and solved mazes. Sides and directions are numbered as the walls:
// 0 up, 1 right, 2 down, 3 left.
class MotoreLabirinto
{
public:
    MotoreLabirinto(FinestraLabirinto finestra, const Trivanti &stato, SuoniTrivanti &suoni,
                    ReazioniMosse &reazioni);

    FinestraLabirinto finestra() const { return m_finestra; }

    Labirinto labirinto{1, 1};
    PartenzaArrivo partenzaArrivo;
    Percorso percorso;

    int Passi = 0;
    int Colpi = 0;
    int Risolti = 0;

    // Empty arrays for a grid of righe x colonne (walls and passage flags).
    void dimensiona(int righe, int colonne);
    // A new maze: no steps, no hits (the window writes its panels).
    void azzeraContatori();

    // One step towards side `lato` of the current cell. Precondition: not at the start and
    // not arrived; ColoreTratto set by the caller.
    void passo(int lato);
    // The first step, from outside the entrance to the middle of the first cell: it only
    // leads into the grid in the direction `lato` facing it; any other is a wall hit.
    // Precondition: AllaPartenza. True when the path entered.
    bool PassoIngresso(int lato);

    // Draws one segment to the next point and counts it.
    void DisegnaLinea();
    // Counts and announces one wall hit.
    void ColpitoMuro();

private:
    void urto();
    void MostraFrameLabirintoRisolto();

    FinestraLabirinto m_finestra;
    const Trivanti &m_stato;
    SuoniTrivanti &m_suoni;
    ReazioniMosse &m_reazioni;
};

} // namespace trivanti
