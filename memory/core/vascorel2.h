#pragma once

#include "numbers/sounds/modulocolorisuoni.h"

#include <QString>

#include <array>

class RandomSource;
class SoundSink;

namespace vascorel2 {

// The program-wide state every window reads and writes directly: the four settings, the
// sound switch, the counts and the colour table, with the services the rules need.
class Vascorel2
{
public:
    static constexpr int kDefaultBackColor = 0xFFFFC0; // "Azzurro Chiaro"
    static constexpr int kDefaultSpeed = 10;
    static constexpr int kDefaultArchive = 1;
    static constexpr int kArchives = 10;
    static constexpr int kPicturesPerArchive = 20;
    static constexpr int kColours = 20;

    // `random` and `sink` must outlive the state.
    Vascorel2(RandomSource &random, SoundSink &sink, QString programFolder, QString settingsRoot);
    Q_DISABLE_COPY_MOVE(Vascorel2)

    RandomSource &random() const { return m_random; }
    const QString &programFolder() const { return m_programFolder; }
    const QString &settingsRoot() const { return m_settingsRoot; }

    bool SoundOn = true;
    // The praise and error sounds, played while SoundOn is true.
    ModuloColoriSuoni suoni;
    int BackColorSetting = kDefaultBackColor; // 0 .. &HFFFFFF
    int DisplaySpeed = kDefaultSpeed;         // 1 .. 20
    int ArchiveNumber = kDefaultArchive;      // 1 .. 10
    bool UseAllArchives = false;
    std::array<QString, kColours> ColorNames;
    std::array<int, kColours> ColorValues{};
    int RightCount = 0;
    int WrongCount = 0;

    void FillColorTables();
    // Reads the settings file; a missing file, or one that cannot be read as four values,
    // gives the defaults. Values beyond what the settings window offers are clamped.
    void ReadSettings();
    // Writes the four settings whole or not at all, making the settings root when missing.
    // False when nothing could be written; the settings in memory stay as they are.
    bool WriteSettings() const;

    QString settingsFile() const;
    // Picture `picture` (1..20) of archive `archive` (1..10), found without regard to case.
    QString picturePath(int archive, int picture) const;

private:
    void setDefaults();

    RandomSource &m_random;
    QString m_programFolder;
    QString m_settingsRoot;
};

} // namespace vascorel2
