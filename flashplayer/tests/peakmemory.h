#pragma once

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cercavox9x {

// The most memory this process has held at once since the last reset, in MiB.
inline long peakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Lowers the mark to what the process holds now, so that what follows shows on its own.
inline void resetPeakMemory()
{
    QFile marks(QStringLiteral("/proc/self/clear_refs"));
    if (!marks.open(QIODevice::WriteOnly) || marks.write("5") != 1)
        qFatal("cannot reset the peak memory");
}

// A size of this process's status ("VmSize:", "VmPeak:"), in KiB; -1 when it is not there.
inline long statusKibibytes(const char *key)
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long found = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, key, std::strlen(key)) == 0)
            found = std::atol(line + std::strlen(key));
    }
    std::fclose(status);
    return found;
}

// The most address space `work` takes at once, allocated whether it is touched or not, in MiB:
// `work` runs in a child process, whose peak starts from what it holds at its start. -1 when the
// child could not tell.
inline long addressSpaceTakenBy(const std::function<void()> &work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const long before = statusKibibytes("VmSize:");
        work();
        const long peak = statusKibibytes("VmPeak:");
        const long grown = before < 0 || peak < 0 ? -1 : (peak - before) / 1024;
        const bool told = write(pipeEnds[1], &grown, sizeof grown) == sizeof grown;
        _exit(told ? 0 : 1);
    }
    close(pipeEnds[1]);
    long grown = -1;
    if (child < 0 || read(pipeEnds[0], &grown, sizeof grown) != sizeof grown)
        grown = -1;
    close(pipeEnds[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return grown;
}

} // namespace cercavox9x
