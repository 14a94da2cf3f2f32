#pragma once

#include <QString>

class MusicDevice;
class SoundSink;

namespace trivanti {

struct Profilo;

// The program's sounds and music, under the user's switches read at each call.
// Files lie in "suoni" in the program folder; a missing one plays nothing, silently.
class SuoniTrivanti
{
public:
    SuoniTrivanti(const Profilo &impostazioni, SoundSink &suoni, MusicDevice &musica,
                  QString cartellaProgramma);

    void PlayWallSound();
    void PlaySolvedSound();
    // Also needs the step-sound switch.
    void PlayStepSound();
    // Closes any piece still open, then plays `percorso`; nothing at all while sounds are off.
    void PlayMusic(const QString &percorso);
    // Stops the music, whatever the switch says.
    void CloseMusic();

    // The full path of a file of the sound folder.
    QString percorsoSuono(const QString &nome) const;

private:
    void suona(const QString &nome);

    const Profilo &m_impostazioni;
    SoundSink &m_suoni;
    MusicDevice &m_musica;
    QString m_cartellaProgramma;
};

} // namespace trivanti
