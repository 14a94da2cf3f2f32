// The sound plug-in: wave sounds over Qt Multimedia, built as a library of its own that the
// sound channel opens at the first sound (see soundengine.h).
#include "soundengine.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QObject>

#include <algorithm>
#include <utility>

namespace {

// Qt's audio output takes no 24-bit samples: they go out as 32-bit ones, their low byte 0.
QByteArray playableSamples(const WaveSound &sound)
{
    if (sound.bits != 24)
        return sound.samples;
    QByteArray wide(sound.samples.size() / 3 * 4, '\0');
    for (qsizetype from = 0, to = 0; from < sound.samples.size(); from += 3, to += 4)
        std::copy_n(sound.samples.constData() + from, 3, wide.data() + to + 1);
    return wide;
}

QAudioFormat formatOf(const WaveSound &sound)
{
    QAudioFormat format;
    format.setSampleRate(int(sound.rate));
    format.setChannelCount(sound.channels);
    format.setSampleFormat(sound.isFloat      ? QAudioFormat::Float
                           : sound.bits == 8  ? QAudioFormat::UInt8
                           : sound.bits == 16 ? QAudioFormat::Int16
                                              : QAudioFormat::Int32);
    return format;
}

// A new output for every sound, fed from the samples in memory and left to run out. Qt 6.4's
// PulseAudio output, started again, asks the server for the buffer it was granted the time before
// and is granted less each time: by the fifth start too little for the 20 ms pieces it writes, and
// it stays silent for good while it reports playing. Qt's sound effect, which keeps its output,
// also stops it once the last samples are handed over, and the server drops what it still holds:
// the last 150 ms of a sound, all of a 70 ms step. So an output is stopped only to cut its sound.
class EffectEngine final : public QObject, public SoundEngine
{
public:
    explicit EffectEngine(QObject *owner) : QObject(owner) {}
    // An output destroyed while it plays is fed once more from the event loop its destructor
    // runs, from a stream already gone.
    ~EffectEngine() override { stop(); }

    void play(const WaveSound &sound) override
    {
        stop();
        m_output = new QAudioSink(formatOf(sound), this);
        auto *samples = new QBuffer(m_output);
        samples->setData(playableSamples(sound));
        samples->open(QIODevice::ReadOnly);
        m_output->start(samples);
    }

    void stop() override
    {
        if (!m_output)
            return;
        m_output->stop();
        // Not at once: its destructor lets the event loop run, which may call back here.
        m_output->deleteLater();
        m_output = nullptr;
    }

private:
    QAudioSink *m_output = nullptr; // a child of this object
};

} // namespace

extern "C" __attribute__((visibility("default"))) SoundEngine *tralviMakeSoundEngine(QObject *owner)
{
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        // Qt would warn once for every output made without a device.
        static bool told = false;
        if (!std::exchange(told, true))
            qWarning("No audio device detected: sounds are not played");
        return nullptr;
    }
    return new EffectEngine(owner);
}
