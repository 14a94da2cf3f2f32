/*
 * Plays the program's sounds and music, each only when the profile allows it. Sound effects are
 * wav files named in each call and looked up in the suoni folder under the program folder. They go
 * to the SoundSink when SuoniAttivi is set, and the step sound also needs SuonoPasso. Music goes
 * to the MusicDevice, closing any piece already open before the next is opened.
 */
#include "maze/core/suonitrivanti.h"

#include "maze/core/profilo.h"

#include "paths.h"
#include "sound.h"

namespace trivanti {

SuoniTrivanti::SuoniTrivanti(const Profilo &impostazioni, SoundSink &suoni, MusicDevice &musica,
                             QString cartellaProgramma)
    : m_impostazioni(impostazioni), m_suoni(suoni), m_musica(musica),
      m_cartellaProgramma(std::move(cartellaProgramma))
{
}

QString SuoniTrivanti::percorsoSuono(const QString &nome) const
{
    // For boing.wav this resolves the suoni folder inside the program folder, then the file inside
    // that.
    return paths::resolve(paths::resolve(m_cartellaProgramma, QStringLiteral("suoni")), nome);
}

void SuoniTrivanti::suona(const QString &nome)
{
    if (m_impostazioni.SuoniAttivi)
        m_suoni.play(percorsoSuono(nome));
}

void SuoniTrivanti::PlayWallSound()
{
    suona(QStringLiteral("boing.wav"));
}

void SuoniTrivanti::PlaySolvedSound()
{
    suona(QStringLiteral("si.wav"));
}

void SuoniTrivanti::PlayStepSound()
{
    if (m_impostazioni.SuonoPasso)
        suona(QStringLiteral("muovi.wav"));
}

void SuoniTrivanti::PlayMusic(const QString &percorso)
{
    // When sounds are off, any music already open is left as it is.
    if (!m_impostazioni.SuoniAttivi)
        return;
    // Closed first, so only one piece is ever open on the device.
    CloseMusic();
    // A piece that cannot be opened is not played; nothing is said.
    if (m_musica.open(percorso))
        m_musica.play();
}

void SuoniTrivanti::CloseMusic()
{
    m_musica.close();
}

} // namespace trivanti
