#include "keyboardtest.h"

// Trivanti run for real, by keys alone: after the colour dialog of the settings window, left
// with Escape, the settings window has the keyboard again and Space opens the dialog anew; the
// menu's menu bar shows the item the keys reach.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // Space passes the splash; Alt opens the menu bar on "Configurazioni", which Enter chooses.
    const QList<QList<P::Key>> toMenu = {{{P::kSpace}}};
    // The focus starts on the tabs: the right arrow shows the page "Trivanti", whose third
    // control is the button "Colore sfondo".
    const WindowByKeys impostazioni{
        .name = "settings window",
        .toWindow = {{{P::kSpace}}, {{P::kAlt}, {P::kReturn}}},
        .boxes = {{"colour dialog, left with Escape",
                   {{P::kRight}, {P::kTab}, {P::kTab}, {P::kTab}, {P::kSpace}},
                   {{P::kEscape}}}},
        .next = {{P::kSpace}},
        .reopen = true};
    return runKeyboardTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), {impostazioni}, toMenu);
}
