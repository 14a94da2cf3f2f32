#include "cercavox9xapp.h"
#include "fonts.h"
#include "form1.h"
#include "forms/appstyle.h"
#include "paths.h"
#include "webenginesetup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareFonts();
    prepareWebEngine();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(Cercavox9xApp::title));
    installFontSubstitutions();
    installApplicationStyle();

    Cercavox9xApp app(Cercavox9xApp::services(paths::programFolder()));
    app.window<Form1>().show();
    return QApplication::exec();
}
