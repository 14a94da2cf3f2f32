#pragma once

#include <QString>

// Numbers the way the original programs count them and write them as text.
namespace vb {

// Str(): the digits after a blank where a minus would stand (" 7", "-3").
QString str(long long n);

// The counts of right and wrong answers are 16-bit: they stop here.
constexpr int kCountLimit = 32767;

// `count` one higher, stopping at kCountLimit.
constexpr int nextCount(int count)
{
    return count < kCountLimit ? count + 1 : kCountLimit;
}

} // namespace vb
