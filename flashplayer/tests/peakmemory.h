#pragma once

#include <QFile>

#include <sys/resource.h>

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

} // namespace cercavox9x
