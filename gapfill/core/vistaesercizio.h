#pragma once

#include <QString>

#include <array>

namespace lacunetto {

// What the exercise window shows. The window copies it to its controls after every event it
// passes to the exercise; it holds no state of its own beyond the widgets. The exercise
// changes it only through the members below, which keep the text, the selection and the
// controls consistent.

inline constexpr int kBottoniParola = 22;

struct BottoneParola
{
    QString caption;
    bool visible = false;
    bool enabled = false;
};

struct CasellaRisposta
{
    bool visible = false;
    bool enabled = false;
    QString testo;
    bool selezionato = false; // all of testo selected
};

struct Pannello
{
    QString testo;
    bool visible = true;
};

// The control that should hold the focus.
enum class Fuoco { Nessuno, Bottone, ARight, Inserisci };

class VistaEsercizio
{
public:
    QString titolo; // Label1
    // Text1 as shown: lines end in CR LF, the word list inserted when it is in. Positions count
    // CR LF as two characters.
    QString testo;
    int selezioneInizio = 0; // 0-based; also the caret when the length is 0
    int selezioneLunghezza = 0;
    std::array<BottoneParola, kBottoniParola> bottoni; // Command1(0..21)
    CasellaRisposta inserisci;                         // Inserisci
    Fuoco fuoco = Fuoco::Nessuno;
    int bottoneFuoco = 0;             // the button index when fuoco is Bottone
    std::array<Pannello, 2> pannelli; // status panels 1 and 2; panel 3 is the window's

    // --- Text1 ------------------------------------------------------------------------------
    // A new text: its selection goes back to the start.
    void setTesto(const QString &nuovo);
    // The `larghezza` characters from 1-based position P become `parola`; the selection is
    // left as it was.
    void sostituisci(int P, int larghezza, const QString &parola);
    void seleziona(int inizio, int lunghezza);
    // The word list put in at 1-based position `pausa` between blank lines, or after the
    // first `lunghezzaBase` characters and four line ends when `pausa` is below 1.
    void inserisciLista(int pausa, int lunghezzaBase, const QString &lista);
    // Takes out the `lunghezza` characters inserisciLista put in.
    void togliLista(int pausa, int lunghezzaBase, int lunghezza);

    // --- Word buttons and the answer box ----------------------------------------------------
    // Hides all word buttons; svuota also empties their captions.
    void nascondiBottoni(bool svuota);
    // Buttons 0 to n - 1 shown and enabled.
    void offriBottoni(int n);
    void mostraInserisci(bool mostrata);
    // The child's text in the answer box, all of it selected when `selezionato`.
    void setTestoInserisci(const QString &nuovo, bool selezionato);
    // Buttons 0 to n - 1 give way to the answer box, and come back as they were.
    void passaAInserisci(int n);
    void passaABottoni(int n);

    // --- Focus ------------------------------------------------------------------------------
    void metti(Fuoco dove, int bottone = 0);
    // Button 0 when it is shown, else the answer box when it is shown.
    void fuocoAlPrimo();
    // Text1 passes the focus on: to button 0 when it can be pressed, else to the answer box.
    void fuocoDaTesto();
    // No input left: no title, no answer box, no focus.
    void chiudiInput();

private:
    std::array<bool, kBottoniParola> m_savedButtonVisible{};
    std::array<bool, kBottoniParola> m_savedButtonEnabled{};
};

} // namespace lacunetto
