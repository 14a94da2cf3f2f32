#include "realprogram.h"

// Lacunetto run for real, as a process on an X display of its own: the menu "Esci" of the
// exercise window, or the window manager's close of it, writes the settings and asks once; "Sì"
// ends the program at once with status 0, "No" leaves it running.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // A name and Enter pass the name window; Alt opens the menu bar on its first item, and "Esci"
    // is the last.
    const KeysToExit tasti{
        {{'a'}, {'n'}, {'n'}, {'a'}, {P::kReturn}}, {}, {{P::kAlt}, {P::kLeft}, {P::kReturn}}};
    return runExitQuestionTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), tasti);
}
