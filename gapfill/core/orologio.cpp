/*
 * Measures exercise time in milliseconds from an injectable clock, by default one monotonic timer
 * shared by every Orologio, and formats whole seconds as hours, minutes and seconds.
 */
#include "gapfill/core/orologio.h"

#include "vbmath.h"

#include <QElapsedTimer>

namespace lacunetto {

namespace {

qint64 monotono()
{
    // The timer starts on first use only. Every default clock counts from that moment, which
    // cancels out because only differences are used.
    static QElapsedTimer avvio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return avvio.elapsed();
}

QString dueCifre(long long n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

Orologio::Orologio(Adesso adesso) : m_adesso(adesso ? std::move(adesso) : Adesso(monotono))
{
    riparti();
}

void Orologio::riparti()
{
    m_inizio = m_adesso();
}

qint64 Orologio::TempoTrascorso() const
{
    // Integer division truncates: 1999 ms gives 1 second.
    return (m_adesso() - m_inizio) / 1000;
}

QString Orologio::TempoTrascorsoStringa() const
{
    return SecondiToStringa(double(TempoTrascorso()));
}

QString SecondiToStringa(double secondi)
{
    // The negated test also sends NaN to zero. For example, 3725 seconds is 1 hour with 125 left,
    // then 2 minutes with 5 left: "01:02:05".
    if (!(secondi > 0))
        return QStringLiteral("00:00:00");
    const long long ore = vb::intPart(secondi / 3600);
    secondi -= 3600.0 * double(ore);
    const long long minuti = vb::intPart(secondi / 60);
    secondi -= 60.0 * double(minuti);
    return dueCifre(ore) + u':' + dueCifre(minuti) + u':' + dueCifre(vb::intPart(secondi));
}

} // namespace lacunetto
