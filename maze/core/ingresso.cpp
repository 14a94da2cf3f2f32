/*
 * Routes key releases and timer ticks of a maze window to the move engine according to the input
 * mode in the shared state. DirezioneScansione and the Rotazione highlight are the state that the
 * scanning handlers share: ruota advances both, and a step goes towards the side that the
 * highlighted direction crosses. Every step first sets the forward colour and goes through
 * PassoIngresso while the path is still outside the entrance.
 */
#include "maze/core/ingresso.h"

#include "keycodes.h"
#include "maze/core/mosse.h"
#include "maze/core/tasti.h"
#include "maze/core/trivanti.h"

#include <algorithm>

namespace trivanti {

namespace {

// DirezioneScansione (0 left, 1 up, 2 right, 3 down) as the side of the cell a step crosses.
int latoDellaDirezione(int direzione)
{
    // Maps scan directions to wall sides: left 0 gives 3, up 1 gives 0, right 2 gives 1, down 3
    // gives 2.
    return (direzione + 3) % 4;
}

} // namespace

IngressoLabirinto::IngressoLabirinto(MotoreLabirinto &motore, const Trivanti &stato,
                                     FinestraIngresso &finestra)
    : rotazione(motore.percorso, stato), m_motore(motore), m_stato(stato), m_finestra(finestra)
{
}

int IngressoLabirinto::intervalloScansione(int velocitaScansione)
{
    // For example, 4 gives 1000, 1 is raised to 2 and gives 500, and 100 is capped at 60, giving
    // 15000.
    return std::clamp(velocitaScansione, 2, 60) * 250;
}

void IngressoLabirinto::passo(int lato)
{
    Percorso &p = m_motore.percorso;
    // While the path waits outside the entrance, only the direction facing the grid enters;
    // anything else counts as a hit.
    if (p.AllaPartenza)
        m_motore.PassoIngresso(lato);
    else
        m_motore.passo(lato);
}

void IngressoLabirinto::ruota()
{
    // The direction cycles 0, 1, 2, 3, 0, and the highlight is redrawn for the new one.
    DirezioneScansione = (DirezioneScansione + 1) % 4;
    rotazione.Linea(DirezioneScansione);
}

void IngressoLabirinto::Form_KeyUp(int keyCode)
{
    if (m_stato.ModalitaInput != 0)
        return;
    // In arrow mode a solved maze only moves the focus to the next-maze button; manual scanning
    // clicks it directly.
    if (m_finestra.bottoneAvantiVisibile()) {
        m_finestra.fuocoAvanti();
        return;
    }
    Percorso &p = m_motore.percorso;
    // Without a drawing surface, or after arrival, the keys do nothing.
    if (p.Arrivato || !p.superficie)
        return;
    p.ColoreTratto = m_stato.ColorePercorso;
    if (const auto lato = tasti::latoDelTasto(keyCode))
        passo(*lato);
}

void IngressoLabirinto::PictureScansioneManuale_KeyUp(int keyCode)
{
    if (m_stato.ModalitaInput != 1)
        return;
    if (m_finestra.bottoneAvantiVisibile()) {
        m_finestra.BottoneAvanti_Click();
        return;
    }
    Percorso &p = m_motore.percorso;
    // Space turns the highlight even after arrival; only Enter is blocked then.
    if (keyCode == vbkeys::vbKeySpace) {
        ruota();
    } else if (keyCode == vbkeys::vbKeyReturn && !p.Arrivato && p.superficie) {
        p.ColoreTratto = m_stato.ColorePercorso;
        passo(latoDellaDirezione(DirezioneScansione));
    }
}

void IngressoLabirinto::PictureScansioneAutomatica_KeyUp(int keyCode)
{
    Percorso &p = m_motore.percorso;
    if (m_stato.ModalitaInput != 2 || keyCode != vbkeys::vbKeySpace || p.Arrivato || !p.superficie)
        return;
    // The next tick shows the next direction at the new point.
    rotazione.TogliLineeRotazione();
    p.ColoreTratto = m_stato.ColorePercorso;
    passo(latoDellaDirezione(DirezioneScansione));
}

void IngressoLabirinto::Timer1_Timer()
{
    // In arrow-key mode, and in any other mode value, the tick does nothing.
    switch (m_stato.ModalitaInput) {
    case 1:
        m_finestra.fuocoScansione(1);
        break;
    case 2:
        ruota();
        m_finestra.fuocoScansione(2);
        break;
    default:
        break;
    }
}

} // namespace trivanti
