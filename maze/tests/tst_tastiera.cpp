#include "keyboardtest.h"

// Trivanti run for real without a window manager, by keys alone: after the colour dialog of the
// settings window, left with Escape, the settings window has the keyboard again; the menu's
// menu bar shows the item the keys reach.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // Space passes the splash; Alt opens the menu bar on "Configurazioni", which Enter chooses.
    const QList<QList<P::Key>> toMenu = {{{P::kSpace}}};
    const QList<QList<P::Key>> toSettings = {{{P::kSpace}}, {{P::kAlt}, {P::kReturn}}};
    // The focus starts on the tabs: the right arrow shows the page "Trivanti", whose third
    // control is the button "Colore sfondo".
    const BoxByKeys colore{.name = "colour dialog, left with Escape",
                           .toWindow = toSettings,
                           .open = {{P::kRight}, {P::kTab}, {P::kTab}, {P::kTab}, {P::kSpace}},
                           .close = {{P::kEscape}},
                           .next = {{P::kSpace}}};
    return runKeyboardTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), {colore}, toMenu);
}
