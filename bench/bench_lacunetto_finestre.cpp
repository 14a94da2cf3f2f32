// Lacunetto through its real windows, timed: from the process start to the name window on
// screen, the long text opened through "Apri", each answer typed in the answer box (Enter
// to the text shown again), and the resident memory with that text open. A timed run with
// targets, e.g.
//   build/release/bench/bench_lacunetto_finestre                  (offscreen)
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/release/bench/bench_lacunetto_finestre
#include "gapfill/ui/commdlgs.h"
#include "gapfill/ui/formavvio.h"
#include "gapfill/ui/forminfo.h"
#include "gapfill/ui/formlacunetto.h"
#include "gapfill/ui/formstampa.h"
#include "gapfill/ui/lacunettoapp.h"
#include "misure.h"
#include "testolungolacunetto.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "forms/formwidget.h"
#include "languagesupport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace lacunetto;

namespace {

// Converts the timer's nanoseconds to milliseconds as a double, keeping fractions: 1,500,000 ns
// gives 1.5 ms.
double millisecondi(const QElapsedTimer &t)
{
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void voce(FormLacunetto &f, const char *nome)
{
    // The name must be that of a QAction among the window's controls, so that the cast yields an
    // action to trigger.
    qobject_cast<QAction *>(f.widget()->control(QString::fromLatin1(nome)))->trigger();
}

// Types every hole's word and presses Enter; the times of the Enter presses.
std::vector<double> rispondi(FormLacunetto &f)
{
    // The typing runs outside the clock; only the Enter press and the events it leaves queued are
    // timed.
    auto *casella = qobject_cast<QLineEdit *>(f.widget()->control(QStringLiteral("Inserisci")));
    Esercizio &e = f.esercizio();
    std::vector<double> tempi;
    // Each pass types the current hole's own word, and the loop ends once the filled count reaches
    // the hole count.
    while (e.FilledCount() < e.HoleCount()) {
        QTest::keyClicks(casella, e.HoleWord(e.CurrentHole()));
        QElapsedTimer t;
        t.start();
        QTest::keyClick(casella, Qt::Key_Return);
        // Runs the work Enter leaves queued inside the timing, so that the time covers the text
        // shown again.
        QCoreApplication::processEvents();
        tempi.push_back(millisecondi(t));
    }
    return tempi;
}

void stampa(misure::Obiettivi &obiettivi, const char *cosa, std::vector<double> tempi)
{
    // With no answers there is neither a line nor a target for that mode.
    if (tempi.empty())
        return;
    // The vector is taken by value, so sorting leaves the caller's times alone. Sorted, the median
    // sits at the middle index (index 2 of 5 times) and the worst is last.
    std::sort(tempi.begin(), tempi.end());
    double totale = 0;
    for (double t : tempi)
        totale += t;
    std::printf("%s: %zu answers, mean %.2f ms, median %.2f ms\n", cosa, tempi.size(),
                totale / static_cast<double>(tempi.size()), tempi[tempi.size() / 2]);
    // The worst answer is held to 16 ms.
    obiettivi.massimo(qPrintable(QStringLiteral("%1, worst answer").arg(QLatin1String(cosa))),
                      tempi.back(), 16);
}

} // namespace

int main(int argc, char *argv[])
{
    prepareFonts(); // as the program does on its first line
    QApplication application(argc, argv);
    installFontSubstitutions();
    installApplicationStyle();
    QTemporaryDir cartella;
    // Settings go to a folder inside the temporary directory, which is removed when `cartella`
    // goes out of scope.
    qputenv("TRALVI_SETTINGS_ROOT", cartella.filePath(QStringLiteral("impostazioni")).toUtf8());
    const QString programma = QStringLiteral(LACUNETTO_FOLDER);
    setLanguageFolder(programma);
    LacunettoApp app(ProgramApp::Services::running(programma));
    if (!app.avvia({}, false))
        return 1;
    auto &avvio = app.window<FormAvvio>();
    avvio.show();
    if (!QTest::qWaitForWindowExposed(avvio.widget()))
        return 1;
    // Measured from the process start once the name window is exposed.
    const double nome = misure::millisecondiDallAvvio();

    QElapsedTimer t;
    t.start();
    avvio.StartExercise();
    auto &f = app.window<FormLacunetto>();
    if (!QTest::qWaitForWindowExposed(f.widget()))
        return 1;
    const double esercizio = millisecondi(t);

    const QString testo = cartella.filePath(QStringLiteral("lungo.txt"));
    QFile file(testo);
    // The long text is written into the temporary directory, and the run fails with 1 if it cannot
    // be written.
    if (!file.open(QIODevice::WriteOnly) || file.write(testoLungo()) < 0)
        return 1;
    file.close();
    // Every file dialog answers at once with the long text's path, so "mnuApri" opens it without
    // waiting for a choice.
    setFileDialogResponder([testo](const FileDialogRequest &) { return testo; });
    t.restart();
    voce(f, "mnuApri");
    QCoreApplication::processEvents();
    const double apertura = millisecondi(t);
    // Resident memory is read right after the opening, with the long text loaded.
    const double memoria = misure::residenteMB();

    voce(f, "mnunolista");
    // Both lists of times are kept: one without the list, then one with it, after the mode change
    // from the menu.
    const std::vector<double> senzaLista = rispondi(f);
    voce(f, "mnuModtesto");
    const std::vector<double> conLista = rispondi(f);

    // Every window built: the worksheet of the long text, then the about window.
    t.restart();
    voce(f, "mnuStampa");
    auto &scheda = app.window<FormStampa>();
    if (!QTest::qWaitForWindowExposed(scheda.widget()))
        return 1;
    const double aperturaScheda = millisecondi(t);
    auto &info = app.window<FormInfo>();
    info.show();
    if (!QTest::qWaitForWindowExposed(info.widget()))
        return 1;
    const double memoriaTutte = misure::residenteMB();
    // The memory with every window built is read first, and only then is the about window
    // unloaded.
    info.unload();

    std::printf("platform %s, screen %dx%d, %s\n", qPrintable(QGuiApplication::platformName()),
                f.widget()->width(), f.widget()->height(), misure::carico().constData());
    misure::Obiettivi obiettivi;
    // Time targets are in milliseconds and memory targets in MB. The exit code comes from esito()
    // once every target has been checked.
    obiettivi.massimo("process start to the name window on screen", nome, 300);
    obiettivi.massimo("Avvio to the exercise window on screen", esercizio, 300);
    obiettivi.massimo(qPrintable(QStringLiteral("the long text (%1 characters, %2 holes) opened")
                                     .arg(f.esercizio().BaseTextLength())
                                     .arg(f.esercizio().HoleCount())),
                      apertura, 100);
    obiettivi.massimo("resident memory with the long text open", memoria, 80, "MB");
    obiettivi.massimo("the worksheet of the long text on screen", aperturaScheda, 300);
    obiettivi.massimo("resident memory with every window built", memoriaTutte, 80, "MB");
    stampa(obiettivi, "typed without the list", senzaLista);
    stampa(obiettivi, "typed with the list", conLista);
    // The responder is cleared so that no later dialog gets the long text's path.
    setFileDialogResponder(nullptr);
    return obiettivi.esito();
}
