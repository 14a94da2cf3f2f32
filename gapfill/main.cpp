#include "lacunettoapp.h"

#include "fonts.h"
#include "languagesupport.h"
#include "paths.h"
#include "qttranslations.h"
#include "randomsource.h"
#include "sound.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lacunetto"));
    installFontSubstitutions();
    const QString cartella = paths::programFolder();
    setLanguageFolder(cartella);
    useQtTranslations(readLangSetting());

    LacunettoApp::Services servizi;
    servizi.random = std::make_unique<ClockRandom>();
    servizi.soundSink = makeSoundChannel();
    servizi.musicDevice = makeMusicDevice();
    servizi.programFolder = cartella;
    LacunettoApp app(std::move(servizi));
    if (!app.avvia(QApplication::arguments().mid(1)))
        return 0;
    return QApplication::exec();
}
