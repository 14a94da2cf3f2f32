#include "keyboardtest.h"

// Pomarelle run for real, by keys alone: after each box that the menu bar of "avanti dal....
// (1)" opens, the question to go back to the menu answered "No" or the credits, the exercise
// window has the keyboard again and a digit typed reaches its box; the menu bar shows the item
// the keys reach.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // Space passes the splash; the focus starts on the first exercise, which Space opens.
    const QList<QList<P::Key>> toExercise = {{{P::kSpace}}, {{P::kSpace}}};
    // "avanti dal.... (1)" is the twelfth exercise in the focus order.
    const QList<QList<P::Key>> toAvanti = {{{P::kSpace}},
                                           QList<P::Key>(11, {P::kTab}) << P::Key{P::kSpace}};
    // The menu bar: "Azzera conteggio", "Informazioni", "Esci".
    const WindowByKeys avanti{
        .name = "avanti dal.... (1)",
        .toWindow = toAvanti,
        .boxes = {{"Esci, No by Escape", menuBarItem(-1), {{P::kEscape}}},
                  // The focus starts on "Sì".
                  {"Esci, No by its button", menuBarItem(-1), {{P::kTab}, {P::kSpace}}},
                  {"Informazioni, OK", menuBarItem(1), {{P::kReturn}}}},
        // Never the number after the one given: a wrong answer, counted.
        .next = {{'0'}}};
    return runKeyboardTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), {avanti}, toExercise);
}
