// Pomarelle's start-up, timed: from the process start to the splash on screen, from "Avvio"
// to the menu on screen, and the resident memory with the menu and with one exercise window
// of each family open. A timed run with targets, e.g.
//   build/release/bench/bench_pomarelle                  (offscreen)
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/release/bench/bench_pomarelle
#include "misure.h"
#include "numbers/ui/formavvio.h"
#include "numbers/ui/formmenu.h"
#include "numbers/ui/pomarelleapp.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "forms/formwidget.h"
#include "languagesupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>

#include <cstdio>

using namespace pomarelle;

using misure::millisecondiDallAvvio;

int main(int argc, char *argv[])
{
    prepareFonts(); // as the program does on its first line
    QApplication application(argc, argv);
    installFontSubstitutions();
    installApplicationStyle();
    // The style keeps its drawn buttons; full-screen ones would hold some 10 MB.
    QPixmapCache::setCacheLimit(1024);
    const QString cartella = QStringLiteral(POMARELLE_FOLDER);
    setLanguageFolder(cartella);
    pomarelle::PomarelleApp app(ProgramApp::Services::running(cartella));
    Main(app.stato, {false, &GetLangString, &CurrentLanguage});

    auto &avvio = app.window<pomarelle::FormAvvio>();
    avvio.show();
    if (!QTest::qWaitForWindowExposed(avvio.widget()))
        return 1;
    const double splash = millisecondiDallAvvio();

    const double cpu0 = misure::millisecondiDiCalcolo();
    QElapsedTimer orologio;
    orologio.start();
    qobject_cast<QPushButton *>(avvio.widget()->control(QStringLiteral("BottoneAvvio")))->click();
    auto &menu = app.window<pomarelle::FormMenu>();
    if (!QTest::qWaitForWindowExposed(menu.widget()))
        return 1;
    const double aperturaMenu = static_cast<double>(orologio.nsecsElapsed()) / 1e6;
    const double calcoloMenu = misure::millisecondiDiCalcolo() - cpu0;

    std::printf("platform %s, %s\n", qPrintable(QGuiApplication::platformName()),
                misure::carico().constData());
    misure::Obiettivi obiettivi;
    obiettivi.massimo("process start to splash on screen", splash, 300);
    obiettivi.massimo("Avvio to menu on screen", aperturaMenu, 100);
    std::printf("processor time used from Avvio to the menu: %.0f ms\n", calcoloMenu);
    obiettivi.massimo("resident memory with the menu open", misure::residenteMB(), 60, "MB");

    // One window of each family, opened from the menu and left again.
    for (const char *nome : {"Form1", "Form2", "Form5", "Form12", "Form15"}) {
        auto *form = pomarelle::FormMenu::finestraEsercizio(app, QString::fromLatin1(nome));
        if (!form)
            continue;
        for (const auto &rotta : pomarelle::FormMenu::Rotte)
            if (qstrcmp(rotta.finestra, nome) == 0)
                qobject_cast<QPushButton *>(app.window<pomarelle::FormMenu>().widget()->control(
                                                QString::fromLatin1(rotta.pulsante)))
                    ->click();
        if (!QTest::qWaitForWindowExposed(form->widget()))
            return 1;
        obiettivi.massimo(qPrintable(QStringLiteral("resident memory with %1 open").arg(nome)),
                          misure::residenteMB(), 60, "MB");
        app.window<pomarelle::FormMenu>().show();
        form->unload();
    }
    return obiettivi.esito();
}
