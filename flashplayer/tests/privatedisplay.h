#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cercavox9x {

// A virtual X display of its own (Xvfb) for a test or a timed run, at the given screen size, ended
// with the object, or with this process however it ends. Xvfb picks a free display number itself
// and tells it (-displayfd), so runs in parallel never collide. name() is ":<n>", or empty when
// the server could not start.
class PrivateDisplay
{
public:
    explicit PrivateDisplay(QSize screen)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        QByteArray fd = QByteArray::number(fds[1]);
        QByteArray size =
            QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height()) + "x24";
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(1);
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", size.constData(),
                   "-nolisten", "tcp", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (m_pid < 0) {
            m_pid = 0;
            close(fds[0]);
            return;
        }
        QByteArray number;
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number.append(c);
        close(fds[0]);
        if (!number.isEmpty())
            m_name = u':' + QString::fromLatin1(number);
    }

    ~PrivateDisplay()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    QString name() const { return m_name; }

private:
    pid_t m_pid = 0;
    QString m_name;
};

} // namespace cercavox9x
