#pragma once

// Windows virtual-key codes by their Visual Basic names, for the programs' key handlers and
// their tests (vbkeys::keyCode() turns Qt's key events into these).
namespace vbkeys {

inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKeyA = 65;       // the letters follow in order up to vbKeyA + 25 for Z
inline constexpr int vbKeyNumpad0 = 96; // the keypad digits follow in order
inline constexpr int vbKeyNumpad2 = vbKeyNumpad0 + 2;
inline constexpr int vbKeyNumpad4 = vbKeyNumpad0 + 4;
inline constexpr int vbKeyNumpad6 = vbKeyNumpad0 + 6;
inline constexpr int vbKeyNumpad8 = vbKeyNumpad0 + 8;
inline constexpr int vbKeyF1 = 112;

// The code of letter key `c` ('A' to 'Z'), as Ctrl+letter shortcuts are tested.
constexpr int vbKeyLetter(char c)
{
    return vbKeyA + (c - 'A');
}

// Shift states, added together.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

} // namespace vbkeys
