#include "avvio.h"
#include "formavvio.h"
#include "trivantiapp.h"

#include "languagesupport.h"
#include "startprogram.h"

int main(int argc, char *argv[])
{
    const ProgramStart avvio{.languageFolder = QStringLiteral("lngtrivanti"),
                             .singleInstance = QStringLiteral("trivanti")};
    return startProgram<TrivantiApp, FormAvvio>(
        argc, argv, avvio, [](TrivantiApp &app, bool altraCopiaInEsecuzione) {
            return app.avvia({altraCopiaInEsecuzione, &GetLangString});
        });
}
