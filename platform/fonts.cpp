/*
 * Maps font families the programs ask for onto installed substitutes through Qt's substitution
 * table, and starts fontconfig's set-up early on a thread of its own.
 */
#include "fonts.h"

#include <QFont>

#include <cstdlib>
#include <thread>

#include <fontconfig/fontconfig.h>

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

void prepareFonts()
{
    static std::thread reader;
    // A second call finds the thread started and does nothing. The atexit join runs before the
    // static thread is destroyed, which would otherwise terminate the program while the thread is
    // still joinable.
    if (reader.joinable())
        return;
    reader = std::thread([] { FcInit(); });
    std::atexit([] { reader.join(); });
}
