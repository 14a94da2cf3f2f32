#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cmath>
#include <cstdio>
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

// Processor time this process has used so far, all its threads, user and system, in
// milliseconds: what a busy machine does not inflate.
inline double millisecondiDiCalcolo()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The value of a line of /proc/self/status ("VmRSS:" gives "41236 kB").
inline QByteArray statoProcesso(const QByteArray &campo)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &riga : status.readAll().split('\n'))
        if (riga.startsWith(campo))
            return riga.mid(campo.size()).trimmed();
    return {};
}

// The resident memory line of /proc/self/status ("41236 kB").
inline QByteArray memoriaResidente()
{
    return statoProcesso("VmRSS:");
}

// The resident memory in megabytes.
inline double residenteMB()
{
    return memoriaResidente().split(' ').first().toDouble() / 1024.0;
}

// The most resident memory this process has held at once, since it started or since
// azzeraPicco(), in megabytes.
inline double piccoMB()
{
    return statoProcesso("VmHWM:").split(' ').first().toDouble() / 1024.0;
}

// The peak of piccoMB() starts again from what the process holds now (Linux 4.0 and later);
// false when it cannot.
inline bool azzeraPicco()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The machine's load when a figure is taken ("load average 0.52 0.61 0.70"): figures taken on a
// busy machine are read with it.
inline QByteArray carico()
{
    QFile media(QStringLiteral("/proc/loadavg"));
    if (!media.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> campi = media.readAll().split(' ');
    return "load average " + campi.value(0) + ' ' + campi.value(1) + ' ' + campi.value(2);
}

// A figure and its unit as the runs print them: whole numbers plainly, small ones with more
// decimals ("12 libraries", "0.066 ms", "41.3 MB").
inline QByteArray cifra(double valore, const char *unita)
{
    const int decimali = valore == std::floor(valore) ? 0 : valore < 1 ? 3 : valore < 10 ? 2 : 1;
    QByteArray testo = QByteArray::number(valore, 'f', decimali);
    if (unita && *unita)
        testo += ' ' + QByteArray(unita);
    return testo;
}

// A timed run's targets: each figure is printed with its target, and the run's exit status
// says whether every target was met.
class Obiettivi
{
public:
    // Prints "<cosa>: <valore> <unita> (target <massimo>)", and "MISSED" when valore exceeds it.
    bool massimo(const char *cosa, double valore, double massimo, const char *unita = "ms")
    {
        const bool ok = valore <= massimo;
        std::printf("%s: %s (target %g)%s\n", cosa, cifra(valore, unita).constData(), massimo,
                    ok ? "" : "  MISSED");
        m_mancati += ok ? 0 : 1;
        return ok;
    }

    // What main() returns: 0 when every target was met, 1 otherwise.
    int esito() const
    {
        if (m_mancati > 0)
            std::printf("%d target(s) missed\n", m_mancati);
        return m_mancati == 0 ? 0 : 1;
    }

private:
    int m_mancati = 0;
};

} // namespace misure
