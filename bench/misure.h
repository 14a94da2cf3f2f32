#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <ctime>
#include <unistd.h>

// What the timed runs of the programs measure about their own process.
namespace misure {

// The fields of /proc/self/stat after the command name (which may hold blanks).
inline QList<QByteArray> campiStat()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray riga = stat.readAll();
    return riga.mid(riga.lastIndexOf(')') + 2).split(' ');
}

// Milliseconds since this process started, from the kernel's own record.
inline double millisecondiDallAvvio()
{
    const QList<QByteArray> campi = campiStat();
    if (campi.isEmpty())
        return -1;
    const double partenza = campi.value(19).toDouble() / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec ora{};
    clock_gettime(CLOCK_BOOTTIME, &ora);
    return (static_cast<double>(ora.tv_sec) + static_cast<double>(ora.tv_nsec) / 1e9 - partenza) *
           1000.0;
}

// Processor time this process has used so far, user and system, in milliseconds: what a busy
// machine does not inflate.
inline double millisecondiDiCalcolo()
{
    const QList<QByteArray> campi = campiStat();
    return (campi.value(11).toDouble() + campi.value(12).toDouble()) * 1000.0 /
           static_cast<double>(sysconf(_SC_CLK_TCK));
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
