#include "soundserver.h"

#include "windowtesting.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <csignal>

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
    if (!m_server.waitForStarted())
        return;
    // Its socket is there once it takes clients.
    const QDeadlineTimer deadline(windowtesting::kPatienceMs);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() &&
           m_server.state() == QProcess::Running)
        m_server.waitForFinished(20);
    if (QFileInfo::exists(socket) && m_server.state() == QProcess::Running)
        m_address = QStringLiteral("unix:") + socket;
}

SoundServer::~SoundServer()
{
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
    if (m_recorder.state() != QProcess::NotRunning) {
        m_recorder.kill();
        m_recorder.waitForFinished();
    }
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--server=") + m_address,
                      QStringLiteral("--device=prova.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                      QStringLiteral("--rate=8000"), path});
    return m_recorder.waitForStarted();
}
