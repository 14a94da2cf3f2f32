// Battolo's start-up, timed: from the process start to the splash on screen, and the resident
// memory with the table exercise open. A timed run with targets, e.g.
//   build/release/bench/bench_battolo                  (offscreen)
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/release/bench/bench_battolo
#include "misure.h"
#include "rhythm/ui/battoloapp.h"
#include "rhythm/ui/formavvio.h"
#include "rhythm/ui/formesercizio.h"
#include "rhythm/ui/formmenu.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "forms/formwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <cstdio>

using namespace battolo;

// Shows the splash, clicks through to the menu and then to the table exercise, and times each step
// until its window is exposed; a window never exposed ends the run with 1, otherwise the exit
// status comes from the targets checked below.
int main(int argc, char *argv[])
{
    prepareFonts(); // as the program does on its first line
    QApplication application(argc, argv);
    installFontSubstitutions();
    installApplicationStyle();
    battolo::BattoloApp app(ProgramApp::Services::running(QStringLiteral(BATTOLO_FOLDER)));

    auto &avvio = app.window<battolo::FormAvvio>();
    avvio.show();
    if (!QTest::qWaitForWindowExposed(avvio.widget()))
        return 1;
    // Read as soon as the splash is exposed, so the later steps do not count towards its 300 ms
    // target.
    const double splash = misure::millisecondiDallAvvio();
    const double calcolo = misure::millisecondiDiCalcolo();

    QElapsedTimer orologio;
    orologio.start();
    avvio.Form_Click();
    auto &menu = app.window<battolo::FormMenu>();
    if (!QTest::qWaitForWindowExposed(menu.widget()))
        return 1;
    const double aperturaMenu = static_cast<double>(orologio.nsecsElapsed()) / 1e6;
    // One timer serves both steps: restarting it here makes the table figure cover only the menu
    // button's click.
    orologio.restart();
    // Command3 on the menu opens FormEs4, the table exercise.
    qobject_cast<QPushButton *>(menu.widget()->control(QStringLiteral("Command3")))->click();
    auto &tabella = app.window<battolo::FormEs4>();
    if (!QTest::qWaitForWindowExposed(tabella.widget()))
        return 1;
    const double aperturaTabella = static_cast<double>(orologio.nsecsElapsed()) / 1e6;

    // The platform and the machine's load are printed with the figures, since either can move
    // them.
    std::printf("platform %s, %s\n", qPrintable(QGuiApplication::platformName()),
                misure::carico().constData());
    misure::Obiettivi obiettivi;
    obiettivi.massimo("process start to splash on screen", splash, 300);
    std::printf("processor time used up to the splash: %.0f ms\n", calcolo);
    obiettivi.massimo("click to menu on screen", aperturaMenu, 100);
    obiettivi.massimo("menu button to the table exercise on screen", aperturaTabella, 150);
    // Read last, while the table exercise is still open.
    obiettivi.massimo("resident memory with the table exercise open", misure::residenteMB(), 60,
                      "MB");
    return obiettivi.esito();
}
