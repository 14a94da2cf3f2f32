/*
 * Starts the program through the shared start-up, which hands LacunettoApp the arguments after the
 * program path together with its flag for another running copy.
 */
#include "gapfill/ui/formavvio.h"
#include "gapfill/ui/lacunettoapp.h"

#include "startprogram.h"

using namespace lacunetto;

int main(int argc, char *argv[])
{
    const ProgramStart avvio{.applicationName = QStringLiteral("Lacunetto"),
                             .languageFolder = QString(),
                             .singleInstance = QStringLiteral("lacunetto")};
    return startProgram<LacunettoApp, FormAvvio>(
        argc, argv, avvio, [](LacunettoApp &app, bool altraCopiaInEsecuzione) {
            return app.avvia(QApplication::arguments().mid(1), altraCopiaInEsecuzione);
        });
}
