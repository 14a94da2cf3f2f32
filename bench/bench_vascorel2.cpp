// Vascorel2, timed: from the process start to the splash on screen; an archive change in the
// settings window with its twenty previews, of the shipped pictures and of a teacher's twenty
// photos made by the run (12-M JPEGs in archive 1, 12-M PNGs named .jpg in archive 2), each from
// the change to every preview drawn; the first display of the five-picture sequence game on the
// photos, from the menu's click to its pictures drawn; a new sequence and its display's end;
// and the memory. The photos are timed twice in the same run: read side by side on every core,
// as the program reads them, and one picture at a time. A timed run with targets, e.g.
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
#include "forms/pictureloader.h"
#include "qttranslations.h"
#include "vbtimer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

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

// One run of `passo`, until its window is painted with every picture it reads, in
// milliseconds.
double cronometra(QWidget *finestra, const std::function<void()> &passo)
{
    QElapsedTimer orologio;
    orologio.start();
    passo();
    // Pictures never read miss every target.
    auto *immagini = finestra->findChild<PictureLoader *>();
    if (immagini && !QTest::qWaitFor([immagini] { return immagini->idle(); }, 600000))
        return std::numeric_limits<double>::infinity();
    finestra->repaint();
    return static_cast<double>(orologio.nsecsElapsed()) / 1e6;
}

// The program's folder in `cartella`, linked, but for archives 1 and 2, left empty for
// scriviFoto(). False when it cannot be made.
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
    for (int a = 1; a <= 10; ++a) {
        const QString archivio = archivi + QString::number(a);
        if (a <= 2 ? !qui.mkpath(archivio)
                   : !QFile::link(programma.filePath(archivio), qui.filePath(archivio)))
            return false;
    }
    return true;
}

// A teacher's twenty photos in archive `archivio` of `cartella`, in `formato` (all named .jpg,
// as a teacher may name a PNG); false when one cannot be written.
bool scriviFoto(const QString &cartella, int archivio, QSize misura, const char *formato)
{
    // Detail in every block, as a photo has: decoded as slowly as one.
    QImage foto(misura, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(foto.scanLine(y));
        for (int x = 0; x < foto.width(); ++x)
            riga[x] = qRgb((x * y) & 0xff, (x + 3 * y) & 0xff, (x ^ y) & 0xff);
    }
    const QString primo = QStringLiteral("%1/archiviimmagini/%2/1.jpg").arg(cartella).arg(archivio);
    if (!foto.save(primo, formato, 75))
        return false;
    for (int k = 2; k <= 20; ++k) {
        if (!QFile::copy(
                primo,
                QStringLiteral("%1/archiviimmagini/%2/%3.jpg").arg(cartella).arg(archivio).arg(k)))
            return false;
    }
    return true;
}

