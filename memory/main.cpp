#include "avvio.h"
#include "formavvio.h"
#include "vascorel2app.h"

#include "fileprobe.h"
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
    vascorel::AmbienteAvvio ambiente;
    ambiente.altraCopiaInEsecuzione = !copia.tryLock();
    ambiente.FileExists = &FileExists;
    if (!vascorel::Main(app.stato, ambiente)) {
        vascorel::mostra(vascorel::messaggioCopiaAvviata());
        return 0;
    }
    app.window<vascorel::FormAvvio>().show();
    return QApplication::exec();
}
