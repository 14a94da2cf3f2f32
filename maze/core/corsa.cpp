#include "maze/core/corsa.h"

#include "maze/core/mosse.h"
#include "maze/core/tasti.h"
#include "maze/core/trivanti.h"

#include <algorithm>

namespace trivanti {

namespace {

constexpr double kAttesaPartenza = 3; // seconds before a run starts

} // namespace

CorsaLabirinto::CorsaLabirinto(MotoreLabirinto &motore, const Trivanti &stato,
                               FinestraCorsa &finestra)
    : m_motore(motore), m_stato(stato), m_finestra(finestra)
{
}

void CorsaLabirinto::Form_KeyUp(int keyCode)
{
    if (m_finestra.bottoneAvantiVisibile()) {
        m_finestra.fuocoAvanti();
        return;
    }
    if (m_motore.percorso.Arrivato)
        return;
    // The path does not move on a key: the new direction counts from the next tick.
    if (const auto lato = tasti::latoDelTasto(keyCode))
        DirezioneCorsa = *lato;
}

void CorsaLabirinto::HScroll1_Change(int valore)
{
    // The bar runs from 1 (slow) to 25 (fast): 2.9 to 0.5 seconds a step.
    RitardoCorsa = std::clamp(30 - valore, 5, 29);
}

void CorsaLabirinto::mnuPausa_Click()
{
    // The state follows the timer: whatever else switched it leaves the caption as it was.
    if (m_finestra.timerAttivo()) {
        m_finestra.attivaTimer(false);
        m_finestra.didascaliaPausa(QStringLiteral("Ri&prendi"));
    } else {
        m_finestra.attivaTimer(true);
        m_finestra.didascaliaPausa(QStringLiteral("&Pausa"));
    }
}

void CorsaLabirinto::Timer1_Timer()
{
    // The chosen pace, from this tick on.
    m_finestra.intervalloTimer(RitardoCorsa * 100);
    Percorso &p = m_motore.percorso;
    if (p.Arrivato || !m_finestra.caricata())
        return;
    p.ColoreTratto = m_stato.ColorePercorso;
    // One thing a tick: a step, the step through the entrance, or a life lost.
    if (p.AllaPartenza)
        m_motore.PassoIngresso(DirezioneCorsa);
    else
        m_motore.passo(DirezioneCorsa);
}

void CorsaLabirinto::impostaFinestra()
{
    Ripartenze = 0;
    RitardoCorsa = 7;
}

void CorsaLabirinto::labirintoGenerato()
{
    DirezioneCorsa = m_motore.partenzaArrivo.DirezioneCorsa;
    Vite = 5;
    for (int i = 0; i < 5; ++i)
        m_finestra.mostraSole(i, true);
}

bool CorsaLabirinto::attendiPartenza()
{
    const int partenza = ++m_partenze;
    return m_finestra.attendi(kAttesaPartenza) && partenza == m_partenze && m_finestra.caricata();
}

void CorsaLabirinto::avviaCorsa()
{
    if (!attendiPartenza())
        return;
    DirezioneIniziale = DirezioneCorsa;
    m_finestra.attivaTimer(true);
}

void CorsaLabirinto::vitaPersa()
{
    Vite = Vite - 1;
    m_finestra.mnuRicomincia_Click();
    DirezioneCorsa = DirezioneIniziale;
    if (Vite >= 0)
        m_finestra.mostraSole(Vite, false);
    else
        Sbagliato();
}

void CorsaLabirinto::Sbagliato()
{
    if (!m_finestra.caricata())
        return;
    m_finestra.attivaTimer(false);
    m_finestra.cancellaLabirinto();
    Percorso &p = m_motore.percorso;
    p.AzzeraVariabili();
    p.tornaAllaPartenza(m_motore.partenzaArrivo);
    p.InserisciPartenza();
    Vite = 5;
    ++Ripartenze;
    m_finestra.scriviRipartenze(QStringLiteral("Ripartito da zero ") + QString::number(Ripartenze) +
                                QStringLiteral(" volte"));
    for (int i = 0; i < 5; ++i)
        m_finestra.mostraSole(i, true);
    m_finestra.DisegnaLabirinto();
    if (attendiPartenza())
        m_finestra.attivaTimer(true);
}

} // namespace trivanti
