#pragma once

#include <QString>

#include <array>

class RandomSource;
class SoundSink;

// Praise and error sounds and a pale random background, shared by the number games and
// three other programs. Each caller brings its own sound switch, random generator, sound
// channel and program folder; the waves lie in "suoni" inside that folder.
class ModuloColoriSuoni
{
public:
    // The switch is read at every call, so it must outlive this object.
    ModuloColoriSuoni(const bool &suoniAttivi, RandomSource &caso, SoundSink &suoni,
                      QString cartellaProgramma);

    // One of si1.wav to si4.wav at random; nothing played and nothing drawn while the
    // switch is off.
    void PlayRightSound();
    // no.wav; nothing while the switch is off.
    void PlayWrongSound();
    // An entry of the colour table, &HBBGGRR, whatever the switch says.
    long long RandomBackColor();

    // The 18 background colours. Two entries are the same pink, which therefore comes up
    // twice as often as each of the others.
    static constexpr std::array<long long, 18> Colori{
        0xC0C0FF, 0x8080FF, 0xFF,     0x80C0FF, 0x80FF,   0xC0FFFF, 0xFFFF,   0x40C0,   0x80FF80,
        0xC000,   0xFFFFC0, 0xFFFF00, 0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFF0000, 0xFF00FF};

private:
    void suona(const QString &nome);

    const bool &m_suoniAttivi;
    RandomSource &m_caso;
    SoundSink &m_suoni;
    QString m_cartellaProgramma;
};
