#pragma once

#include <cmath>
#include <cstdint>

// Arithmetic the way the original programs compute it: halves round to even,
// Int() is floor and `\` is the integer quotient.
namespace vb {

// CInt/CLng/assignment to a whole number: nearest, halves to the even neighbour.
inline long long round(double v)
{
    return static_cast<long long>(std::nearbyint(v));
}

// Int(): the largest whole number not above v.
inline long long intPart(double v)
{
    return static_cast<long long>(std::floor(v));
}

// a \ b: both rounded to whole numbers first, then the quotient truncated toward zero.
// b != 0
inline long long intDiv(double a, double b)
{
    return round(a) / round(b);
}

} // namespace vb
