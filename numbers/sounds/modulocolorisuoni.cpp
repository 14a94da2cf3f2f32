/*
 * Plays the praise and error sounds and draws a background colour. It reads the switch at each
 * call, so a change takes effect at once.
 */
#include "numbers/sounds/modulocolorisuoni.h"

#include "paths.h"
#include "randomsource.h"
#include "sound.h"

ModuloColoriSuoni::ModuloColoriSuoni(const bool &suoniAttivi, RandomSource &caso, SoundSink &suoni,
                                     QString cartellaProgramma)
    : m_suoniAttivi(suoniAttivi), m_caso(caso), m_suoni(suoni),
      m_cartellaProgramma(std::move(cartellaProgramma))
{
}

void ModuloColoriSuoni::suona(const QString &nome)
{
    // Resolved in two steps, the folder and then the file. As the tests expect, each step finds a
    // name on disk that differs only in case.
    m_suoni.play(
        paths::resolve(paths::resolve(m_cartellaProgramma, QStringLiteral("suoni")), nome));
}

void ModuloColoriSuoni::PlayRightSound()
{
    if (!m_suoniAttivi)
        return;
    suona(QStringLiteral("si%1.wav").arg(m_caso.between(1, 4)));
}

void ModuloColoriSuoni::PlayWrongSound()
{
    if (m_suoniAttivi)
        suona(QStringLiteral("no.wav"));
}

long long ModuloColoriSuoni::RandomBackColor()
{
    // between(1, 18) is shifted down by one to the table's 0-based index.
    return Colori[static_cast<std::size_t>(m_caso.between(1, 18) - 1)];
}
