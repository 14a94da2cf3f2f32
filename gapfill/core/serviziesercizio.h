#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class RandomSource;

// What the exercise reads from the program-wide state. The program owns one instance and may
// change it at any time; the exercise reads it again at every preparation.
struct ImpostazioniEsercizio
{
    int MaxHoles = 120;        // the last hole index a text may use; 0 <= MaxHoles <= 120
    int DefaultHoleWidth = 12; // underscores per hole; at least 2 (the marker needs ">" and "<")
    bool DefaultIgnoreCase = true;
    // Given the rest of a text file's "#PAR=" first line (the value does not come from the
    // command line).
    std::function<void(const QString &valore)> HandleParameter;
};

enum class Suono { Giusto, Sbagliato };

// The services and the events out of the exercise. Every function may be left empty.
struct ServiziEsercizio
{
    RandomSource *random = nullptr; // the program's one generator; must be set
    std::function<QString(const QString &id)> GetLangString;
    // The bytes of a text file, nothing when it cannot be read. Empty: read from disk.
    std::function<std::optional<QByteArray>(const QString &percorso)> leggiFile;

    // Praise or error sound: the program plays PlayRightSound / PlayWrongSound, which heed
    // SoundOn.
    std::function<void(Suono)> suono;
    // The typed word is not in the list: a message box with this text, style 16 (stop icon,
    // OK), titled with the program's title.
    std::function<void(const QString &testo)> messaggioNonInLista;
    // The window's share of applying practice or test mode: menu items, Ricomincia, the
    // clock. The exercise has already done its own share (counts, panels, answer box).
    std::function<void()> mostraModalita;
    // A preparation failed: the window hides "Leggi testo" and "Stampa scheda" and shows
    // "Azzera conteggio" unless in test mode.
    std::function<void()> preparazioneFallita;
};
