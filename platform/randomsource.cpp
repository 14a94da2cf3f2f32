/*
 * Turns draws into whole numbers; a draw comes from a Mersenne Twister seeded with the clock or a
 * given seed, or from a scripted list.
 */
#include "randomsource.h"

#include <chrono>
#include <cmath>

int RandomSource::between(int a, int b)
{
    // Example with a = 1, b = 6 and r = 0.99: 1 + floor(0.99 * 6) = 1 + 5 = 6.
    return a + static_cast<int>(std::floor(static_cast<double>(next()) * (b - a + 1)));
}

ClockRandom::ClockRandom()
    : m_engine(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()))
{
}

ClockRandom::ClockRandom(unsigned seed) : m_engine(seed) {}

float ClockRandom::next()
{
    // 24 random bits give every float in [0, 1) a multiple of 2^-24, never 1.0.
    return static_cast<float>(m_engine() >> 8) / 16777216.0f;
}

float ScriptedRandom::next()
{
    if (m_draws.isEmpty())
        return 0.0f;
    // Past the list's end the last draw repeats, while m_taken keeps counting every call.
    const int i = m_taken < m_draws.size() ? m_taken : m_draws.size() - 1;
    ++m_taken;
    return m_draws.at(i);
}
