/*
 * Converts between &HBBGGRR colour numbers and QColor by shifting each byte into or out of its
 * place.
 */
#include "vbcolor.h"

namespace vb {

QColor toQColor(long long bbggrr)
{
    // Negative values keep only their low 24 bits as well, so -1 gives white.
    const auto v = static_cast<unsigned long long>(bbggrr) & 0xFFFFFFu;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

long long fromQColor(const QColor &c)
{
    return (static_cast<long long>(c.blue()) << 16) | (c.green() << 8) | c.red();
}

} // namespace vb
