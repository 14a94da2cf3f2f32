#include "battoloapp.h"
#include "formavvio.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "paths.h"
#include "qttranslations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareFonts();
    QApplication application(argc, argv);
    installFontSubstitutions();
    installApplicationStyle();
    // Italian only: the message boxes' buttons read "Sì" and "No".
    useQtTranslations(QString());

    // The generator is seeded from the clock as it is made; then the splash.
    battolo::BattoloApp app(ProgramApp::Services::running(paths::programFolder()));
    app.window<battolo::FormAvvio>().show();
    return QApplication::exec();
}
