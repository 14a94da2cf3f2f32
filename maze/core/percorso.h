#pragma once

#include "maze/core/disegnolabirinto.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace trivanti {

class Superficie;
struct Trivanti;

// The path of one walk through a maze window: where it stands, the points drawn so far with
// their colours, and the passage flags the moves use to pick the return colour. It draws
// on the window's surface with the program's colours and the window's widths.
//
// The history grows with the walk: a child who wanders is never refused a step. Redrawing
// the path skips a segment that a later one covers exactly (the same passage drawn again),
// which leaves every pixel as the full redraw would and keeps a step quick on a long walk.
class Percorso
{
public:
    struct Punto
    {
        int x = 0;
        int y = 0;
        bool operator==(const Punto &) const = default;
    };

    explicit Percorso(const Trivanti &stato);

    // What the drawing reads besides the program's colours; the window sets it up.
    Superficie *superficie = nullptr;
    Geometria geometria;
    Spessori spessori;
    double twipsPerPixel = 15;

    int RigaAttuale = 0;
    int ColonnaAttuale = 0;
    int PuntoAttualeX = 0;
    int PuntoAttualeY = 0;
    int PuntoSuccessivoX = 0;
    int PuntoSuccessivoY = 0;
    double ColoreTratto = 0;
    bool AllaPartenza = true;
    bool Arrivato = false;

    // Segments drawn in this walk; point 0 is the start.
    int NumeroPunti() const { return static_cast<int>(m_punti.size()) - 1; }
    // 0 <= k <= NumeroPunti()
    Punto punto(int k) const { return m_punti[static_cast<size_t>(k)]; }
    // The colour of the segment ending at point k; 1 <= k <= NumeroPunti()
    double colore(int k) const { return m_colori[static_cast<size_t>(k)]; }

    // Passage flags of a grid of righe x colonne: plane 0 joins (r, c) and (r, c + 1),
    // plane 1 joins (r, c) and (r + 1, c). Sizing clears them.
    void dimensionaPassaggi(int righe, int colonne);
    // Flips a passage flag and returns its new value; a flag outside the grid stays false.
    bool invertiPassaggio(int r, int c, int piano);
    bool Passaggio(int r, int c, int piano) const;

    // A new walk: at the start, not arrived, no points, every passage flag cleared. The
    // current point and cell are left alone.
    void AzzeraVariabili();
    // The current point and cell back to the start of the maze.
    void tornaAllaPartenza(const PartenzaArrivo &partenza);
    // The start marker at the current point, which becomes point 0.
    void InserisciPartenza();
    // The drawing part of one step: erases the moving symbol, adds the segment to the next
    // point in ColoreTratto, draws the path again (on a surface that tells what changed,
    // only there: the same pixels) and the symbol at its new end.
    void aggiungiTratto();
    // The whole path and the symbol again, over what the surface shows; nothing is stored.
    void DisegnaPercorsoPerStampa();

private:
    std::optional<size_t> indicePassaggio(int r, int c, int piano) const;
    // The two corners of what segment k draws, in a form equal for equal pixels.
    using Impronta = std::array<int, 5>;
    Impronta impronta(int k) const;
    void segnaUltimo(int k);
    void aggiornaCoperti();
    int larghezzaTratto() const;
    void disegnaTratti();
    // The path again after a step: only where the surface changed, and the new segment.
    void ridisegnaTratti();
    void disegnaTratto(int k);
    Punto inizioBanda(Punto a, Punto b) const;
    Superficie &sup() const { return *superficie; }

    const Trivanti *m_stato;
    std::vector<Punto> m_punti;
    std::vector<double> m_colori;
    // Segments drawn over later by an identical one, for the drawing mode in m_modo.
    std::vector<bool> m_coperto;
    std::map<Impronta, int> m_ultimo;
    std::array<int, 3> m_modo{-1, 0, 0};
    int m_righe = 0;
    int m_colonne = 0;
    std::vector<bool> m_passaggi;
};

} // namespace trivanti
