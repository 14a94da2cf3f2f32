/*
 * Plays the maze windows through a real event loop. Before every test, init builds a fresh
 * TrivantiApp. apri then sets the level, input mode and scanning speed in its state and shows the
 * level's window. Each test sends keys to the focused widget and steps the window's Timer1 by
 * emitting its timeout. It reads the result back from the engine's counters, the maze picture's
 * pixels and the status bar panels. Every wait the window asks for becomes a 1 ms pause that
 * records the requested seconds in m_attese and can run the one-shot m_duranteLAttesa hook first;
 * cleanup unloads every form so nothing carries into the next test.
 */
#include "maze/core/livelli.h"
#include "maze/tests/stradaprova.h"
#include "maze/ui/formfinale.h"
#include "maze/ui/frmlab0.h"
#include "maze/ui/frmlab1.h"
#include "maze/ui/frmlab3.h"
#include "maze/ui/mostralabirinto.h"
#include "maze/ui/trivantiapp.h"
#include "printpreview/ui/frmstampa.h"
#include "programenvironment.h"

#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/picturebox.h"
#include "forms/statusbar.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "pause.h"
#include "randomsource.h"
#include "sound.h"
#include "twips.h"
#include "vbcolor.h"
#include "vbtimer.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

using namespace trivanti;

// The maze windows played for real under the offscreen platform: keys go to the widget with
// the focus, as a keyboard or a switch would send them; the scanning and running timers tick
// once for real and are then stepped by hand.
class TestFrmLabIngresso : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void frecceAllaPartenza_data();
    void frecceAllaPartenza();
    void tastoTenutoPremutoFaUnPassoSolo();
    void scansioneManualeFinoAllArrivo();
    void scansioneAutomaticaFinoAllArrivo();
    void velocitaZeroNonBloccaLaScansione();
    void scansioneNonIntaccaIMuri_data();
    void scansioneNonIntaccaIMuri();
    void corsaFinoAllaRipartenzaEPoiAllArrivo();
    void pausaFermaLaCorsa();
    void nessunTickDietroLaFinestraDiStampa_data();
    void nessunTickDietroLaFinestraDiStampa();

private:
    frmLab &apri(int livello, int modalita, int velocita = 2);
    VbTimer *timer(const frmLab &f) const;
    // The sides from the first cell to the goal and out through it.
    std::vector<int> strada(const frmLab &f) const;
    static int latoIngresso(const frmLab &f);
    // A key pressed and released on the widget that has the focus.
    void premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    // One tick of a running timer.
    void tick(frmLab &f);
    QColor pixel(const frmLab &f, double x, double y) const;
    QString pannello(const frmLab &f, int n) const;

    // Holds the settings root exported in initTestCase, so the app's settings live in a directory
    // removed with the test object.
    QTemporaryDir m_impostazioni;
    std::unique_ptr<TrivantiApp> m_app;
    // The seconds of every wait the maze window requested, in order; init clears it, and tests
    // compare it whole.
    QList<double> m_attese;
    // Runs inside the window's next wait.
    std::function<void()> m_duranteLAttesa;
};

namespace {

// The arrow key for a side: 0 up, 1 right, 2 down, 3 left.
Qt::Key freccia(int lato)
{
    // Indexed by the same side numbering as latoIngresso and stradaVersoArrivo, so a side from the
    // route maps straight to its key.
    static constexpr Qt::Key frecce[4] = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};
    return frecce[lato];
}

} // namespace

// The settings root is set once, before any TrivantiApp exists. The quit handler is replaced by
// one that does nothing, so unloading forms in cleanup has no quit handling to run.
void TestFrmLabIngresso::initTestCase()
{
    QVERIFY(m_impostazioni.isValid());
    qputenv("TRALVI_SETTINGS_ROOT", m_impostazioni.path().toUtf8());
    setLanguageFolder(QStringLiteral(TRALVI_PROGRAM_FOLDER "/lngtrivanti"));
    FormManager::setQuitHandler([] {});
}

