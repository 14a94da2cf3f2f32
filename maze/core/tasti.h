#pragma once

#include <optional>

namespace trivanti {

// The keys of the maze windows, as virtual-key codes.
namespace tasti {

// The side an arrow key or a keypad digit (4, 8, 6, 2) points to: 0 up, 1 right, 2 down,
// 3 left. Nothing for any other key.
std::optional<int> latoDelTasto(int keyCode);

} // namespace tasti

} // namespace trivanti
