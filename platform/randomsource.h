#pragma once

#include <QList>

#include <memory>
#include <random>

// The program's one random generator. A draw is r with 0 <= r < 1, in single precision
// like the original Rnd(); tests script the draws.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;

    // a + Int(r * (b - a + 1)): a whole number from a to b.
    int between(int a, int b);
};

// Seeded from the clock at start.
class ClockRandom final : public RandomSource
{
public:
    ClockRandom();
    explicit ClockRandom(unsigned seed);
    float next() override;

private:
    std::mt19937 m_engine;
};

// Replays a list of draws, then repeats the last one forever (0 when empty).
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(QList<float> draws) : m_draws(std::move(draws)) {}
    float next() override;
    int drawsTaken() const { return m_taken; }

private:
    QList<float> m_draws;
    int m_taken = 0;
};
