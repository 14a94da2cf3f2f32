/*
 * Holds the exercise window's state as plain data and changes it in steps that keep the text, the
 * selection and the controls in agreement. Every text edit except a word's replacement resets the
 * selection. The word list goes in and comes out around the same position. The buttons' states are
 * saved before the answer box takes their place, so switching back restores them.
 */
#include "gapfill/core/vistaesercizio.h"

namespace lacunetto {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

void VistaEsercizio::setTesto(const QString &nuovo)
{
    testo = nuovo;
    seleziona(0, 0);
}

void VistaEsercizio::sostituisci(int P, int larghezza, const QString &parola)
{
    // P is 1-based and QString::replace is 0-based, hence P - 1.
    testo.replace(P - 1, larghezza, parola);
}

void VistaEsercizio::seleziona(int inizio, int lunghezza)
{
    selezioneInizio = inizio;
    selezioneLunghezza = lunghezza;
}

void VistaEsercizio::inserisciLista(int pausa, int lunghezzaBase, const QString &lista)
{
    // Edited in place: the text keeps its storage from one answer to the next.
    if (pausa > 0) {
        // The list goes in with four CR LF around it, before the character at pausa. To take all
        // of it out, togliLista needs the same pausa and the list's size plus 8; for a list of 10
        // characters that is 18.
        testo.insert(pausa - 1, kCrLf + kCrLf + lista + kCrLf + kCrLf);
    } else {
        // Anything beyond lunghezzaBase is dropped first, so a list already at the end is replaced
        // rather than doubled.
        testo.truncate(lunghezzaBase);
        testo += kCrLf + kCrLf + kCrLf + kCrLf + lista;
    }
    seleziona(0, 0);
}

void VistaEsercizio::togliLista(int pausa, int lunghezzaBase, int lunghezza)
{
    if (pausa > 0)
        testo.remove(pausa - 1, lunghezza);
    else
        testo.truncate(lunghezzaBase);
    seleziona(0, 0);
}

void VistaEsercizio::nascondiBottoni(bool svuota)
{
    for (BottoneParola &bottone : bottoni) {
        bottone.visible = false;
        if (svuota)
            bottone.caption.clear();
    }
}

void VistaEsercizio::offriBottoni(int n)
{
    for (int i = 0; i < n; ++i)
        bottoni[i].visible = bottoni[i].enabled = true;
}

void VistaEsercizio::mostraInserisci(bool mostrata)
{
    inserisci.visible = inserisci.enabled = mostrata;
}

void VistaEsercizio::setTestoInserisci(const QString &nuovo, bool selezionato)
{
    inserisci.testo = nuovo;
    inserisci.selezionato = selezionato;
}

void VistaEsercizio::passaAInserisci(int n)
{
    for (int i = 0; i < n; ++i) {
        // passaABottoni reads these saved states back, so the two calls pair with the same n,
        // which is at most kBottoniParola.
        m_savedButtonVisible[i] = bottoni[i].visible;
        m_savedButtonEnabled[i] = bottoni[i].enabled;
        bottoni[i].visible = false;
    }
    mostraInserisci(true);
}

void VistaEsercizio::passaABottoni(int n)
{
    mostraInserisci(false);
    for (int i = 0; i < n; ++i) {
        bottoni[i].visible = m_savedButtonVisible[i];
        bottoni[i].enabled = m_savedButtonEnabled[i];
    }
}

void VistaEsercizio::metti(Fuoco dove, int bottone)
{
    fuoco = dove;
    bottoneFuoco = bottone;
}

void VistaEsercizio::fuocoAlPrimo()
{
    // Unlike fuocoDaTesto, this gives the focus to button 0 when it is shown but disabled. When
    // neither control is shown, the focus stays where it was.
    if (bottoni[0].visible)
        metti(Fuoco::Bottone, 0);
    else if (inserisci.visible)
        metti(Fuoco::Inserisci);
}

void VistaEsercizio::fuocoDaTesto()
{
    if (bottoni[0].enabled && bottoni[0].visible)
        metti(Fuoco::Bottone, 0);
    else if (inserisci.visible)
        metti(Fuoco::Inserisci);
}

void VistaEsercizio::chiudiInput()
{
    titolo.clear();
    // The default CasellaRisposta hides and disables the box and empties its text.
    inserisci = {};
    metti(Fuoco::Nessuno);
}

} // namespace lacunetto
