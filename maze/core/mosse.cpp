/*
 * Moves the walker of one maze window. Each step tests the wall on the chosen side, moves the
 * current cell, sets the next point one cell side away and draws the segment. Leaving the grid
 * from the goal cell solves the maze; leaving it elsewhere puts the walker back and counts a hit.
 * Every drawn segment plays a sound and counts a step. Each change is reported through
 * ReazioniMosse, which the window implements.
 */
#include "maze/core/mosse.h"

#include "maze/core/suonitrivanti.h"
#include "maze/core/trivanti.h"

#include <limits>

namespace trivanti {

namespace {

// These are the row and column offsets by side, matching the wall numbering.
constexpr int dRiga[4] = {-1, 0, 1, 0};
constexpr int dColonna[4] = {0, 1, 0, -1};

// Counts go on past 16 bits, and stop short of overflowing.
void conta(int &contatore)
{
    // The count stops at the largest int instead of wrapping.
    if (contatore < std::numeric_limits<int>::max())
        ++contatore;
}

} // namespace

MotoreLabirinto::MotoreLabirinto(FinestraLabirinto finestra, const Trivanti &stato,
                                 SuoniTrivanti &suoni, ReazioniMosse &reazioni)
    : percorso(stato), m_finestra(finestra), m_stato(stato), m_suoni(suoni), m_reazioni(reazioni)
{
}

void MotoreLabirinto::dimensiona(int righe, int colonne)
{
    // The old grid is replaced, and the passage flags of the path are resized to the same grid.
    labirinto = Labirinto(righe, colonne);
    percorso.dimensionaPassaggi(righe, colonne);
}

void MotoreLabirinto::azzeraContatori()
{
    Colpi = 0;
    Passi = 0;
}

void MotoreLabirinto::passo(int lato)
{
    Percorso &p = percorso;
    // An invalid side is ignored without counting a hit.
    if (lato < 0 || lato > 3)
        return;
    if (labirinto.Muri(p.RigaAttuale, p.ColonnaAttuale, lato)) {
        urto();
        return;
    }
    const Cella da{p.RigaAttuale, p.ColonnaAttuale};
    p.RigaAttuale += dRiga[lato];
    p.ColonnaAttuale += dColonna[lato];
    // The walker can reach row or column 0, or one past the last, only through an open border
    // side.
    const bool fuori = p.RigaAttuale == 0 || p.RigaAttuale == labirinto.Righe() + 1 ||
                       p.ColonnaAttuale == 0 || p.ColonnaAttuale == labirinto.Colonne() + 1;
    const auto puntoSuccessivo = [&] {
        // With LatoCasella 600, a step right moves X by 600 and leaves Y as it is.
        p.PuntoSuccessivoX = p.PuntoAttualeX + dColonna[lato] * p.geometria.LatoCasella;
        p.PuntoSuccessivoY = p.PuntoAttualeY + dRiga[lato] * p.geometria.LatoCasella;
    };
    if (!fuori) {
        puntoSuccessivo();
        if (m_stato.CambiaColoreRitorno) {
            // The passage just crossed: plane 0 between columns, plane 1 between rows.
            const int r = lato == 2 ? da.riga : p.RigaAttuale;
            const int c = lato == 1 ? da.colonna : p.ColonnaAttuale;
            const bool avanti = p.invertiPassaggio(r, c, lato == 0 || lato == 2 ? 1 : 0);
            p.ColoreTratto = avanti ? m_stato.ColorePercorso : m_stato.ColoreRitorno;
        }
        DisegnaLinea();
        return;
    }
    // Only an exit from the goal cell solves the maze. The final segment is drawn before the
    // reward shows.
    if (da == partenzaArrivo.Arrivo) {
        p.Arrivato = true;
        puntoSuccessivo();
        DisegnaLinea();
        MostraFrameLabirintoRisolto();
        return;
    }
    // Back out through the entrance: the path stays on the entrance cell.
    p.RigaAttuale = da.riga;
    p.ColonnaAttuale = da.colonna;
    urto();
}

bool MotoreLabirinto::PassoIngresso(int lato)
{
    Percorso &p = percorso;
    const int righe = labirinto.Righe();
    const int colonne = labirinto.Colonne();
    bool davanti = false;
    // The walker must stand just outside the side facing the grid: for example, a step down (side
    // 2) needs row 0.
    switch (lato) {
    case 0:
        davanti = p.RigaAttuale == righe + 1;
        break;
    case 1:
        davanti = p.ColonnaAttuale == 0;
        break;
    case 2:
        davanti = p.RigaAttuale == 0;
        break;
    case 3:
        davanti = p.ColonnaAttuale == colonne + 1;
        break;
    default:
        break;
    }
    if (!davanti) {
        urto();
        return false;
    }
    // The entrance step covers half a cell side, for example 300 of 600.
    const int meta = p.geometria.LatoCasella / 2;
    p.PuntoSuccessivoX = p.PuntoAttualeX + dColonna[lato] * meta;
    p.PuntoSuccessivoY = p.PuntoAttualeY + dRiga[lato] * meta;
    DisegnaLinea();
    // The flag is cleared after the segment is drawn, and the cell update brings the walker
    // inside: row 0 plus 1 is row 1.
    p.AllaPartenza = false;
    p.RigaAttuale += dRiga[lato];
    p.ColonnaAttuale += dColonna[lato];
    return true;
}

void MotoreLabirinto::DisegnaLinea()
{
    // The entrance step and the final step out through the goal also count as steps.
    m_suoni.PlayStepSound();
    conta(Passi);
    m_reazioni.passiCambiati(Passi);
    const bool scansione = m_stato.ModalitaInput == 1;
    // The running game moves by itself, not towards the highlight, so no segment covers the
    // bar of the cell it leaves: that bar goes, and only the current cell shows one.
    if (scansione && m_finestra == FinestraLabirinto::Lab1)
        m_reazioni.TogliLineeRotazione();
    // The highlight is redrawn after the segment, so it shows at the point just reached.
    percorso.aggiungiTratto();
    if (scansione)
        m_reazioni.RidisegnaRotazione();
}

void MotoreLabirinto::ColpitoMuro()
{
    conta(Colpi);
    m_suoni.PlayWallSound();
    m_reazioni.colpiCambiati(Colpi);
}

void MotoreLabirinto::urto()
{
    ColpitoMuro();
    // Only the running game costs a life on a hit.
    if (m_finestra == FinestraLabirinto::Lab1)
        m_reazioni.vitaPersa();
}

void MotoreLabirinto::MostraFrameLabirintoRisolto()
{
    // Solves 1 to 4 show rewards 0 to 3 and raise Risolti to 4. The fifth solve ends the series
    // with no sound and no further count.
    if (Risolti >= 4) {
        m_reazioni.serieCompletata();
        return;
    }
    const int premio = Risolti;
    m_suoni.PlaySolvedSound();
    ++Risolti;
    m_reazioni.premioMostrato(premio);
}

} // namespace trivanti
