/*
 * One switch turns a key code into a side: each side's case takes its arrow key and its keypad
 * digit, so the numbers run clockwise from 0 at the top.
 */
#include "maze/core/tasti.h"

#include "keycodes.h"

namespace trivanti {

namespace tasti {

std::optional<int> latoDelTasto(int keyCode)
{
    switch (keyCode) {
    case vbkeys::vbKeyUp:
    case vbkeys::vbKeyNumpad8:
        return 0;
    case vbkeys::vbKeyRight:
    case vbkeys::vbKeyNumpad6:
        return 1;
    case vbkeys::vbKeyDown:
    case vbkeys::vbKeyNumpad2:
        return 2;
    case vbkeys::vbKeyLeft:
    case vbkeys::vbKeyNumpad4:
        return 3;
    default:
        return std::nullopt;
    }
}

} // namespace tasti

} // namespace trivanti