void TestFrmLabIngresso::init()
{
    // Each test gets a new app whose random source is a ClockRandom seeded with 5. The final
    // form's waits are cut to 1 ms, so reaching it never stalls a test.
    m_app = std::make_unique<TrivantiApp>(
        testServices(std::make_unique<ClockRandom>(5u), QStringLiteral(TRALVI_PROGRAM_FOLDER)));
    m_app->stato.NomeGiocatore = QStringLiteral("Lucia");
    m_app->window<FormFinale>().impostaAttesa(
        [](double, const QObject *guardia) { return Pause(0.001, guardia); });
    m_attese.clear();
}

void TestFrmLabIngresso::cleanup()
{
    // Forms are unloaded before the app they belong to is reset. The hook is cleared so one left
    // by a failed test cannot fire in the next.
    for (Form *f : FormManager::loadedForms())
        f->unload();
    m_app.reset();
    m_duranteLAttesa = nullptr;
    // Delivers pending deferred deletions now, so widgets released by unload are gone before the
    // next init builds new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmLab &TestFrmLabIngresso::apri(int livello, int modalita, int velocita)
{
    Trivanti &stato = m_app->stato;
    stato.Livello = livello;
    stato.ModalitaInput = modalita;
    stato.VelocitaScansione = velocita;
    // Levels with no grid of their own leave the previous rows and columns in the state untouched.
    if (const auto g = grigliaDelLivello(livello)) {
        stato.RigheGriglia = g->righe;
        stato.ColonneGriglia = g->colonne;
    }
    frmLab *f = &finestraLabirinto(*m_app, livello);
    // The three-second waits pass at once; each is noted.
    f->impostaAttesa([this](double secondi, const QObject *guardia) {
        m_attese.append(secondi);
        if (m_duranteLAttesa)
            std::exchange(m_duranteLAttesa, nullptr)();
        return Pause(0.001, guardia);
    });
    f->show();
    // A window that never activates only warns; the focus checks and key presses that follow then
    // fail with a clearer message.
    if (!QTest::qWaitForWindowActive(f->widget(), windowtesting::kPatienceMs))
        qWarning("the maze window did not become active");
    return *f;
}

VbTimer *TestFrmLabIngresso::timer(const frmLab &f) const
{
    return qobject_cast<VbTimer *>(f.widget()->control(QStringLiteral("Timer1")));
}

// Works out which way the first move goes from where the start lies outside the grid. Row 0 is
// above, so the move is down (2); row Righe()+1 is below, so the move is up (0). Otherwise column
// 0 gives right (1), and anything else gives left (3). For example, a start at row 0 gives 2, and
// freccia(2) is Key_Down.
int TestFrmLabIngresso::latoIngresso(const frmLab &f)
{
    const PartenzaArrivo &pa = f.motore().partenzaArrivo;
    const Labirinto &lab = f.motore().labirinto;
    if (pa.RigaIniziale == 0)
        return 2;
    if (pa.RigaIniziale == lab.Righe() + 1)
        return 0;
    return pa.ColonnaIniziale == 0 ? 1 : 3;
}

std::vector<int> TestFrmLabIngresso::strada(const frmLab &f) const
{
    // Appending latoArrivo adds the step out through the exit. Replaying every side plus the entry
    // step therefore ends with percorso.Arrivato set.
    std::vector<int> lati = stradaVersoArrivo(f.motore().labirinto, f.motore().partenzaArrivo);
    lati.push_back(f.motore().partenzaArrivo.latoArrivo);
    return lati;
}

void TestFrmLabIngresso::premi(Qt::Key tasto, Qt::KeyboardModifiers modificatori)
{
    // Keys go to whatever widget has the focus, so a test also fails if the window moved the focus
    // somewhere unexpected.
    QWidget *fuoco = QApplication::focusWidget();
    QVERIFY2(fuoco, "no widget has the focus");
    QTest::keyClick(fuoco, tasto, modificatori);
}

// Emitting timeout runs the window's tick handler at once, without waiting for the interval.
// QVERIFY2 returns only from this helper, but the failure is still recorded for the test.
void TestFrmLabIngresso::tick(frmLab &f)
{
    VbTimer *t = timer(f);
    QVERIFY2(t->enabled(), "the timer is off");
    Q_EMIT t->timeout();
}

QColor TestFrmLabIngresso::pixel(const frmLab &f, double x, double y) const
{
    auto *pic = qobject_cast<PictureBox *>(f.widget()->control(QStringLiteral("pictureLabirinto")));
    // The coordinates are the maze's twips, rounded to the image's pixels the same way for both
    // axes.
    return pic->image().pixelColor(twips::toPixelsRounded(x), twips::toPixelsRounded(y));
}

QString TestFrmLabIngresso::pannello(const frmLab &f, int n) const
{
    return qobject_cast<StatusBar *>(f.widget()->control(QStringLiteral("StatusBar1")))
        ->panelText(n);
}

void TestFrmLabIngresso::frecceAllaPartenza_data()
{
    // Each row gives a key choice plus the Passi and Colpi expected after one press at the start.
    QTest::addColumn<QString>("tasto");
    QTest::addColumn<int>("passi");
    QTest::addColumn<int>("colpi");
    QTest::newRow("the arrow into the maze") << "freccia" << 1 << 0;
    QTest::newRow("Shift and the arrow") << "shift" << 1 << 0;
    QTest::newRow("Ctrl and the arrow") << "ctrl" << 1 << 0;
    QTest::newRow("the keypad digit") << "tastierino" << 1 << 0;
    QTest::newRow("the opposite arrow hits") << "opposta" << 0 << 1;
    QTest::newRow("Enter does nothing") << "invio" << 0 << 0;
    QTest::newRow("Space does nothing") << "spazio" << 0 << 0;
}

void TestFrmLabIngresso::frecceAllaPartenza()
{
    QFETCH(QString, tasto);
    QFETCH(int, passi);
    QFETCH(int, colpi);
    frmLab &f = apri(2, 0);
    // Input mode 0 keeps the timer off, so only the key can move anything.
    QVERIFY(!timer(f)->enabled());
    const int lato = latoIngresso(f);
    // Keypad digits in side order: 8 up, 6 right, 2 down, 4 left.
    static constexpr Qt::Key tastierino[4] = {Qt::Key_8, Qt::Key_6, Qt::Key_2, Qt::Key_4};
    if (tasto == QLatin1String("freccia"))
        premi(freccia(lato));
    else if (tasto == QLatin1String("shift"))
        premi(freccia(lato), Qt::ShiftModifier);
    else if (tasto == QLatin1String("ctrl"))
        premi(freccia(lato), Qt::ControlModifier);
    else if (tasto == QLatin1String("tastierino"))
        premi(tastierino[lato], Qt::KeypadModifier);
    else if (tasto == QLatin1String("opposta"))
        premi(freccia(lato ^ 2));
    else if (tasto == QLatin1String("invio"))
        premi(Qt::Key_Return);
    else
        premi(Qt::Key_Space);
    QCOMPARE(f.motore().Passi, passi);
    QCOMPARE(f.motore().Colpi, colpi);
    // A step leaves the start, so AllaPartenza is expected true exactly when no step was taken.
    QCOMPARE(f.motore().percorso.AllaPartenza, passi == 0);
    // The panel text differs in more than the count between the hit and no-hit cases, so the two
    // strings are compared whole.
    QCOMPARE(pannello(f, 3), colpi ? QStringLiteral("Boing 1") : QStringLiteral("boing 0"));
}

void TestFrmLabIngresso::tastoTenutoPremutoFaUnPassoSolo()
{
    frmLab &f = apri(2, 0);
    QWidget *fuoco = QApplication::focusWidget();
    QVERIFY(fuoco);
    const Qt::Key tasto = freccia(latoIngresso(f));
    // Held down: the keyboard repeats press and release; only the last release is real.
    QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier);
    QApplication::sendEvent(fuoco, &premuto);
    // Each repeated event carries autorepeat set to true. Four press-and-release pairs simulate a
    // key held through several repeats.
    for (int i = 0; i < 4; ++i) {
        QKeyEvent lasciato(QEvent::KeyRelease, tasto, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(fuoco, &lasciato);
        QKeyEvent ripetuto(QEvent::KeyPress, tasto, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(fuoco, &ripetuto);
    }
    QCOMPARE(f.motore().Passi, 0); // nothing happens while the key is down
    // The final release is not an autorepeat, and it alone may produce the single step.
    QKeyEvent lasciato(QEvent::KeyRelease, tasto, Qt::NoModifier);
    QApplication::sendEvent(fuoco, &lasciato);
    QCOMPARE(f.motore().Passi, 1);
    QCOMPARE(f.motore().Colpi, 0);
}

void TestFrmLabIngresso::scansioneManualeFinoAllArrivo()
{
    frmLab &f = apri(9, 1);
    // Level 9 opens the frmLab3 window.
    QCOMPARE(f.name(), QStringLiteral("frmLab3"));
    QWidget *manuale =
        qobject_cast<QWidget *>(f.widget()->control(QStringLiteral("PictureScansioneManuale")));
    QVERIFY(manuale->isVisible());
    // In manual scanning, Space and Enter go to this picture, so it must hold the focus.
    QCOMPARE(QApplication::focusWidget(), manuale);
    QVERIFY(timer(f)->isRunning());
    QCOMPARE(timer(f)->interval(), 100);
    const Percorso &p = f.motore().percorso;
    const QColor luce = vb::toQColor(static_cast<long long>(m_app->stato.ColoreScansione));
    // The left stub shows at the start point; Space turns it up.
    const auto punto = [&](int direzione) {
        const Percorso::Punto fine = f.ingresso().rotazione.fineStub(direzione);
        return std::pair{(p.PuntoAttualeX + 3.0 * fine.x) / 4,
                         (p.PuntoAttualeY + 3.0 * fine.y) / 4};
    };
    QCOMPARE(pixel(f, punto(0).first, punto(0).second), luce);
    premi(Qt::Key_Space);
    QCOMPARE(f.ingresso().DirezioneScansione, 1);
    QCOMPARE(pixel(f, punto(1).first, punto(1).second), luce);
    // The previous stub must lose the highlight, not just gain a second one.
    QVERIFY(pixel(f, punto(0).first, punto(0).second) != luce);

    const std::vector<int> lati = strada(f);
    int lato = latoIngresso(f);
    // The loop runs lati.size() + 1 times. The first pass makes the entry move with the side from
    // latoIngresso, and each later pass uses the next side of the route.
    for (size_t i = 0; i <= lati.size(); ++i) {
        // Space until the side's direction (0 left, 1 up, 2 right, 3 down), then Enter.
        const int direzione = (lato + 1) % 4;
        for (int giri = 0; f.ingresso().DirezioneScansione != direzione; ++giri) {
            // Four Spaces cover the whole cycle, so a fifth means the scan never reaches the
            // wanted direction.
            QVERIFY(giri < 4);
            premi(Qt::Key_Space);
        }
        premi(Qt::Key_Return);
        if (i < lati.size())
            lato = lati[i];
    }
    QVERIFY(p.Arrivato);
    // One step for each side of the route plus the entry step.
    QCOMPARE(f.motore().Passi, static_cast<int>(lati.size()) + 1);
    QCOMPARE(f.motore().Colpi, 0);
    // The next-maze button waits with the focus; the timer rests.
    auto *avanti =
        qobject_cast<CommandButton *>(f.widget()->control(QStringLiteral("BottoneAvanti")));
    QVERIFY(avanti->isVisible());
    QCOMPARE(QApplication::focusWidget(), avanti);
    QVERIFY(!timer(f)->enabled());
    // Either switch starts the next maze with the timer back on.
    premi(Qt::Key_Return);
    // Enter on the focused button starts the next maze. The counters reset, the timer comes back
    // on, and Risolti counts the solved maze.
    QVERIFY(!avanti->isVisible());
    QCOMPARE(f.motore().Passi, 0);
    QVERIFY(p.AllaPartenza);
    QVERIFY(timer(f)->enabled());
    QCOMPARE(f.motore().Risolti, 1);
}

void TestFrmLabIngresso::scansioneAutomaticaFinoAllArrivo()
{
    frmLab &f = apri(3, 2);
    // Level 3 in mode 2 opens frmLab0 with automatic scanning.
    QCOMPARE(f.name(), QStringLiteral("frmLab0"));
    QWidget *automatica =
        qobject_cast<QWidget *>(f.widget()->control(QStringLiteral("PictureScansioneAutomatica")));
    QVERIFY(automatica->isVisible());
    QCOMPARE(QApplication::focusWidget(), automatica);
    VbTimer *t = timer(f);
    QVERIFY(t->isRunning());
    QCOMPARE(t->interval(), 500); // VelocitaScansione 2 quarter seconds
    // One real tick: the highlight turns from left to up.
    QSignalSpy ticks(t, &VbTimer::timeout);
    // Waits up to two seconds for one real timeout, proving the timer actually runs at its
    // interval.
    QVERIFY(ticks.wait(2000));
    QCOMPARE(f.ingresso().DirezioneScansione, 1);
    // From here on the clock is the test's.
    t->setInterval(3600 * 1000);

    const std::vector<int> lati = strada(f);
    int lato = latoIngresso(f);
    // Counts the Spaces that confirm a direction; Passi must equal it at the end.
    int spazi = 0;
    for (size_t i = 0; i <= lati.size(); ++i) {
        const int direzione = (lato + 1) % 4;
        for (int giri = 0; f.ingresso().DirezioneScansione != direzione; ++giri) {
            QVERIFY(giri < 4);
            tick(f);
        }
        QCOMPARE(QApplication::focusWidget(), automatica);
        premi(Qt::Key_Space);
        ++spazi;
        if (i < lati.size())
            lato = lati[i];
        // Enter and the arrows do nothing in this mode.
        if (i == 0) {
            premi(Qt::Key_Return);
            premi(freccia(lato));
        }
    }
    const Percorso &p = f.motore().percorso;
    QVERIFY(p.Arrivato);
    QCOMPARE(f.motore().Passi, spazi);
    QCOMPARE(f.motore().Colpi, 0);
    // Reaching the goal stops the scanning timer until the next maze starts.
    QVERIFY(!t->enabled());
    premi(Qt::Key_Space); // on the next-maze button
    QVERIFY(t->enabled());
    QVERIFY(p.AllaPartenza);
    QCOMPARE(f.motore().Risolti, 1);
}

void TestFrmLabIngresso::velocitaZeroNonBloccaLaScansione()
{
    // A speed of 0 (a damaged setting) still scans, at the fastest pace offered.
    frmLab &f = apri(10, 2, 0);
    QCOMPARE(timer(f)->interval(), 500);
    QVERIFY(timer(f)->isRunning());
}

void TestFrmLabIngresso::scansioneNonIntaccaIMuri_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("modalita");
    QTest::addColumn<int>("spessore");
    // Sixteen rows: two levels, two scanning modes and four width settings.
    for (int livello : {3, 9}) {
        for (int modalita : {1, 2}) {
            // Thin path and walls, thick both, thick path on thin walls, thin path on thick.
            for (int spessore : {0, 2, 3, 5})
                QTest::addRow("level %d, %s scanning, widths %d", livello + 1,
                              modalita == 1 ? "manual" : "automatic", spessore)
                    << livello << modalita << spessore;
        }
    }
}

void TestFrmLabIngresso::scansioneNonIntaccaIMuri()
{
    QFETCH(int, livello);
    QFETCH(int, modalita);
    QFETCH(int, spessore);
    // Set before the window opens, so the maze is drawn with this width from the start.
    m_app->stato.Spessore = spessore;
    // A colour of its own, to find what the highlight leaves behind.
    m_app->stato.ColoreScansione = 0xFF00FF;
    frmLab &f = apri(livello, modalita);
    if (modalita == 2)
        timer(f)->setInterval(3600 * 1000);
    auto *pic = qobject_cast<PictureBox *>(f.widget()->control(QStringLiteral("pictureLabirinto")));
    const QRgb muro = vb::toQColor(static_cast<long long>(m_app->stato.ColoreMuri)).rgb();
    const QRgb luce = vb::toQColor(0xFF00FF).rgb();
    const auto pixelDi = [&](QRgb colore) {
        // Converting to RGB32 gives every pixel an opaque alpha, matching the opaque QRgb values
        // from vb::toQColor.
        const QImage im = pic->image().convertToFormat(QImage::Format_RGB32);
        QList<QPoint> punti;
        for (int y = 0; y < im.height(); ++y) {
            for (int x = 0; x < im.width(); ++x) {
                if (im.pixel(x, y) == colore)
                    punti.append({x, y});
            }
        }
        return punti;
    };
    const auto muri = [&] { return pixelDi(muro); };
    // The wall pixels before any scanning, listed row by row. The list order is therefore fixed,
    // and the end comparison checks each position.
    const QList<QPoint> prima = muri();
    // An empty list would make the final comparison pass trivially, so the wall colour must be
    // found at least once.
    QVERIFY(!prima.isEmpty());
    const auto gira = [&] {
        if (modalita == 1)
            premi(Qt::Key_Space);
        else
            tick(f);
    };
    // At every point of the way the highlight goes round all four directions, then steps.
    const std::vector<int> lati = strada(f);
    int lato = latoIngresso(f);
    for (size_t i = 0; i <= lati.size(); ++i) {
        // A full turn of four steps first, so each stub is drawn and erased once at every point
        // before the wanted direction is sought.
        for (int giro = 0; giro < 4; ++giro)
            gira();
        const int direzione = (lato + 1) % 4;
        for (int giri = 0; f.ingresso().DirezioneScansione != direzione; ++giri) {
            QVERIFY(giri < 4);
            gira();
        }
        // Saves a screenshot at the third point, named by level and width. The test fails if
        // saving fails.
        if (i == 2)
            QVERIFY(windowtesting::saveScreenshot(
                f.widget(), QStringLiteral("scanned-maze-%1-%2").arg(livello).arg(spessore)));
        // Manual mode confirms with Enter and automatic mode with Space, as in the two scanning
        // tests above.
        premi(modalita == 1 ? Qt::Key_Return : Qt::Key_Space);
        if (i < lati.size())
            lato = lati[i];
    }
    QVERIFY(f.motore().percorso.Arrivato);
    const QList<QPoint> dopo = muri();
    // The highlight left behind stays on the last point's cell.
    const Percorso &p = f.motore().percorso;
    const QPoint ultimo(twips::toPixelsRounded(p.PuntoAttualeX),
                        twips::toPixelsRounded(p.PuntoAttualeY));
    const int mezzaCasella = twips::toPixelsRounded(p.geometria.LatoCasella / 2.0);
    // Each highlight pixel still on screen must lie within half a cell plus one pixel of the last
    // point, on both axes.
    for (const QPoint &resto : pixelDi(luce))
        QVERIFY2(
            std::max(std::abs(resto.x() - ultimo.x()), std::abs(resto.y() - ultimo.y())) <=
                mezzaCasella + 1,
            qPrintable(QStringLiteral("highlight left at %1,%2").arg(resto.x()).arg(resto.y())));
    // The counts are compared first, so a lost or added wall pixel is reported as a number before
    // the full list comparison.
    QCOMPARE(dopo.size(), prima.size());
    QCOMPARE(dopo, prima);
}

void TestFrmLabIngresso::corsaFinoAllaRipartenzaEPoiAllArrivo()
{
    // Level 6 opens frmLab1 even with input mode 2, so the cast to frmLab1 holds here.
    auto &f = static_cast<frmLab1 &>(apri(6, 2)); // the running game ignores the input mode
    // Opening the running game asks for exactly one three-second wait.
    QCOMPARE(m_attese, QList<double>({3.0}));
    VbTimer *t = timer(f);
    QVERIFY(t->isRunning());
    QCOMPARE(t->interval(), 100);
    const Percorso &p = f.motore().percorso;
    // The first tick comes after 0.1 s and goes down into the first cell, half a cell.
    QSignalSpy ticks(t, &VbTimer::timeout);
    QVERIFY(ticks.wait(2000));
    QVERIFY(!p.AllaPartenza);
    QCOMPARE(p.RigaAttuale, 1);
    QCOMPARE(p.ColonnaAttuale, 1);
    // The first move covers half of LatoCasella, from the entrance point to the first cell's
    // centre.
    QCOMPARE(p.punto(1).y - p.punto(0).y, p.geometria.LatoCasella / 2);
    QCOMPARE(t->interval(), 1800);

    // The speed bar counts from the tick after the next.
    auto *velocita = qobject_cast<QScrollBar *>(f.widget()->control(QStringLiteral("HScroll1")));
    QCOMPARE(velocita->value(), 12);
    // Moving the bar leaves the current interval at 1800; only a later tick picks up the new
    // value.
    velocita->setValue(25);
    QCOMPARE(t->interval(), 1800);
    velocita->setValue(1);

    // Steer into the wall left of the first cell: each hit costs a sun; the sixth restarts
    // the maze from zero.
    for (int colpo = 1; colpo <= 6; ++colpo) {
        // After a hit the run is back at the start, so one tick carries it down into cell (1, 1)
        // again.
        if (p.AllaPartenza)
            tick(f); // in again, downwards
        QCOMPARE(p.ColonnaAttuale, 1);
        premi(Qt::Key_Left);
        bool spentoDurante = false;
        if (colpo == 6) {
            // On the sixth hit, the hook runs inside the restart wait. It records whether the
            // timer is off at that moment and presses Right, which sets the direction the run
            // restarts in.
            m_duranteLAttesa = [&] {
                spentoDurante = !t->enabled();
                premi(Qt::Key_Right);
            };
        }
        tick(f);
        // Slow enough now that the test's own ticks always come first.
        QCOMPARE(t->interval(), 2900);
        QCOMPARE(f.motore().Colpi, colpo);
        QVERIFY(p.AllaPartenza);
        if (colpo < 6) {
            // For example, the first hit leaves Vite at 4 and hides sun 4. Each further hit hides
            // the next lower sun.
            QCOMPARE(f.corsa().Vite, 5 - colpo);
            QVERIFY(!vbctl::visible(f.widget()->control(QStringLiteral("ImageSole"), 5 - colpo)));
        } else {
            QVERIFY(spentoDurante);
        }
    }
    // The restart asked for a second three-second wait, after the one at opening.
    QCOMPARE(m_attese, QList<double>({3.0, 3.0}));
    QCOMPARE(f.corsa().Vite, 5);
    // Panel 5 counts the restarts from zero.
    QCOMPARE(pannello(f, 5), QStringLiteral("Ripartito da zero 1 volte"));
    for (int i = 0; i < 5; ++i)
        QVERIFY(vbctl::visible(f.widget()->control(QStringLiteral("ImageSole"), i)));
    QVERIFY(t->enabled());
    QVERIFY(p.AllaPartenza);
    // The run restarts in the direction chosen during the wait.
    QCOMPARE(f.corsa().DirezioneCorsa, 1);
    // Points the run downward again, so the entry tick goes into the first cell before the route
    // is replayed.
    premi(Qt::Key_Down);

    // Now along the way out.
    for (int lato : strada(f)) {
        if (p.AllaPartenza)
            tick(f);
        // Steers with the route's side, then one tick makes the move. No hit may occur, so Colpi
        // stays at 6.
        premi(freccia(lato));
        tick(f);
    }
    QVERIFY(p.Arrivato);
    QCOMPARE(f.motore().Colpi, 6);
    auto *avanti =
        qobject_cast<CommandButton *>(f.widget()->control(QStringLiteral("BottoneAvanti")));
    QCOMPARE(QApplication::focusWidget(), avanti);
    QVERIFY(!t->enabled());
    QCOMPARE(f.motore().Risolti, 1);
}

void TestFrmLabIngresso::pausaFermaLaCorsa()
{
    // Level 5 opens frmLab1, as the cast expects.
    auto &f = static_cast<frmLab1 &>(apri(5, 0));
    VbTimer *t = timer(f);
    auto *pausa = qobject_cast<QAction *>(f.widget()->control(QStringLiteral("mnuPausa")));
    // The menu action pauses: the timer stops and the caption switches to the resume text.
    pausa->trigger();
    QVERIFY(!t->enabled());
    QCOMPARE(vbctl::caption(pausa), QStringLiteral("Ri&prendi"));
    premi(Qt::Key_Right); // steers while paused, moves nothing
    // The key still sets DirezioneCorsa while paused, but AllaPartenza shows the run did not leave
    // the start.
    QCOMPARE(f.corsa().DirezioneCorsa, 1);
    QVERIFY(f.motore().percorso.AllaPartenza);
    // Triggering again resumes the timer and restores the caption.
    pausa->trigger();
    QVERIFY(t->isRunning());
    QCOMPARE(vbctl::caption(pausa), QStringLiteral("&Pausa"));
}

void TestFrmLabIngresso::nessunTickDietroLaFinestraDiStampa_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<bool>("inPausa");
    // Covers the running game while it runs and while paused, plus automatic scanning at level 12.
    QTest::newRow("the running game") << 6 << false;
    QTest::newRow("the running game paused") << 6 << true;
    QTest::newRow("automatic scanning") << 12 << false;
}

