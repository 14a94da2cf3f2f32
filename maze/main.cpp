#include "avvio.h"
#include "formavvio.h"
#include "trivantiapp.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "languagesupport.h"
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
    const QString cartella = paths::programFolder();
    setLanguageFolder(paths::resolve(cartella, QStringLiteral("lngtrivanti")));
    useQtTranslations(readLangSetting());

    TrivantiApp app(ProgramApp::Services::running(cartella));

    SingleInstance copia(QStringLiteral("trivanti"));
    AmbienteAvvio ambiente;
    ambiente.altraCopiaInEsecuzione = !copia.tryLock();
    ambiente.GetLangString = &GetLangString;
    if (!app.avvia(ambiente))
        return 0;

    app.window<FormAvvio>().show();
    return QApplication::exec();
}
