#include "keyboardtest.h"

// Lacunetto run for real without a window manager, by keys alone: after the exit question,
// answered "No", or the "Apri" dialog, left with Escape, the exercise window has the keyboard
// again; its menu bar shows the item the keys reach.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // A name and Enter pass the name window.
    const QList<QList<P::Key>> toExercise = {{{'a'}, {'n'}, {'n'}, {'a'}, {P::kReturn}}};
    // Alt opens the menu bar on its first item, "Impostazioni"; "Apri" is the second, "Esci" the
    // last.
    const BoxByKeys domanda = lastMenuItemAnsweredNo("exit question, No", toExercise);
    const BoxByKeys dialogo{.name = "Apri, left with Escape",
                            .toWindow = toExercise,
                            .open = {{P::kAlt}, {P::kRight}, {P::kReturn}},
                            .close = {{P::kEscape}},
                            .next = domanda.open};
    return runKeyboardTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), {domanda, dialogo},
                           toExercise);
}
