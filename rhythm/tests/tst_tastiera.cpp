#include "keyboardtest.h"

// Battolo run for real, by keys alone: after each box that the exercise window's menu bar
// opens, the question to go back to the menu answered "No" or the credits, the window has the
// keyboard again and Space moves its cursor; the menu bar shows the item the keys reach.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // A click passes the splash, which takes no key; the focus starts on the first game, which
    // Space opens.
    const QList<QList<P::Key>> toExercise = {{{P::kClick}}, {{P::kSpace}}};
    // The menu bar: "Azzera conteggio", "Informazioni", "Esci".
    const WindowByKeys esercizio{.name = "first exercise",
                                 .toWindow = toExercise,
                                 .boxes = {{"Esci, No by Escape", menuBarItem(-1), {{P::kEscape}}},
                                           {"Informazioni, OK", menuBarItem(1), {{P::kReturn}}}},
                                 .next = {{P::kSpace}}};
    return runKeyboardTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), {esercizio},
                           toExercise);
}
