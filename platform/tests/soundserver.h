#pragma once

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
