#include "formavvio.h"
#include "pomarelleapp.h"

#include "fonts.h"
#include "languagesupport.h"
#include "paths.h"
#include "qttranslations.h"
#include "randomsource.h"
#include "singleinstance.h"
#include "sound.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutions();
    const QString cartella = paths::programFolder();
    setLanguageFolder(cartella);
    useQtTranslations(readLangSetting());

    pomarelle::PomarelleApp::Services servizi;
    servizi.random = std::make_unique<ClockRandom>();
    servizi.soundSink = makeSoundChannel();
    servizi.musicDevice = makeMusicDevice();
    servizi.programFolder = cartella;
    pomarelle::PomarelleApp app(std::move(servizi));

    // A second copy ends at once, showing nothing.
    SingleInstance copia(QStringLiteral("pomarelle"));
    if (!Main(app.stato, {!copia.tryLock(), &GetLangString}))
        return 0;
    app.window<pomarelle::FormAvvio>().show();
    return QApplication::exec();
}
