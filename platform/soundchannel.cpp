#include "paths.h"
#include "sound.h"
#include "wavefile.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {

// One QSoundEffect: a new sound stops the one playing. Loading is asynchronous and a sound
// asked for before it is loaded starts once it is; nothing here ever waits. Damaged files
// never reach it (see wavefile.h).
class SoundChannel final : public SoundSink
{
public:
    void play(const QString &path) override
    {
        m_effect.stop();
        if (path.isEmpty())
            return;
        const QFileInfo asked(path);
        const QString found = paths::resolve(asked.absolutePath(), asked.fileName());
        if (!QFileInfo(found).isFile() || !isPlayableWave(found))
            return;
        const QUrl url = QUrl::fromLocalFile(found);
        if (m_effect.source() != url)
            m_effect.setSource(url);
        m_effect.play();
    }

private:
    QSoundEffect m_effect;
};

} // namespace

std::unique_ptr<SoundSink> makeSoundChannel()
{
    return std::make_unique<SoundChannel>();
}
