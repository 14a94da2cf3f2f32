#include "paths.h"
#include "sound.h"
#include "wavefile.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

SoundChannel::SoundChannel() = default;

bool SoundChannel::hasOutput()
{
    // Asked at the first sound, not at start: finding the sound server takes a while, and
    // a window need not wait for it.
    if (!m_hasOutput) {
        m_hasOutput = !QMediaDevices::defaultAudioOutput().isNull();
        // Qt would warn once for every player made without a device.
        static bool told = false;
        if (!*m_hasOutput && !std::exchange(told, true))
            qWarning("No audio device detected: sounds are not played");
    }
    return *m_hasOutput;
}

// Loading is asynchronous and a sound asked for before it is loaded starts once it is;
// nothing here ever waits.
void SoundChannel::play(const QString &path)
{
    if (m_current)
        m_current->stop();
    m_current = nullptr;
    m_playing.clear();
    if (path.isEmpty())
        return;
    const QFileInfo asked(path);
    const QString found = paths::resolve(asked.absolutePath(), asked.fileName());
    if (!QFileInfo(found).isFile() || !isPlayableWave(found))
        return;
    m_playing = found;
    if (!hasOutput())
        return;
    QSoundEffect *&player = m_players[found];
    if (!player) {
        player = new QSoundEffect(this);
        player->setSource(QUrl::fromLocalFile(found));
    }
    m_current = player;
    m_current->play();
}

std::unique_ptr<SoundSink> makeSoundChannel()
{
    return std::make_unique<SoundChannel>();
}

// Its meta-object code here rather than with the library's other classes, so that a program that
// plays no sounds links no sound library.
#include "moc_sound.cpp"
