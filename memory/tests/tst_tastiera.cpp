#include "keyboardtest.h"

// Vascorel2 run for real, by keys alone: after each box that the game window's menu bar opens,
// the question to go back to the menu answered "No" or the credits, the window has the keyboard
// again and Space moves its cursor over the pictures; the menu bar shows the item the keys
// reach.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // Space passes the splash; the focus starts on "Esci", then the settings, then the first
    // game.
    const QList<QList<P::Key>> toGame = {{{P::kSpace}}, {{P::kTab}, {P::kTab}, {P::kSpace}}};
    // The menu bar: "Azzera conteggio", "Informazioni", "Torna al menù".
    const WindowByKeys gioco{
        .name = "first game",
        .toWindow = toGame,
        .boxes = {{"Torna al menù, No by Escape", menuBarItem(-1), {{P::kEscape}}},
                  {"Informazioni, OK", menuBarItem(1), {{P::kReturn}}}},
        .next = {{P::kSpace}}};
    return runKeyboardTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), {gioco}, toGame);
}
