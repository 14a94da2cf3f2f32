/*
 * Keeps the program-wide settings and the colour table. ReadSettings parses the four-line settings
 * file into the public fields and falls back to setDefaults when a line is missing or unreadable;
 * WriteSettings writes the same four fields back in the same order. FillColorTables pairs each
 * colour name with its value. settingsFile and picturePath build paths under the settings root and
 * the program folder given at construction.
 */
#include "memory/core/vascorel2.h"

#include "paths.h"
#include "sequentialtext.h"
#include "textcodec.h"
#include "vbmath.h"
#include "vbnumbers.h"

#include <QDir>

#include <algorithm>

namespace vascorel2 {

namespace {

// Entries 1 to 18 are the background colours of the praise-and-error library, in order.
constexpr const char *kColourNames[Vascorel2::kColours] = {
    "Bianco",       "Rosa Chiaro",    "Rosa Scuro",   "Rosso",          "Arancio Chiaro",
    "Arancio Vivo", "Giallo Chiaro",  "Giallo Vivo",  "Marrone Chiaro", "Verde Chiaro",
    "Verde Vivo",   "Azzurro Chiaro", "Azzurro Vivo", "Lilla",          "Viola Chiaro",
    "Viola Vivo",   "Grigio Chiaro",  "BluVivo",      "Viola Intenso",  "Nero",
};
constexpr int kFirst = 0xFFFFFF;
constexpr int kLast = 0x000000;

constexpr int kLines = 4;
// A double, so the colour can be clamped as it was read, before rounding.
constexpr double kWhite = 0xFFFFFF;

} // namespace

// SoundOn and suoni are declared before m_programFolder, so suoni receives the folder before the
// parameter is moved from; reordering the members would hand it a moved-from string.
Vascorel2::Vascorel2(RandomSource &random, SoundSink &sink, QString programFolder,
                     QString settingsRoot)
    : suoni(SoundOn, random, sink, programFolder), m_random(random),
      m_programFolder(std::move(programFolder)), m_settingsRoot(std::move(settingsRoot))
{
}

void Vascorel2::FillColorTables()
{
    for (int i = 0; i < kColours; ++i) {
        ColorNames[i] = QString::fromUtf8(kColourNames[i]);
        // Entries 1..18 take the library's colours 0..17, shifted by one; entry 0 and entry 19 are
        // white and black, set here.
        ColorValues[i] = i == 0              ? kFirst
                         : i == kColours - 1 ? kLast
                                             : static_cast<int>(ModuloColoriSuoni::Colori[i - 1]);
    }
}

void Vascorel2::setDefaults()
{
    BackColorSetting = kDefaultBackColor;
    DisplaySpeed = kDefaultSpeed;
    ArchiveNumber = kDefaultArchive;
    UseAllArchives = false;
}

void Vascorel2::ReadSettings()
{
    const std::optional<QStringList> lines = textcodec::readLines(settingsFile());
    // No readable file, or fewer than four lines, resets all four settings; lines past the fourth
    // are ignored.
    if (!lines || lines->size() < kLines) {
        setDefaults();
        return;
    }
    const std::optional<double> colour = seqtext::readNumber(lines->at(0));
    const std::optional<int> speed = seqtext::readInteger16(lines->at(1));
    const std::optional<int> archive = seqtext::readInteger16(lines->at(2));
    // One unreadable value resets every setting, even those that parsed.
    if (!colour || !speed || !archive) {
        setDefaults();
        return;
    }
    // A hand-edited file may hold what the settings window cannot show; bring it into range.
    BackColorSetting = static_cast<int>(vb::round(std::clamp(*colour, 0.0, kWhite)));
    DisplaySpeed = std::clamp(*speed, 1, 20);
    ArchiveNumber = std::clamp(*archive, 1, kArchives);
    // Any text but "falso" counts as true, an empty fourth line included.
    UseAllArchives = lines->at(3).trimmed() != QStringLiteral("falso");
}

bool Vascorel2::WriteSettings() const
{
    // The mkpath result is not checked; a failure shows up in what writeLines returns.
    QDir().mkpath(m_settingsRoot);
    return textcodec::writeLines(
        settingsFile(),
        {seqtext::printNumber(BackColorSetting), vb::str(DisplaySpeed), vb::str(ArchiveNumber),
         UseAllArchives ? QStringLiteral("vero") : QStringLiteral("falso")});
}

QString Vascorel2::settingsFile() const
{
    return paths::resolve(m_settingsRoot, QStringLiteral("vascorel2.INI"));
}

QString Vascorel2::picturePath(int archive, int picture) const
{
    const QString archives = paths::resolve(m_programFolder, QStringLiteral("archiviimmagini"));
    const QString folder = paths::resolve(archives, QString::number(archive));
    return paths::resolve(folder, QString::number(picture) + QStringLiteral(".jpg"));
}

} // namespace vascorel2
