#include "vascorel2app.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "paths.h"
#include "qttranslations.h"
#include "singleinstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareFonts();
    QApplication application(argc, argv);
    installFontSubstitutions();
    installApplicationStyle();
    // Italian only: the message boxes' buttons read "Sì" and "No".
    useQtTranslations(QString());

    vascorel::Vascorel2App app(ProgramApp::Services::running(paths::programFolder()));

    SingleInstance copia(QStringLiteral("vascorel2"));
    if (!vascorel::avvia(app, !copia.tryLock()))
        return 0;
    return QApplication::exec();
}
