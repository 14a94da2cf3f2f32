#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class RandomSource;

namespace lacunetto {

enum class Suono { Giusto, Sbagliato };

// The most a text file may hold. A text shows at most 32767 characters; its title, marks and
// hidden words take a little more, and twice that holds any text that can be shown. A bigger
// file is no text, and nothing beyond the bound is ever read.
inline constexpr qint64 kMaxByteTesto = 64 * 1024;

// The services and the events out of the exercise. Every function may be left empty; the
// exercise calls out through the const members below, which pass over an empty one.
struct ServiziEsercizio
{
    RandomSource *random = nullptr; // the program's one generator; must be set
    std::function<QString(const QString &id)> GetLangString;
    // The bytes of a text file, nothing when it cannot be read. Empty: read from disk, only a
    // regular file of at most kMaxByteTesto bytes.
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

    // The language text of `id`; empty without GetLangString.
    QString lingua(const char *id) const;
    std::optional<QByteArray> leggi(const QString &percorso) const;
    // A whole number from 0 to n - 1; n >= 1.
    int estrai(int n) const;
    void suona(Suono s) const;
    void avvisaNonInLista(const QString &testo) const;
    void applicaModalita() const;
    void segnalaFallimento() const;
};

} // namespace lacunetto
