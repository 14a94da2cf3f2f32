#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>

namespace lacunetto {

// A printer used as a text device: lines flow from the top of the first page, a new page
// begins when the next line does not fit.
class StampanteTesto
{
public:
    virtual ~StampanteTesto() = default;
    // Starts one job; false when there is no printer or it refuses the job.
    virtual bool inizia(const QString &titolo, const QFont &font) = 0;
    virtual void riga(const QString &testo) = 0;
    virtual void fine() = 0;
};

// The system's default printer; a job on it starts nowhere when there is none.
std::unique_ptr<StampanteTesto> stampantePredefinita();

// `testo`'s lines (CR LF, CR or LF) printed as one job; nothing when the job cannot start.
void stampaTesto(StampanteTesto &stampante, const QString &titolo, const QFont &font,
                 const QString &testo);

} // namespace lacunetto
