#include "lacunettoapp.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "languagesupport.h"
#include "paths.h"
#include "qttranslations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareFonts();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lacunetto"));
    installFontSubstitutions();
    installApplicationStyle();
    const QString cartella = paths::programFolder();
    setLanguageFolder(cartella);
    useQtTranslations(readLangSetting());

    LacunettoApp app(ProgramApp::Services::running(cartella));
    if (!app.avvia(QApplication::arguments().mid(1)))
        return 0;
    return QApplication::exec();
}
