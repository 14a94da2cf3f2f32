#include "vascorel2app.h"

#include "fonts.h"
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
    // Italian only: the message boxes' buttons read "Sì" and "No".
    useQtTranslations(QString());

    vascorel::Vascorel2App::Services servizi;
    servizi.random = std::make_unique<ClockRandom>();
    servizi.soundSink = makeSoundChannel();
    servizi.musicDevice = makeMusicDevice();
    servizi.programFolder = paths::programFolder();
    vascorel::Vascorel2App app(std::move(servizi));

    SingleInstance copia(QStringLiteral("vascorel2"));
    if (!vascorel::avvia(app, !copia.tryLock()))
        return 0;
    return QApplication::exec();
}
