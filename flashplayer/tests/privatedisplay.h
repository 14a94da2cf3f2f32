#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// A virtual X display of its own (Xvfb) for a test or a timed run, at the given screen size, ended
// with the object. Xvfb picks a free display number itself and tells it (-displayfd), so runs in
// parallel never collide. name() is ":<n>", or empty when the server could not start.
class PrivateDisplay
{
public:
    explicit PrivateDisplay(QSize screen)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const QByteArray fd = QByteArray::number(fds[1]);
        const QByteArray size =
            QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height()) + "x24";
        char xvfb[] = "Xvfb";
        char displayFd[] = "-displayfd";
        char screenOption[] = "-screen";
        char zero[] = "0";
        char noListen[] = "-nolisten";
        char tcp[] = "tcp";
        QByteArray fdArg = fd, sizeArg = size;
        char *argv[] = {xvfb,           displayFd, fdArg.data(), screenOption, zero,
                        sizeArg.data(), noListen,  tcp,          nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawnp(&m_pid, xvfb, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (failed) {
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
