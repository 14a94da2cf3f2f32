#pragma once

#include "maze/core/percorso.h"

namespace trivanti {

struct Trivanti;

// The highlighted scanning direction, drawn at the path's current point as a stub towards
// one side of the cell that stops at the wall line. Directions are numbered in the order the
// highlight turns: 0 left, 1 up, 2 right, 3 down. Nothing is drawn while the path has no
// surface (its window is not loaded).
class Rotazione
{
public:
    Rotazione(Percorso &percorso, const Trivanti &stato);

    // The far end of the stub of `direzione` (0-3) from the current point.
    Percorso::Punto fineStub(int direzione) const;

    // Each shows its own stub after erasing the one of the direction before it, redraws the
    // path where the erasing may have covered it, and draws the moving symbol on top.
    void LineaASinistra() { mostra(0); }
    void LineaInAlto() { mostra(1); }
    void LineaADestra() { mostra(2); }
    void LineaInBasso() { mostra(3); }
    // The procedure of `direzione`: LineaASinistra for 0 ... LineaInBasso for 3.
    void Linea(int direzione);

    // Erases the four stubs and redraws the path (not the symbol).
    void TogliLineeRotazione();
    // Draws the stub of `direzione` only.
    void RidisegnaRotazione(int direzione);

private:
    void mostra(int direzione);
    // The stub of `direzione` as a bar `larghezza` pixels wide.
    void stub(int direzione, double colore, int larghezza);

    Percorso &m_percorso;
    const Trivanti &m_stato;
};

} // namespace trivanti
