#pragma once

#include <QString>

#include <functional>

namespace lacunetto {

// The exercise clock. Elapsed time comes from a monotonic clock restarted where the exercise
// sets its start time, so a test running past midnight or across a change of the system
// clock keeps counting.
class Orologio
{
public:
    // Milliseconds of a monotonic clock.
    using Adesso = std::function<qint64()>;

    // The system's monotonic clock when `adesso` is empty.
    explicit Orologio(Adesso adesso = {});

    // StartTime = now.
    void riparti();
    // Whole seconds since the start.
    qint64 TempoTrascorso() const;
    // SecondiToStringa of TempoTrascorso.
    QString TempoTrascorsoStringa() const;

private:
    Adesso m_adesso;
    qint64 m_inizio = 0;
};

// "hh:mm:ss", each part at least two digits (hours may take more); "00:00:00" for 0 and
// below.
QString SecondiToStringa(double secondi);

} // namespace lacunetto
