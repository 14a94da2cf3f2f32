#include "keyboardtest.h"

#include <QDir>

// Cercavox9x run for real, by keys alone: after the message that a folder of the list cannot
// be opened, the window has the keyboard again and Enter on the list tries the folder anew. The
// window has no menu bar.
int main(int argc, char *argv[])
{
    using P = RealProgram;
    // The list has the focus; Space chooses its first entry, the folder, and Enter opens it.
    const WindowByKeys lista{
        .name = "list of movies",
        .boxes = {{"folder that cannot be opened, OK",
                   {{P::kSpace}, {P::kReturn}},
                   {{P::kReturn}}}},
        .next = {{P::kReturn}},
        .reopen = true,
        .prepareFolder = [](const QString &folder) { return QDir(folder).mkpath("swf/Giochi"); },
        // Gone once the list shows it.
        .beforeOpen =
            [](const QString &folder) { return QDir(folder + "/swf/Giochi").removeRecursively(); }};
    return runKeyboardTest(argc, argv, QStringLiteral(TRALVI_PROGRAM_FILE), {lista});
}
