#pragma once

#include <QString>

#include <array>

class RandomSource;

namespace pomarelle {

// The scene every exercise plays on: nine circles numbered 1 to 9 from the left, and a queue
// of nine children, child i holding the card i + 1.
namespace scena {

constexpr int Bambini = 9;

// Where each child of the queue stands and which picture it shows. Kept as indexes, so that
// the window can lay the queue out again at any size.
struct Fila
{
    std::array<int, Bambini> posto{};  // slot 0..8 of child i
    std::array<int, Bambini> figura{}; // picture 1..9 of child i: gif/<n>.gif, gif/<n>p.gif
};

// A new order of the children in the slots, then a new picture for each child, each drawn
// again until it hits a free entry.
Fila ScombiccheraPosti(RandomSource &caso);

// The right and wrong answers of the open window: one more, stopping at 32767.
void conta(qint16 &numero);

// A count as its label shows it: " 7" in the windows that write a blank first, "7" in the
// others. Load and reset write "0" without a blank in both.
QString testoConteggio(qint16 numero, bool conSpazio);

} // namespace scena

} // namespace pomarelle
