#include "battoloapp.h"
#include "formavvio.h"

#include "fonts.h"
#include "paths.h"
#include "qttranslations.h"
#include "randomsource.h"
#include "sound.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutions();
    // Italian only: the message boxes' buttons read "Sì" and "No".
    useQtTranslations(QString());

    // The generator is seeded from the clock as it is made; then the splash. No music device:
    // the program plays none.
    battolo::BattoloApp::Services servizi;
    servizi.random = std::make_unique<ClockRandom>();
    servizi.soundSink = makeSoundChannel();
    servizi.programFolder = paths::programFolder();
    battolo::BattoloApp app(std::move(servizi));
    app.window<battolo::FormAvvio>().show();
    return QApplication::exec();
}
