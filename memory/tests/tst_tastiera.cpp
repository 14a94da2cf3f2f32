#include "keyboardtest.h"

// Vascorel2 run for real without a window manager, by keys alone: after the question to go back
// to the menu, answered "No", the game window has the keyboard again; its menu bar shows the item
// the keys reach.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // Space passes the splash; the focus starts on "Esci", then the settings, then the first
    // game.
    const QList<QList<P::Key>> toGame = {{{P::kSpace}}, {{P::kTab}, {P::kTab}, {P::kSpace}}};
    // Alt opens the menu bar on its first item; "Torna al menù" is the last.
    const QList<P::Key> torna = {{P::kAlt}, {P::kLeft}, {P::kReturn}};
    const BoxByKeys domanda{.name = "question to go back to the menu, No",
                            .toWindow = toGame,
                            .open = torna,
                            .close = {{P::kEscape}},
                            .next = torna};
    return runKeyboardTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), {domanda}, toGame);
}
