#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Wave sounds: one asynchronous channel per program. A new sound cuts the one playing;
// a missing or unplayable file plays nothing and reports nothing.
class SoundSink
{
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString &path) = 0;
};

// The real channel, over Qt Multimedia.
std::unique_ptr<SoundSink> makeSoundChannel();

// For tests: remembers what it was asked to play.
class RecordingSoundSink final : public SoundSink
{
public:
    void play(const QString &path) override { played.append(path); }
    QStringList played;
};

// MIDI music on one device: at most one piece open at a time. Opening a missing or
// unplayable file fails quietly, and play() then does nothing.
class MusicDevice
{
public:
    virtual ~MusicDevice() = default;
    virtual bool open(const QString &midiPath) = 0;
    virtual void play() = 0;
    // Stops and forgets the piece; nothing happens when none is open.
    virtual void close() = 0;
};

// The real device, over FluidSynth with the General MIDI soundfont; silent (but still
// accepting every call) on a machine without an audio device or a soundfont.
std::unique_ptr<MusicDevice> makeMusicDevice();

// For tests: remembers the calls as "open <path>", "play", "close".
class RecordingMusicDevice final : public MusicDevice
{
public:
    bool open(const QString &midiPath) override
    {
        calls.append(QStringLiteral("open ") + midiPath);
        return true;
    }
    void play() override { calls.append(QStringLiteral("play")); }
    void close() override { calls.append(QStringLiteral("close")); }
    QStringList calls;
};
