/*
 * Starts Trivanti through startProgram with its language folder and single-instance key, then
 * hands the app whether another copy runs and the language-string lookup.
 */
#include "maze/core/avvio.h"
#include "maze/ui/formavvio.h"
#include "maze/ui/trivantiapp.h"

#include "languagesupport.h"
#include "startprogram.h"

using namespace trivanti;

int main(int argc, char *argv[])
{
    const ProgramStart avvio{.languageFolder = QStringLiteral("lngtrivanti"),
                             .singleInstance = QStringLiteral("trivanti")};
    return startProgram<TrivantiApp, FormAvvio>(
        argc, argv, avvio, [](TrivantiApp &app, bool altraCopiaInEsecuzione) {
            return app.avvia({altraCopiaInEsecuzione, &GetLangString});
        });
}
