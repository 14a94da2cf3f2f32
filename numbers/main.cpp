#include "numbers/ui/formavvio.h"
#include "numbers/ui/pomarelleapp.h"

#include "languagesupport.h"
#include "startprogram.h"

using namespace pomarelle;

int main(int argc, char *argv[])
{
    // The style keeps its drawn buttons; full-screen ones would hold some 10 MB.
    const ProgramStart avvio{.languageFolder = QString(),
                             .singleInstance = QStringLiteral("pomarelle"),
                             .pixmapCacheKb = 1024};
    // A second copy ends at once, showing nothing.
    return startProgram<pomarelle::PomarelleApp, pomarelle::FormAvvio>(
        argc, argv, avvio, [](pomarelle::PomarelleApp &app, bool altraCopiaInEsecuzione) {
            return Main(app.stato, {altraCopiaInEsecuzione, &GetLangString, &CurrentLanguage});
        });
}
