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
    // "Torna al menù" is the last item of the menu bar.
    return runKeyboardTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE),
                           {lastMenuItemAnsweredNo("question to go back to the menu, No", toGame)},
                           toGame);
}
