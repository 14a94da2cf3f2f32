#include "keyboardtest.h"

// Battolo run for real without a window manager, by keys alone: after the question to go back to
// the menu, answered "No", the exercise window has the keyboard again; its menu bar shows the
// item the keys reach.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // A click passes the splash, which takes no key; the focus starts on the first game, which
    // Space opens.
    const QList<QList<P::Key>> toExercise = {{{P::kClick}}, {{P::kSpace}}};
    // "Esci" is the last item of the menu bar.
    return runKeyboardTest(
        argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE),
        {lastMenuItemAnsweredNo("question to go back to the menu, No", toExercise)}, toExercise);
}
