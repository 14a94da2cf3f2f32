#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A sound server of the test's own (PulseAudio) whose one output plays into nothing, so that
// sounds really play on a machine without sound hardware, and what they play can be recorded.
// It runs for the life of the object; address() is empty when it could not start.
class SoundServer
{
public:
    SoundServer();
    ~SoundServer();
    Q_DISABLE_COPY_MOVE(SoundServer)

    // Where clients find it, for PULSE_SERVER.
    QString address() const { return m_address; }
    // Records whatever the output plays from now on into `path`, in place of what it recorded
    // so far: raw 16-bit samples at 8 kHz, mono.
    bool record(const QString &path);

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    QString m_address;
};

// What a recording of raw 16-bit samples at 8 kHz holds, read while it grows: each look reads
// only what came since the last, in frames of 10 ms.
class Listener
{
public:
    explicit Listener(const QString &recording) : m_file(recording) {}

    // The loudest sample so far.
    int loudest();
    // The tones heard so far in their order: 'L' for a low one (under 800 Hz), 'H' for a high
    // one, a letter each time another tone holds for 40 ms, so that a sound broken by a moment of
    // silence counts once and two sounds of one tone in a row count as one.
    QString tones();
    // The last 100 ms were silent.
    bool quiet();

private:
    void listen();
    void hear(const char *frame);

    QFile m_file;
    QByteArray m_pending;
    int m_most = 0;
    QString m_tones;
    char16_t m_tone = u' '; // of the frames lately heard, ' ' for silence
    int m_frames = 0;       // of that tone in a row
};
