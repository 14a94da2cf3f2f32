/*
 * Formats whole numbers as Str() does, with a leading blank for zero and positives.
 */
#include "vbnumbers.h"

namespace vb {

QString str(long long n)
{
    return n < 0 ? QString::number(n) : u' ' + QString::number(n);
}

} // namespace vb
