#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <ctime>
#include <unistd.h>

// What the timed runs of the programs measure about their own process.
namespace misure {

// Milliseconds since this process started, from the kernel's own record.
inline double millisecondiDallAvvio()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray riga = stat.readAll();
    // The fields after the command name (which may hold blanks) start after the last ')'.
    const QList<QByteArray> campi = riga.mid(riga.lastIndexOf(')') + 2).split(' ');
    const double partenza = campi.value(19).toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec ora{};
    clock_gettime(CLOCK_BOOTTIME, &ora);
    return (static_cast<double>(ora.tv_sec) + static_cast<double>(ora.tv_nsec) / 1e9 - partenza) *
           1000.0;
}

// The resident memory line of /proc/self/status ("41236 kB").
inline QByteArray memoriaResidente()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &riga : status.readAll().split('\n'))
        if (riga.startsWith("VmRSS:"))
            return riga.mid(6).trimmed();
    return {};
}

} // namespace misure
