#pragma once

#include "gapfill/core/buchi.h"
#include "gapfill/core/conteggi.h"
#include "gapfill/core/impostazioniesercizio.h"
#include "gapfill/core/paroleofferte.h"
#include "gapfill/core/serviziesercizio.h"
#include "gapfill/core/vistaesercizio.h"

#include <QString>

namespace lacunetto {

enum class ModoInput { Pulsanti, ConLista, SenzaLista };

// One gap-filling exercise: the rules that tie its parts together (preparing a text, the
// input modes, judging answers, moving the current hole). It is set up with
// ImpostazioniEsercizio, calls out through ServiziEsercizio, and drives VistaEsercizio, which
// the window shows and passes its events in from; the holes are a Buchi, the counts
// Conteggi, the words on the buttons and in the list ParoleOfferte. Nothing here knows
// widgets.
//
// Positions are 1-based indices into the text without the word list, CR LF counting two.
class Esercizio
{
public:
    static constexpr int kMaxPosizione = 32767; // a longer text is refused

    Esercizio(const ImpostazioniEsercizio &impostazioni, ServiziEsercizio servizi);

    const VistaEsercizio &vista() const { return m_vista; }

    // --- Preparing --------------------------------------------------------------------------
    void setCurrentFile(const QString &percorso) { m_currentFile = percorso; }
    // Builds the exercise from CurrentFile in the current modes. Azzera: forget typed answers
    // and button captions and shuffle again; false is a restart. False when the text could not
    // be prepared (the failure event has been sent; no input is live).
    bool PreparaLacunetto(bool Azzera);
    QString StringaBuco() const { return m_buchi.StringaBuco(); }
    void AzzeraEsercizio();
    void AzzeraBuchi(bool Azzera);

    // --- Modes ------------------------------------------------------------------------------
    // Sets the mode flags only (the window's first activation).
    void setModoInput(ModoInput modo);
    // A mode menu item: the flags, the practice or test mode applied, prepared with Azzera.
    void scegliModalita(ModoInput modo);
    // "esercizio" / "verifica": test mode on or off, applied, prepared again without Azzera.
    void impostaVerifica(bool verifica);
    // The full-text view on or off; the caller prepares again.
    void setFullTextShown(bool mostrato) { m_fullTextShown = mostrato; }
    void ImpostaModalita();

    bool ButtonsMode() const { return m_buttonsMode; }
    bool ListMode() const { return m_listMode; }
    bool TestMode() const { return m_testMode; }
    bool FullTextShown() const { return m_fullTextShown; }

    // --- Counts and panels ------------------------------------------------------------------
    int RightCount() const { return m_conteggi.RightCount(); }
    int WrongCount() const { return m_conteggi.WrongCount(); }
    // Panels 1 and 2: the language text of each id, the separator, the count.
    void mostraConteggi(const char *id1, const char *id2, const QString &separatore = {});
    void MenuAzzera();

    // --- Answering --------------------------------------------------------------------------
    // The answer box's text as the child typed it.
    void setTestoInserisci(const QString &testo);
    // A key pressed in the answer box (its VB key code); true when consumed.
    bool InserisciKeyPress(int codice);
    void Command1_Click(int indice);
    // True when the hole was filled.
    bool VerificaRisposta(const QString &TestoIns, int CmdIndex);
    bool IgnoreCase() const { return m_ignoreCase; }
    void setIgnoreCase(bool ignora) { m_ignoreCase = ignora; }

    // --- Moving the current hole ------------------------------------------------------------
    void NextHole();
    void PreviousHole();
    void FirstHole();
    void CleanCurrent();
    void ShowCurrent();
    static bool TastoDiNavigazione(int codice);
    void NavigaConTasto(int codice);
    // Text1 got the focus: it passes it on.
    void fuocoDaTesto() { m_vista.fuocoDaTesto(); }

    // --- Word list --------------------------------------------------------------------------
    void AttaccaListaLacunetto();
    void StaccaListaLacunetto();
    QString WordList() const { return m_parole.lista().testo(); }

    // --- State read by the window, the worksheet and the tests ------------------------------
    int HoleCount() const { return m_buchi.HoleCount(); }
    int FilledCount() const { return m_buchi.FilledCount(); }
    int CurrentHole() const { return m_buchi.CurrentHole(); }
    int HolesOffered() const { return m_parole.HolesOffered(); }
    int ListLength() const { return m_parole.ListLength(); }
    int ButtonHoleLimit() const { return m_buchi.ButtonHoleLimit(); }
    int ButtonBreakPosition() const { return m_buchi.ButtonBreakPosition(); }
    int ListBreakPosition() const { return m_buchi.ListBreakPosition(); }
    int BaseTextLength() const { return m_buchi.BaseTextLength(); }
    const QString &HoleWord(int i) const { return m_buchi.HoleWord(i); }
    int HolePos(int i) const { return m_buchi.HolePos(i); }
    const QString &Answer(int i) const { return m_buchi.Answer(i); }
    int WrongPosition(int i) const { return m_buchi.WrongPosition(i); }
    int ButtonOfHole(int i) const { return m_buchi.ButtonOfHole(i); }

private:
    // Where a position of the text without the list lies in the text as shown.
    int posizioneMostrata(int pos) const;
    bool fallita();
    void RiempiTesto(const QString &TestoIns, bool SegnaErrati, int CmdIndex);
    void DoNextHole(int Previous);
    // The current hole moved from Previous: buttons or typing as the separator asks, the
    // hole marked.
    void correnteCambiata(int Previous);
    void ScegliMod(int Previous);
    void PreparaInput(bool Azzera);
    void RiempiBottoni();
    void SetInserisciFocus();
    void invio();
    void controlloLista(const QString &risposta, qsizetype lunghezzaParola);

    const ImpostazioniEsercizio &m_impostazioni;
    ServiziEsercizio m_servizi;
    VistaEsercizio m_vista;
    Buchi m_buchi;
    Conteggi m_conteggi;
    ParoleOfferte m_parole;

    QString m_currentFile;
    bool m_preparato = false; // the last preparation succeeded
    bool m_ignoreCase = true;
    bool m_buttonsMode = false;
    bool m_listMode = false;
    bool m_testMode = false;
    bool m_fullTextShown = false;
};

} // namespace lacunetto
