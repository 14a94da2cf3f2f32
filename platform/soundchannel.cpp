#include "paths.h"
#include "sound.h"
#include "soundengine.h"
#include "wavefile.h"

#include <QFileInfo>
#include <QLibrary>

#include <utility>

SoundChannel::SoundChannel(QString plugin) : m_plugin(std::move(plugin)) {}

SoundEngine *SoundChannel::engine()
{
    // Opened at the first sound, not at start: the plug-in's libraries and finding the sound
    // server take a while, and a window need not wait for them. It stays open: Qt Multimedia
    // cannot be unloaded.
    if (!m_engine) {
        QLibrary library(m_plugin);
        const auto make = library.load()
                              ? reinterpret_cast<MakeSoundEngine>(library.resolve(kMakeSoundEngine))
                              : nullptr;
        m_engine = make ? make(this) : nullptr;
    }
    return *m_engine;
}

void SoundChannel::play(const QString &path)
{
    if (m_engine && *m_engine)
        (*m_engine)->stop();
    m_playing.clear();
    if (path.isEmpty())
        return;
    const QFileInfo asked(path);
    const QString found = paths::resolve(asked.absolutePath(), asked.fileName());
    const std::optional<WaveSound> sound = readWave(found);
    if (!sound)
        return;
    m_playing = found;
    if (SoundEngine *e = engine())
        e->play(*sound);
}

QString SoundChannel::pluginIn(const QString &programFolder)
{
    return paths::join(programFolder, QStringLiteral(TRALVI_SOUND_PLUGIN));
}

std::unique_ptr<SoundSink> makeSoundChannel(const QString &programFolder)
{
    return std::make_unique<SoundChannel>(SoundChannel::pluginIn(programFolder));
}

// Its meta-object code here rather than with the library's other classes, so that a program that
// plays no sounds links none of this.
#include "moc_sound.cpp"
