#pragma once

struct Trivanti;

// The level-completed window's way on: the next level, with the grid size of the growing
// levels, and a new maze to build. Nothing happens at the last level (false).
bool VaiAlProssimoLivello(Trivanti &stato);

// The last level the program has (shown to the child as 16).
constexpr int UltimoLivello = 15;
