#include "realprogram.h"

// Battolo run for real, as a process on an X display of its own: "Esci" on the menu, or
// the window manager's close of the menu, asks once; "Sì" ends the program at once with status 0,
// "No" leaves it running.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // Space passes the splash; the focus starts on the first game, and "Esci" is the last in the
    // tab order.
    const KeysToExit tasti{{{P::kSpace}}, {{P::kTab, true}}, {{P::kSpace}}};
    return runExitQuestionTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), tasti);
}
