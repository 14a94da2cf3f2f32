#include "formavvio.h"
#include "pomarelleapp.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "languagesupport.h"
#include "paths.h"
#include "qttranslations.h"
#include "singleinstance.h"

#include <QApplication>
#include <QPixmapCache>

int main(int argc, char *argv[])
{
    prepareFonts();
    QApplication application(argc, argv);
    installFontSubstitutions();
    installApplicationStyle();
    // The style keeps its drawn buttons; full-screen ones would hold some 10 MB.
    QPixmapCache::setCacheLimit(1024);
    const QString cartella = paths::programFolder();
    setLanguageFolder(cartella);
    useQtTranslations(readLangSetting());

    pomarelle::PomarelleApp app(ProgramApp::Services::running(cartella));

    // A second copy ends at once, showing nothing.
    SingleInstance copia(QStringLiteral("pomarelle"));
    if (!Main(app.stato, {!copia.tryLock(), &GetLangString}))
        return 0;
    app.window<pomarelle::FormAvvio>().show();
    return QApplication::exec();
}
