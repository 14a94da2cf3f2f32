#pragma once

#include <QString>

#include <array>

// What the exercise window shows. The window copies it to its controls after every event it
// passes to the exercise; it holds no state of its own beyond the widgets.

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

struct VistaEsercizio
{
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
};