void TestFrmLabIngresso::nessunTickDietroLaFinestraDiStampa()
{
    QFETCH(int, livello);
    QFETCH(bool, inPausa);
    frmLab &f = apri(livello, 2);
    VbTimer *t = timer(f);
    if (inPausa)
        qobject_cast<QAction *>(f.widget()->control(QStringLiteral("mnuPausa")))->trigger();
    // Pausing before printing means the timer must be off on return as well as during printing.
    QCOMPARE(t->enabled(), !inPausa);
    // Whatever the print window shows (the printers, or a message that there is none), the
    // timer rests until it closes.
    std::optional<bool> accesoDurante;
    // Answers any message box with OK and records the timer state at the first one, if the print
    // window reports a problem this way.
    vb::setMsgBoxResponder([&](const vb::MsgBoxCall &) {
        if (!accesoDurante)
            accesoDurante = t->enabled();
        return int(vb::vbOK);
    });
    QTimer sonda;
    sonda.setInterval(20);
    // Polls every 20 ms from the event loop that runs while the print action is still triggering.
    // When the print window is loaded and active, the probe records the timer state once and
    // closes the window.
    connect(&sonda, &QTimer::timeout, this, [&] {
        frmStampa &stampa = m_app->window<frmStampa>();
        if (!stampa.isLoaded() || !stampa.isActive())
            return;
        sonda.stop();
        if (!accesoDurante)
            accesoDurante = t->enabled();
        stampa.unload();
    });
    sonda.start();
    // The checks below assume this call returns only after the print window has closed. The probe
    // and the responder act in the meantime.
    qobject_cast<QAction *>(f.widget()->control(QStringLiteral("mnuStampa")))->trigger();
    // Removed right away so no later message box in this test gets the automatic answer.
    vb::setMsgBoxResponder(nullptr);
    QVERIFY(accesoDurante.has_value());
    QVERIFY(!*accesoDurante);
    // After printing, the maze window must be active again, and its timer back to its state before
    // printing.
    QVERIFY(f.isActive());
    QCOMPARE(t->enabled(), !inPausa);
}

QTEST_MAIN(TestFrmLabIngresso)
#include "tst_frmlabingresso.moc"
