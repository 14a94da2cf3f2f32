/*
 * Runs a private PulseAudio server with a null sink named prova, and records that sink's monitor
 * with parec as raw 16-bit little-endian mono samples at 8000 Hz. Listener reads a file of such
 * samples and cuts it into 10 ms frames. It classes each frame as silent, low or high, by its
 * loudest sample and its sign changes, and notes a tone once it has held for four frames. record()
 * does nothing until the server is up with an address.
 */
#include "soundserver.h"

#include "windowtesting.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QtEndian>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <sys/prctl.h>

SoundServer::SoundServer()
{
    if (!m_dir.isValid())
        return;
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    // Its state and settings stay in its own folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "XDG_CONFIG_HOME"})
        env.insert(QString::fromLatin1(name), m_dir.path());
    for (QProcess *p : {&m_server, &m_recorder}) {
        p->setProcessEnvironment(env);
        // They end with the test, however it ends.
        p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    }
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
         QStringLiteral("--log-level=error"), QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=prova"), QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    // A server that never starts leaves m_address empty, so record() refuses.
    if (!m_server.waitForStarted())
        return;
    // Its socket is there once it takes clients.
    const QDeadlineTimer deadline(windowtesting::kPatienceMs);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() &&
           m_server.state() == QProcess::Running)
        m_server.waitForFinished(20);
    // Only a running server whose socket exists gets an address.
    if (QFileInfo::exists(socket) && m_server.state() == QProcess::Running)
        m_address = QStringLiteral("unix:") + socket;
}

SoundServer::~SoundServer()
{
    // The recorder is stopped before the server it records from.
    for (QProcess *p : {&m_recorder, &m_server}) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished();
        }
    }
}

bool SoundServer::record(const QString &path)
{
    if (m_address.isEmpty())
        return false;
    // A second record() replaces the first recorder.
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.kill();
        m_recorder.waitForFinished();
    }
    // 8000 Hz mono at 16 bits is what Listener expects: 160 bytes for each 10 ms frame.
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--server=") + m_address,
                      QStringLiteral("--device=prova.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                      QStringLiteral("--rate=8000"), QStringLiteral("--latency-msec=20"), path});
    return m_recorder.waitForStarted();
}

namespace {

constexpr int kFrame = 80;        // samples: 10 ms
constexpr int kSilence = 2000;    // the loudest sample of a silent frame, at most
// An 800 Hz tone changes sign 1600 times a second, which is 16 times in 10 ms; fewer changes count
// as low.
constexpr int kLowCrossings = 16; // sign changes in a frame of 800 Hz
// A tone counts once it has held for 4 frames (40 ms); quiet() needs 10 silent frames (100 ms).
constexpr int kSteadyFrames = 4;
constexpr int kQuietFrames = 10;

} // namespace

// Each query first takes in whatever has been recorded since the last call.
int Listener::loudest()
{
    listen();
    return m_most;
}

QString Listener::tones()
{
    listen();
    return m_tones;
}

bool Listener::quiet()
{
    listen();
    // Quiet means that the latest run of frames is silent and has lasted at least 100 ms.
    return m_tone == u' ' && m_frames >= kQuietFrames;
}

void Listener::listen()
{
    // A file that cannot be opened yet leaves every result as it was; the next call tries again.
    if (!m_file.isOpen() && !m_file.open(QIODevice::ReadOnly))
        return;
    // A trailing part of a frame stays in m_pending until the rest of it arrives.
    m_pending += m_file.readAll();
    qsizetype at = 0;
    for (; at + 2 * kFrame <= m_pending.size(); at += 2 * kFrame)
        hear(m_pending.constData() + at);
    m_pending.remove(0, at);
}

void Listener::hear(const char *frame)
{
    int loudest = 0, crossings = 0;
    bool wasNegative = false;
    for (int i = 0; i < kFrame; ++i) {
        const int sample = qFromLittleEndian<qint16>(frame + 2 * i);
        loudest = std::max(loudest, std::abs(sample));
        // The first sample has nothing before it, so it counts no crossing.
        crossings += i > 0 && (sample < 0) != wasNegative;
        wasNegative = sample < 0;
    }
    m_most = std::max(m_most, loudest);
    // Example: loudest 5000 with 10 crossings is L, and with 30 crossings is H; a loudest sample
    // of 1500 is silence, whatever the crossings.
    const char16_t tone = loudest <= kSilence ? u' ' : crossings < kLowCrossings ? u'L' : u'H';
    // m_frames counts how many frames in a row have had this tone.
    m_frames = tone == m_tone ? m_frames + 1 : 1;
    m_tone = tone;
    // A tone is added once, on its fourth equal frame, and not again when it comes back after
    // silence: L, silence, L gives "L".
    if (tone != u' ' && m_frames == kSteadyFrames && !m_tones.endsWith(QChar(tone)))
        m_tones += QChar(tone);
}
