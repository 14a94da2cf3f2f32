#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace lacunetto {

// The five settings kept in "lacunetto2.ini": the fonts of the text and of the word buttons
// and the sound switch.
struct Impostazioni
{
    QString TextFontName = QStringLiteral("arial");
    int TextFontSize = 12;
    QString ButtonFontName = QStringLiteral("arial");
    int ButtonFontSize = 12;
    bool SoundOn = true;

    friend bool operator==(const Impostazioni &, const Impostazioni &) = default;
};

namespace impostazioni {

// Only this much of a file is looked at: five short lines fit many times over.
inline constexpr qint64 kMaxBytes = 64 * 1024;

// The font sizes the font dialog offers, in points: nothing smaller or larger is chosen.
inline constexpr int kDimensioneMinima = 6;
inline constexpr int kDimensioneMassima = 72;

// The settings in a file's bytes: five items, each after the blanks that precede it and up
// to the end of its line or a comma (after a comma the next item goes on in the same line);
// an empty item is an empty name or size 0. A missing item or a size that is no whole number
// from -32768 to 32767 gives all the defaults. A size outside the font dialog's sizes (one
// from a hand-edited file) becomes 12.
Impostazioni leggi(const QByteArray &dati);

// A font size as typed in the font dialog: digits with at most one decimal mark, "." or ","
// alike, rounded to a whole point with halves to the even one (10.5 is 10, 11.5 is 12).
// Nothing when it is no such number or the size is not one the dialog offers.
std::optional<int> dimensioneScritta(const QString &testo);

// The five lines of the file, sizes with one leading blank (" 12").
QStringList righe(const Impostazioni &valori);

} // namespace impostazioni

} // namespace lacunetto