// Pictures read side by side on every core, as the programs read them, or one at a time.
void unaAllaVolta(bool si)
{
    QThreadPool::globalInstance()->setMaxThreadCount(si ? 1 : QThread::idealThreadCount());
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
    if (!scriviFoto(cartella.path(), 1, {4032, 3024}, "JPG") ||
        !scriviFoto(cartella.path(), 2, {4000, 3000}, "PNG"))
        return 1;

    avvio.Command1_Click();
    app.window<vascorel2::FormMenu>().Command1_Click();
    auto &configurazione = app.window<vascorel2::FormConfigurazione>();
    if (!QTest::qWaitForWindowExposed(configurazione.widget()))
        return 1;
    auto *archivio =
        qobject_cast<QScrollBar *>(configurazione.widget()->control(QStringLiteral("HScroll6")));
    // Up the bar and back over the shipped archives, 3 to 10, one at a time: every change reads
    // twenty pictures; and now and then archive 1 or 2, the photos, side by side or one at a
    // time. The peak memory of each way, from the shipped pictures' window.
    Tempi cambio;
    Tempi foto[2][2];     // [one at a time][PNG]
    double picco[2] = {}; // [one at a time]
    archivio->setValue(3);
    const double residente = misure::residenteMB();
    for (int i = 0; i < 32; ++i) {
        const int v = 3 + (i + 1) % 14;
        cambio.aggiungi(cronometra(configurazione.widget(),
                                   [archivio, v] { archivio->setValue(v > 10 ? 20 - v : v); }));
        if (i % 4 != 3)
            continue;
        const bool uno = i % 8 == 3;
        for (const bool png : {false, true}) {
            unaAllaVolta(uno);
            misure::azzeraPicco();
            foto[uno][png].aggiungi(cronometra(
                configurazione.widget(), [archivio, png] { archivio->setValue(png ? 2 : 1); }));
            picco[uno] = std::max(picco[uno], misure::piccoMB());
            archivio->setValue(3);
            unaAllaVolta(false);
        }
    }
    archivio->setValue(3);
    const double memoriaConfigurazione = misure::residenteMB();
    configurazione.unload();

    // The five-picture sequence on the photos: from the menu's click to its first display drawn,
    // its time running, and back to the menu.
    app.stato.ArchiveNumber = 1;
    app.stato.DisplaySpeed = 20;
    Tempi primaVisione[2]; // [one at a time]
    for (int i = 0; i < 10; ++i) {
        const bool uno = i % 2 == 1;
        unaAllaVolta(uno);
        auto &menu = app.window<vascorel2::FormMenu>();
        menu.show();
        auto &gioco = app.window<vascorel2::Form5>();
        QElapsedTimer orologio;
        orologio.start();
        qobject_cast<QPushButton *>(menu.widget()->control(QStringLiteral("Command7")))->click();
        auto *timer = qobject_cast<VbTimer *>(gioco.widget()->control(QStringLiteral("Timer1")));
        if (!QTest::qWaitFor([timer] { return timer->enabled(); }, 600000))
            return 1;
        primaVisione[uno].aggiungi(static_cast<double>(orologio.nsecsElapsed()) / 1e6);
        gioco.unload();
        unaAllaVolta(false);
    }

    app.stato.ArchiveNumber = 3;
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

    const int nuclei = QThread::idealThreadCount();
    std::printf("platform %s, screen %dx%d, %d cores, %s\n",
                qPrintable(QGuiApplication::platformName()),
                gioco.widget()->screen()->size().width(), gioco.widget()->screen()->size().height(),
                nuclei, misure::carico().constData());
    misure::Obiettivi obiettivi;
    obiettivi.massimo("process start to splash on screen", splash, 300);
    stampa(obiettivi, "archive change with its twenty previews", cambio, 50);
    const char *formati[2] = {"12-M JPEG photos", "12-M PNG photos"};
    for (const bool png : {false, true}) {
        const double insieme = foto[0][png].somma / foto[0][png].volte;
        const double unoAllaVolta = foto[1][png].somma / foto[1][png].volte;
        std::printf("archive change to twenty %s: one at a time, mean %.1f ms over %d\n",
                    formati[png], unoAllaVolta, foto[1][png].volte);
        stampa(obiettivi,
               qPrintable(QStringLiteral("archive change to twenty %1, side by side")
                              .arg(QLatin1String(formati[png]))),
               foto[0][png], png ? 3000 : 1500);
        if (!png) {
            // On a machine of several cores, side by side takes a third of one at a time.
            obiettivi.massimo("  side by side against one at a time (a third on 3 cores or more)",
                              insieme / unoAllaVolta, nuclei >= 3 ? 1.0 / 3 : 1, "");
        }
    }
    // One decode's memory at a time is what reading one at a time adds to the window's own.
    const double unaDecodifica = picco[1] - residente;
    std::printf("peak memory reading the photos: one at a time %.1f MB, side by side %.1f MB "
                "(the window alone %.1f MB)\n",
                picco[1], picco[0], residente);
    obiettivi.massimo("peak memory side by side, less one at a time, in decodes of one at a time",
                      (picco[0] - picco[1]) / std::max(unaDecodifica, 1.0), nuclei, "");
    obiettivi.massimo("resident memory with the settings window open", memoriaConfigurazione, 80,
                      "MB");
    std::printf("first display of five photos, one at a time: mean %.1f ms over %d\n",
                primaVisione[1].somma / primaVisione[1].volte, primaVisione[1].volte);
    stampa(obiettivi, "first display of five photos, side by side, from the click to drawn",
           primaVisione[0], 800);
    stampa(obiettivi, "new five-picture sequence (ten pictures read)", genera, 40);
    stampa(obiettivi, "display end showing five choices", tick, 16);
    obiettivi.massimo("resident memory with the five-picture sequence open", memoriaGioco, 80,
                      "MB");
    return obiettivi.esito();
}
