/*
 * Prints and reads the numbers of the settings files; a line that is not a fitting number reads as
 * nothing rather than as a wrong value.
 */
#include "sequentialtext.h"

#include "vbmath.h"
#include "vbnumbers.h"

#include <cmath>

namespace seqtext {

QString printNumber(long long n)
{
    return vb::str(n) + u' ';
}

std::optional<double> readNumber(const QString &line)
{
    bool ok = false;
    const double v = line.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> readInteger16(const QString &line)
{
    const std::optional<double> v = readNumber(line);
    // The bounds are the values that still round into -32768..32767: 32767.5 rounds, half to even,
    // to 32768 and is refused, while -32768.5 rounds to -32768 and is kept.
    if (!v || *v < -32768.5 || *v >= 32767.5)
        return std::nullopt;
    return static_cast<int>(vb::round(*v));
}

} // namespace seqtext
