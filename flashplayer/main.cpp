#include "flashcontrol.h"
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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(Form1::title));
    installFontSubstitutions();
    installApplicationStyle();

    const QString programFolder = paths::join(paths::programFolder(), QString());
    Form1 form(programFolder, [programFolder](QWidget *parent) {
        return new FlashControl(programFolder, parent);
    });
    form.showMaximized();
    return QApplication::exec();
}
