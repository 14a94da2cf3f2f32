// The sound plug-in: wave sounds over Qt Multimedia, built as a library of its own that the
// sound channel opens at the first sound (see soundengine.h).
#include "soundengine.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <utility>

namespace {

// One player per file, made when the file is first played and kept, so switching between two
// sounds sets nothing up again. Loading is asynchronous and a sound asked for before it is
// loaded starts once it is.
class EffectEngine final : public QObject, public SoundEngine
{
public:
    explicit EffectEngine(QObject *owner) : QObject(owner) {}

    void play(const QString &path) override
    {
        stop();
        QSoundEffect *&player = m_players[path];
        if (!player) {
            player = new QSoundEffect(this);
            player->setSource(QUrl::fromLocalFile(path));
        }
        m_current = player;
        m_current->play();
    }

    void stop() override
    {
        if (m_current)
            m_current->stop();
        m_current = nullptr;
    }

private:
    std::map<QString, QSoundEffect *> m_players; // children of this object
    QSoundEffect *m_current = nullptr;
};

} // namespace

extern "C" __attribute__((visibility("default"))) SoundEngine *tralviMakeSoundEngine(QObject *owner)
{
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        // Qt would warn once for every player made without a device.
        static bool told = false;
        if (!std::exchange(told, true))
            qWarning("No audio device detected: sounds are not played");
        return nullptr;
    }
    return new EffectEngine(owner);
}
