#pragma once

namespace trivanti {

struct Trivanti;

// The level-completed window's way on: the next level, with the grid size of the growing
// levels, and a new maze to build. Nothing happens at the last level (false).
bool VaiAlProssimoLivello(Trivanti &stato);

// The last level the program has (shown to the child as 16).
constexpr int UltimoLivello = 15;

// What a switch key does on its release to the window's buttons in input mode
// `modalitaInput`: with keys both Space and Enter press the focused button; in manual
// scanning Space moves the focus on and Enter presses; in automatic scanning (the focus moves
// by itself) Space presses.
enum class TastoFinale { Nulla, Premi, Avanti };
TastoFinale tastoFinale(int modalitaInput, int keyCode);

} // namespace trivanti
