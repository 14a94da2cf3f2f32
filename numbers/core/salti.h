#pragma once

class RandomSource;

namespace pomarelle {

// The two jump exercises: a child jumps along the nine circles, forward from before circle 1
// to circle 9, or backward from beyond circle 9 to circle 1. Each click names the circle of the
// next jump; any other circle sends the child back to the start with a new picture.
namespace salti {

enum class Verso { Avanti, Indietro };

class Salto
{
public:
    explicit Salto(Verso verso) : m_verso(verso) {}

    // A new row: the child at the start with a new picture, 1 to 9.
    void nuovaFila(RandomSource &caso);
    // True when circle i is the next jump, which is then made; false for any other circle,
    // also once the row is complete (the caller then starts a new row).
    bool salta(int i);

    Verso verso() const { return m_verso; }
    int figura() const { return m_figura; }
    // The circle the child stands on, -1 before the first jump.
    int raggiunto() const { return m_raggiunto; }
    bool completa() const;

private:
    int prossimo() const;

    Verso m_verso;
    int m_figura = 1;
    int m_salti = 0;
    int m_raggiunto = -1;
};

} // namespace salti

} // namespace pomarelle
