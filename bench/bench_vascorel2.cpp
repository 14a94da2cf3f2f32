// Vascorel2, timed: from the process start to the splash on screen, an archive change in the
// settings window with its twenty previews, of the shipped pictures and of a teacher's twenty
// 12-M photos (archive 1, made by the run), a new sequence of the five-picture game (ten
// pictures read) and its display's end, and the resident memory with each window open. A
// timed run with targets (on the worst of each), e.g.
//   build/release/bench/bench_vascorel2                  (offscreen)
//   xvfb-run -a -s '-screen 0 1920x1080x24' build/release/bench/bench_vascorel2
#include "misure.h"

#include "memory/ui/formavvio.h"
#include "memory/ui/formconfigurazione.h"
#include "memory/ui/formmenu.h"
#include "memory/ui/formsequenza.h"
#include "memory/ui/vascorel2app.h"

#include "fonts.h"
#include "forms/appstyle.h"
#include "forms/formwidget.h"
#include "qttranslations.h"
#include "vbtimer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace vascorel2;

namespace {

struct Tempi
{
    double somma = 0;
    double massimo = 0;
    int volte = 0;

    void aggiungi(double ms)
    {
        somma += ms;
        massimo = std::max(massimo, ms);
        ++volte;
    }
};

// One run of `passo`, until its window is painted, in milliseconds.
double cronometra(QWidget *finestra, const std::function<void()> &passo)
{
    QElapsedTimer orologio;
    orologio.start();
    passo();
    finestra->repaint();
    return static_cast<double>(orologio.nsecsElapsed()) / 1e6;
}

// The program's folder in `cartella`, linked, but for archive 1, left empty for scriviFoto().
// False when it cannot be made.
bool cartellaCollegata(const QString &cartella)
{
    const QDir programma(QStringLiteral(VASCOREL2_FOLDER));
    const QDir qui(cartella);
    for (const QString &nome : programma.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (nome != QLatin1String("archiviimmagini") &&
            !QFile::link(programma.filePath(nome), qui.filePath(nome)))
            return false;
    }
    const QString archivi = QStringLiteral("archiviimmagini/");
    if (!qui.mkpath(archivi + QStringLiteral("1")))
        return false;
    for (int a = 2; a <= 10; ++a) {
        const QString archivio = archivi + QString::number(a);
        if (!QFile::link(programma.filePath(archivio), qui.filePath(archivio)))
            return false;
    }
    return true;
}

// A teacher's twenty photos of 4032 x 3024 in archive 1 of `cartella`; false when one cannot be
// written.
bool scriviFoto(const QString &cartella)
{
    // Detail in every block, as a photo has: 4.5 MB each, decoded as slowly as one.
    QImage foto(4032, 3024, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(foto.scanLine(y));
        for (int x = 0; x < foto.width(); ++x)
            riga[x] = qRgb((x * y) & 0xff, (x + 3 * y) & 0xff, (x ^ y) & 0xff);
    }
    for (int k = 1; k <= 20; ++k) {
        if (!foto.save(QStringLiteral("%1/archiviimmagini/1/%2.jpg").arg(cartella).arg(k), "JPG",
                       75))
            return false;
    }
    return true;
}

void stampa(misure::Obiettivi &obiettivi, const char *cosa, const Tempi &t, int obiettivo)
{
    std::printf("%s: mean %.1f ms over %d\n", cosa, t.somma / t.volte, t.volte);
    obiettivi.massimo(qPrintable(QStringLiteral("%1, worst").arg(QLatin1String(cosa))), t.massimo,
                      obiettivo);
}

} // namespace

int main(int argc, char *argv[])
{
    // The settings this run writes go to a folder of its own.
    QTemporaryDir radice;
    qputenv("TRALVI_SETTINGS_ROOT", radice.path().toUtf8());
    prepareFonts(); // as the program does on its first line
    QApplication application(argc, argv);
    installFontSubstitutions();
    installApplicationStyle();
    useQtTranslations(QString());
    QTemporaryDir cartella;
    if (!cartellaCollegata(cartella.path()))
        return 1;
    vascorel2::Vascorel2App app(ProgramApp::Services::running(cartella.path()));
    if (!vascorel2::avvia(app, false))
        return 1;
    auto &avvio = app.window<vascorel2::FormAvvio>();
    avvio.show();
    if (!QTest::qWaitForWindowExposed(avvio.widget()))
        return 1;
    avvio.widget()->repaint();
    const double splash = misure::millisecondiDallAvvio();
    if (!scriviFoto(cartella.path()))
        return 1;

    avvio.Command1_Click();
    app.window<vascorel2::FormMenu>().Command1_Click();
    auto &configurazione = app.window<vascorel2::FormConfigurazione>();
    if (!QTest::qWaitForWindowExposed(configurazione.widget()))
        return 1;
    auto *archivio =
        qobject_cast<QScrollBar *>(configurazione.widget()->control(QStringLiteral("HScroll6")));
    // Up the bar and back over the shipped archives, 2 to 10, one at a time: every change reads
    // twenty pictures; and now and then archive 1, the photos.
    Tempi cambio;
    Tempi foto;
    for (int i = 0; i < 36; ++i) {
        const int v = 2 + (i + 1) % 16;
        cambio.aggiungi(cronometra(configurazione.widget(),
                                   [archivio, v] { archivio->setValue(v > 10 ? 20 - v : v); }));
        if (i % 6 == 5)
            foto.aggiungi(
                cronometra(configurazione.widget(), [archivio] { archivio->setValue(1); }));
    }
    archivio->setValue(2);
    const double memoriaConfigurazione = misure::residenteMB();
    configurazione.unload();

    auto &gioco = app.window<vascorel2::Form5>();
    gioco.show();
    if (!QTest::qWaitForWindowExposed(gioco.widget()))
        return 1;
    auto *timer = qobject_cast<VbTimer *>(gioco.widget()->control(QStringLiteral("Timer1")));
    Tempi genera;
    Tempi tick;
    for (int i = 0; i < 30; ++i) {
        genera.aggiungi(cronometra(gioco.widget(), [&gioco] { gioco.GeneraEsercizio(); }));
        tick.aggiungi(cronometra(gioco.widget(), [timer] { Q_EMIT timer->timeout(); }));
    }
    const double memoriaGioco = misure::residenteMB();

    std::printf("platform %s, screen %dx%d, %s\n", qPrintable(QGuiApplication::platformName()),
                gioco.widget()->screen()->size().width(), gioco.widget()->screen()->size().height(),
                misure::carico().constData());
    misure::Obiettivi obiettivi;
    obiettivi.massimo("process start to splash on screen", splash, 300);
    stampa(obiettivi, "archive change with its twenty previews", cambio, 50);
    stampa(obiettivi, "archive change to twenty 12-M photos", foto, 1500);
    obiettivi.massimo("resident memory with the settings window open", memoriaConfigurazione, 80,
                      "MB");
    stampa(obiettivi, "new five-picture sequence (ten pictures read)", genera, 40);
    stampa(obiettivi, "display end showing five choices", tick, 16);
    obiettivi.massimo("resident memory with the five-picture sequence open", memoriaGioco, 80,
                      "MB");
    return obiettivi.esito();
}
