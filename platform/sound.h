#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class SoundEngine;

// Wave sounds: one asynchronous channel per program. A new sound cuts the one playing;
// a missing or unplayable file plays nothing and reports nothing.
class SoundSink
{
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString &path) = 0;
};

// The real channel, over Qt Multimedia through the sound plug-in (soundengine.h) installed
// beside the program and opened at the first playable sound: nothing of it is loaded before.
// Damaged files never reach a player (see wavefile.h). Silent (but still accepting every call)
// without the plug-in; on a machine without an audio output no player is made and one line in
// the whole run says so.
class SoundChannel final : public QObject, public SoundSink
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SoundChannel)

public:
    // `plugin`: the plug-in's file.
    explicit SoundChannel(QString plugin);
    // Where the plug-in lies beside a program that plays sounds.
    static QString pluginIn(const QString &programFolder);
    void play(const QString &path) override;
    // The file of the sound started last, until another play() cuts it; "" when none.
    QString playing() const { return m_playing; }

private:
    // The plug-in's engine, made at the first call; null when nothing can play.
    SoundEngine *engine();

    const QString m_plugin;
    std::optional<SoundEngine *> m_engine; // a child of this object, once made
    QString m_playing;
};

std::unique_ptr<SoundSink> makeSoundChannel(const QString &programFolder);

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

// The real device, over FluidSynth with the General MIDI soundfont, through the synthesiser
// plug-in installed in `programFolder` and loaded only while music plays (fluidmusic.h);
// silent (but still accepting every call) without the plug-in, an audio device or a soundfont.
std::unique_ptr<MusicDevice> makeMusicDevice(const QString &programFolder);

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
