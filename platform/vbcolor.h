#pragma once

#include <QColor>

// Colours are stored as &HBBGGRR numbers: red in the low byte, blue in the high one.
namespace vb {

// Values outside 0..&HFFFFFF keep their low 24 bits.
QColor toQColor(long long bbggrr);
long long fromQColor(const QColor &c);

} // namespace vb
