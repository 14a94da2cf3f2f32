/*
 * Starts one endless shell loop for each processor, each a child of m_processes, and kills and
 * waits for each one when the object is destroyed.
 */
#include "busymachine.h"

#include <QProcess>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>

BusyMachine::BusyMachine()
{
    for (int i = 0; i < QThread::idealThreadCount(); ++i) {
        auto *spinner = new QProcess(&m_processes);
        // They end with the test, however it ends.
        spinner->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        spinner->start(QStringLiteral("sh"),
                       {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        // The wait comes first, so each spinner is checked; m_busy stays true only when every
        // spinner started.
        m_busy = spinner->waitForStarted() && m_busy;
    }
}

BusyMachine::~BusyMachine()
{
    for (QProcess *spinner : m_processes.findChildren<QProcess *>()) {
        spinner->kill();
        spinner->waitForFinished();
    }
}
