#include "keyboardtest.h"

// Pomarelle run for real without a window manager, by keys alone: after the question to go back
// to the menu, answered "No", the exercise window has the keyboard again; its menu bar shows the
// item the keys reach.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // Space passes the splash; the focus starts on the first exercise, which Space opens.
    const QList<QList<P::Key>> toExercise = {{{P::kSpace}}, {{P::kSpace}}};
    // Alt opens the menu bar on its first item; "Esci" is the last.
    const QList<P::Key> esci = {{P::kAlt}, {P::kLeft}, {P::kReturn}};
    const BoxByKeys domanda{.name = "question to go back to the menu, No",
                            .toWindow = toExercise,
                            .open = esci,
                            .close = {{P::kEscape}},
                            .next = esci};
    return runKeyboardTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), {domanda}, toExercise);
}
