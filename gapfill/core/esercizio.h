#pragma once

#include "listaparole.h"
#include "serviziesercizio.h"
#include "vistaesercizio.h"

#include <QString>

#include <array>

enum class ModoInput { Pulsanti, ConLista, SenzaLista };

// One gap-filling exercise: a text file turned into holes, the answers, the current hole, the
// word buttons and the word list, the counts. The window shows vista() and passes its events
// in; nothing here knows widgets.
//
// Positions are 1-based indices into the text without the word list, CR LF counting two.
class Esercizio
{
public:
    static constexpr int kMaxBuchi = 121;       // hole indices 0 to 120
    static constexpr int kMaxPosizione = 32767; // a longer text is refused

    Esercizio(const ImpostazioniEsercizio &impostazioni, ServiziEsercizio servizi);

    const VistaEsercizio &vista() const { return m_vista; }

    // --- Preparing --------------------------------------------------------------------------
    void setCurrentFile(const QString &percorso) { m_currentFile = percorso; }
    // Builds the exercise from CurrentFile in the current modes. Azzera: forget typed answers
    // and button captions and shuffle again; false is a restart. False when the text could not
    // be prepared (the failure event has been sent; no input is live).
    bool PreparaLacunetto(bool Azzera);
    QString StringaBuco() const;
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
    int RightCount() const { return m_rightCount; }
    int WrongCount() const { return m_wrongCount; }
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
    void fuocoDaTesto();

    // --- Word list --------------------------------------------------------------------------
    void AttaccaListaLacunetto();
    void StaccaListaLacunetto();
    QString WordList() const { return m_wordList.testo(); }

    // --- State read by the window, the worksheet and the tests ------------------------------
    int HoleCount() const { return m_holeCount; }
    int FilledCount() const { return m_filledCount; }
    int CurrentHole() const { return m_currentHole; }
    int HolesOffered() const { return m_holesOffered; }
    int ListLength() const { return m_listLength; }
    int ButtonHoleLimit() const { return m_buttonHoleLimit; }
    int ButtonBreakPosition() const { return m_buttonBreakPosition; }
    int ListBreakPosition() const { return m_listBreakPosition; }
    int BaseTextLength() const { return m_baseTextLength; }
    const QString &HoleWord(int i) const { return m_holeWords.at(i); }
    int HolePos(int i) const { return m_holePos.at(i); }
    const QString &Answer(int i) const { return m_answers.at(i); }
    int WrongPosition(int i) const { return m_wrongPositions.at(i); }
    int ButtonOfHole(int i) const { return m_buttonOfHole.at(i); }

private:
    QString lang(const char *id) const;
    bool buchoAperto(int i) const;
    // Where a position of the text without the list lies in the text as shown.
    int posizioneMostrata(int pos) const;
    // The buttons that carry words: the offered holes, at most 22.
    int bottoniOfferti() const;
    void metti(Fuoco fuoco, int bottone = 0);
    void setTesto(const QString &testo);
    void testoCambiato();
    // Converts one body line, recording its holes; `testo` is the text built so far.
    QString ControllaFrase(const QString &CurrentLine, const QString &testo);
    bool fallita();
    void RiempiTesto(const QString &TestoIns, bool SegnaErrati, int CmdIndex);
    void DoNextHole(int Previous);
    // Steps the current hole by verso (1 or -1), wrapping, to the next unfilled one.
    void spostaCorrente(int verso, int Previous);
    void ScegliMod(int Previous);
    void PassaAInserisci();
    void PassaABottoni();
    void SalvaStatoBottoni();
    void RecuperaStatoBottoni();
    void PreparaInput(bool Azzera);
    void RiempiBottoni();
    // After a shuffle, each hole's button of an earlier attempt is the one that now holds its
    // word (`prima`: the captions before), or none when no button does.
    void seguiRimescolamento(const std::array<QString, kBottoniParola> &prima);
    void SetInserisciFocus();
    void invio();
    void controlloLista(const QString &risposta, qsizetype lunghezzaParola);
    void contaGiusta();
    void contaSbagliata();

    const ImpostazioniEsercizio &m_impostazioni;
    ServiziEsercizio m_servizi;
    VistaEsercizio m_vista;

    QString m_currentFile;
    bool m_preparato = false; // the last preparation succeeded
    int m_maxHoles = 120;
    int m_holeWidth = 12;
    bool m_ignoreCase = true;
    bool m_buttonsMode = false;
    bool m_listMode = false;
    bool m_testMode = false;
    bool m_fullTextShown = false;
    int m_rightCount = 0;
    int m_wrongCount = 0;

    std::array<QString, kMaxBuchi> m_holeWords;
    std::array<int, kMaxBuchi> m_holePos{};
    std::array<QString, kMaxBuchi> m_answers;
    std::array<int, kMaxBuchi> m_wrongPositions{};
    std::array<int, kMaxBuchi> m_buttonOfHole{}; // by hole: 1 + the button that filled it
    std::array<bool, kBottoniParola> m_savedButtonVisible{};
    std::array<bool, kBottoniParola> m_savedButtonEnabled{};
    int m_holeCount = 0;
    int m_filledCount = 0;
    int m_currentHole = 0;
    int m_holesOffered = -1;
    // What the last shuffle was for: buttons or list, and how many words.
    bool m_mescolatoPulsanti = false;
    int m_mescolatoOfferti = -1;
    int m_listLength = 0;
    int m_buttonHoleLimit = -1;
    int m_buttonBreakPosition = -1;
    int m_listBreakPosition = -1;
    int m_baseTextLength = 0;
    ListaParole m_wordList;
    ListaParole m_fullWordList;
};
