/*
 * Tests the two jump windows, where a child jumps along a row of nine circles: Form1 from circle 0
 * rightward and Form11 from circle 8 leftward, as the scripted rows show. Each test opens a fresh
 * app through apri with a short list of scripted draws, then clicks circles or sends Space and
 * Enter. It checks the counts, the number captions, the child's position and the recorded voices.
 * The switch frame is found by object name rather than as a numbered control. init and cleanup
 * make and drop the environment for every test function.
 */
#include "numbers/ui/formmenu.h"
#include "numbers/ui/formsalti.h"
#include "numbers/ui/pomarelleapp.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "languagesupport.h"
#include "paths.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include <QAction>
#include <QTest>

using namespace pomarelle;

// The two jump windows, driven by clicks on their circles.
class TestFormSalti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void jumps_data();
    void jumps();
    void switches_data();
    void switches();
    void resetKeepsTheRow();
    void resizeKeepsTheChildAndTheFrameOnTheirCircles();

private:
    std::unique_ptr<ProgramEnvironment> m_ambiente;
    std::unique_ptr<PomarelleApp> m_app;
    FormWidget *m_w = nullptr;
    Form &apri(const QString &nome, QList<float> estrazioni);
    QWidget *wc(const char *nome, int i = -1)
    {
        return qobject_cast<QWidget *>(m_w->control(QString::fromLatin1(nome), i));
    }
    // The switch frame, found by object name. switches allows it to be null before the first
    // Space.
    QWidget *cornice() { return m_w->findChild<QWidget *>("CursoreInterruttori"); }
    // The sound files of the numbers spoken.
    QStringList voce(const QList<int> &numeri)
    {
        QStringList v;
        for (int n : numeri)
            v << paths::join(m_ambiente->programFolder(), QStringLiteral("voci/%1.wav").arg(n));
        return v;
    }
    // A control's left edge in the measure vbctl reports, not in pixels. jumps compares the child
    // with circle edges in this same measure.
    double left(const char *nome, int i = -1)
    {
        return vbctl::measure(m_w->control(QString::fromLatin1(nome), i), vbctl::Measure::Left);
    }
};

void TestFormSalti::init()
{
    m_ambiente = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    setLanguageFolder(m_ambiente->programFolder());
}

void TestFormSalti::cleanup()
{
    // App before environment, with queued events delivered in between.
    // resizeKeepsTheChildAndTheFrameOnTheirCircles repeats the first two steps itself between its
    // two windows.
    m_app.reset();
    windowtesting::flushEvents();
    m_ambiente.reset();
}

// Makes a new app on the given draws and shows the window by name. Unlike the placing tests there
// is no Main call and no wait; tests that need the window exposed wait for it themselves.
Form &TestFormSalti::apri(const QString &nome, QList<float> estrazioni)
{
    m_app = m_ambiente->makeApp<PomarelleApp>(std::make_unique<ScriptedRandom>(estrazioni));
    Form &form = *FormMenu::finestraEsercizio(*m_app, nome);
    form.show();
    m_w = form.widget();
    return form;
}

void TestFormSalti::jumps_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QList<int>>("clic"); // circles by index
    QTest::addColumn<bool>("suoni");      // the sound switch
    QTest::addColumn<int>("esatti");
    QTest::addColumn<int>("errati");
    QTest::addColumn<QList<int>>("voci");   // numbers spoken
    QTest::addColumn<QList<int>>("numeri"); // circles showing their number
    QTest::addColumn<int>("raggiunto");     // -1: the child at its start
    QTest::addColumn<bool>("avanti");
    QTest::addColumn<int>("figure"); // pictures drawn: one for each row
    // Circles in the order each window wants them: avanti for Form1, indietro for Form11.
    const QList<int> avanti{0, 1, 2, 3, 4, 5, 6, 7, 8};
    const QList<int> indietro{8, 7, 6, 5, 4, 3, 2, 1, 0};
    QTest::newRow("Form1 circle 1") << "Form1" << QList<int>{0} << true << 1 << 0 << QList<int>{1}
                                    << QList<int>{0} << 0 << false << 1;
    // Circle 5 as the first click is wrong: no right answer, no caption, the child left at its
    // start, and a second picture drawn as the row starts over.
    QTest::newRow("Form1 circle 5 first") << "Form1" << QList<int>{4} << true << 0 << 1
                                          << QList<int>{} << QList<int>{} << -1 << false << 2;
    // Three right jumps, then circle 3 again. The voices of the three stay, but the error clears
    // the captions and sends the child back.
    QTest::newRow("Form1 circle 3 twice")
        << "Form1" << QList<int>{0, 1, 2, 2} << true << 3 << 1 << QList<int>{1, 2, 3}
        << QList<int>{} << -1 << false << 2;
    // With SuoniAttivi off the nine voices are still recorded. Avanti is enabled at the row's end,
    // with the child on circle 8.
    QTest::newRow("Form1 whole row, sounds off")
        << "Form1" << avanti << false << 9 << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << avanti
        << 8 << true << 1;
    // A click after a finished row is an error that restarts the row, yet avanti stays enabled.
    QTest::newRow("Form1 a click after the row")
        << "Form1" << (avanti + QList<int>{3}) << true << 9 << 1
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << QList<int>{} << -1 << true << 2;
    QTest::newRow("Form11 9, 8, 6") << "Form11" << QList<int>{8, 7, 5} << true << 2 << 1
                                    << QList<int>{9, 8} << QList<int>{} << -1 << false << 2;
    QTest::newRow("Form11 whole row")
        << "Form11" << indietro << true << 9 << 0 << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}
        << indietro << 0 << true << 1;
    QTest::newRow("Form11 after circle 1, sounds off")
        << "Form11" << (indietro + QList<int>{4}) << false << 9 << 1
        << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1} << QList<int>{} << -1 << true << 2;
}

void TestFormSalti::jumps()
{
    QFETCH(QString, finestra);
    QFETCH(QList<int>, clic);
    QFETCH(bool, suoni);
    QFETCH(int, esatti);
    QFETCH(int, errati);
    QFETCH(QList<int>, voci);
    QFETCH(QList<int>, numeri);
    QFETCH(int, raggiunto);
    QFETCH(bool, avanti);
    QFETCH(int, figure);
    apri(finestra, {0.5f});
    // Set after the window opens and before any click.
    m_app->stato.SuoniAttivi = suoni;
    // The child's starting left edge, compared after rows that end back at the start.
    const double partenza = left("Image1");
    for (int i : clic)
        QTest::mouseClick(wc("Label3", i), Qt::LeftButton);

    QCOMPARE(m_app->stato.NumeroEsatti, esatti);
    QCOMPARE(m_app->stato.NumeroErrati, errati);
    // In every row a wrong click, if any, is the last one.
    const bool ultimaGiusta = errati == 0;
    QCOMPARE(wc("ComandoIconaSi")->isVisible(), ultimaGiusta);
    QCOMPARE(wc("ComandoIconaNo")->isVisible(), !ultimaGiusta);
    // Only the voices: no praise or error sound in these windows.
    QCOMPARE(recordedSounds(*m_app).played, voce(voci));
    // Circle k shows k + 1 only where the row lists it.
    for (int k = 0; k < 9; ++k)
        QCOMPARE(vbctl::caption(m_w->control("Label3", k)),
                 numeri.contains(k) ? QString::number(k + 1) : QString());
    // A reached circle puts the child 100 to the left of that circle's left edge, within 15; -1
    // means the child stands where it started.
    if (raggiunto < 0)
        QCOMPARE(left("Image1"), partenza);
    else
        QVERIFY(qAbs(left("Image1") - (left("Label3", raggiunto) - 100)) < 15);
    QCOMPARE(wc("BottoneAvanti")->isEnabled(), avanti);
    // One picture per row started: 1 for an unbroken row, 2 when an error restarted it.
    QCOMPARE(dynamic_cast<ScriptedRandom &>(m_app->random()).drawsTaken(), figure);
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    QVERIFY(!qobject_cast<ImageBox *>(wc("Image1"))->picture().isNull());
    // The child stays on screen at both ends of the row.
    QVERIFY(m_w->clientArea()->rect().contains(wc("Image1")->geometry()));
}

void TestFormSalti::switches_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QList<int>>("spazi");   // Spaces before each Enter
    QTest::addColumn<QList<int>>("cornici"); // the circle framed at each Enter
    QTest::addColumn<int>("esatti");
    QTest::addColumn<int>("errati");
    QTest::addColumn<QList<int>>("voci");
    QTest::newRow("Form1 first circle")
        << "Form1" << QList<int>{1} << QList<int>{0} << 1 << 0 << QList<int>{1};
    QTest::newRow("Form1 two jumps, the frame moving on")
        << "Form1" << QList<int>{1, 1} << QList<int>{0, 1} << 2 << 0 << QList<int>{1, 2};
    QTest::newRow("Form1 the third circle first")
        << "Form1" << QList<int>{3} << QList<int>{2} << 0 << 1 << QList<int>{};
    // Ten Spaces over nine circles run round to circle 0 again.
    QTest::newRow("Form1 round again to the first")
        << "Form1" << QList<int>{10} << QList<int>{0} << 1 << 0 << QList<int>{1};
    // Nine Spaces reach circle 8, the frame's last stop and the circle Form11 wants first.
    QTest::newRow("Form11 the last circle, leftmost last")
        << "Form11" << QList<int>{9} << QList<int>{8} << 1 << 0 << QList<int>{9};
    QTest::newRow("Form11 the first circle first")
        << "Form11" << QList<int>{1} << QList<int>{0} << 0 << 1 << QList<int>{};
}

// Space frames the circles left to right; Enter jumps as a click on the framed one would.
void TestFormSalti::switches()
{
    QFETCH(QString, finestra);
    QFETCH(QList<int>, spazi);
    QFETCH(QList<int>, cornici);
    QFETCH(int, esatti);
    QFETCH(int, errati);
    QFETCH(QList<int>, voci);
    apri(finestra, {0.5f, 0.5f});
    QVERIFY(QTest::qWaitForWindowExposed(m_w, windowtesting::kPatienceMs));
    // Before the first Space there is either no frame or a hidden one.
    QVERIFY(!cornice() || !cornice()->isVisible());
    for (int k = 0; k < spazi.size(); ++k) {
        for (int s = 0; s < spazi[k]; ++s)
            QTest::keyClick(m_w, Qt::Key_Space);
        // Drawn round the circle's number, over everything, and letting clicks through.
        QWidget *f = cornice();
        QVERIFY(f && f->isVisible());
        // The frame contains the circle's number label and is at most 16 wider. The label is still
        // the widget under its centre, so a click there reaches the circle.
        const QRect bersaglio = wc("Label3", cornici[k])->geometry();
        QVERIFY(f->geometry().contains(bersaglio));
        QVERIFY(f->width() - bersaglio.width() <= 16);
        QCOMPARE(f->parentWidget()->childAt(bersaglio.center()), wc("Label3", cornici[k]));
        // Two pixels in from the frame's left edge, at mid-height, the grab is blue. The point is
        // scaled by the device pixel ratio because the grab is taken at device resolution.
        const QImage schermo = m_w->grab().toImage();
        const QPoint angolo = f->mapTo(m_w, QPoint(2, f->height() / 2));
        QCOMPARE(schermo.pixelColor(angolo * schermo.devicePixelRatio()), QColor(Qt::blue));
        windowtesting::saveScreenshot(m_w, "switches-" + finestra);
        // Enter jumps to the framed circle.
        QTest::keyClick(m_w, Qt::Key_Return);
    }
    QCOMPARE(m_app->stato.NumeroEsatti, esatti);
    QCOMPARE(m_app->stato.NumeroErrati, errati);
    QCOMPARE(wc("ComandoIconaSi")->isVisible(), errati == 0);
    QCOMPARE(wc("ComandoIconaNo")->isVisible(), errati > 0);
    QCOMPARE(recordedSounds(*m_app).played, voce(voci));
    // After any error the row has restarted, so no circle shows its number.
    for (int k = 0; k < 9; ++k)
        QCOMPARE(vbctl::caption(m_w->control("Label3", k)),
                 errati == 0 && cornici.contains(k) ? QString::number(k + 1) : QString());
    // A wrong jump starts the row again, without the frame; a right one keeps it.
    QCOMPARE(cornice()->isVisible(), errati == 0);
}

void TestFormSalti::resetKeepsTheRow()
{
    apri("Form1", {0.2f});
    // Circles 0 and 1, then 5, which is wrong and restarts the row. Circles 0 and 1 again leave
    // the child on circle 1 with four right answers and one error.
    for (int i : {0, 1, 5})
        QTest::mouseClick(wc("Label3", i), Qt::LeftButton);
    QTest::mouseClick(wc("Label3", 0), Qt::LeftButton);
    QTest::mouseClick(wc("Label3", 1), Qt::LeftButton);
    const double dove = left("Image1");
    // MenuAzzera zeroes both counts but keeps the child's place, the captions and the row's
    // progress, so circle 2 is the next right jump.
    qobject_cast<QAction *>(m_w->control("MenuAzzera"))->trigger();
    QCOMPARE(m_app->stato.NumeroEsatti, 0);
    QCOMPARE(m_app->stato.NumeroErrati, 0);
    QCOMPARE(left("Image1"), dove);
    QCOMPARE(vbctl::caption(m_w->control("Label3", 1)), "2");
    QTest::mouseClick(wc("Label3", 2), Qt::LeftButton);
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
}

void TestFormSalti::resizeKeepsTheChildAndTheFrameOnTheirCircles()
{
    // Both windows run in one test function, so each pass ends by dropping the app and flushing
    // events, as cleanup would.
    for (const char *nome : {"Form1", "Form11"}) {
        apri(nome, {0.7f});
        // Form1 starts on circle 0, Form11 on circle 8.
        const int primo = QString(nome) == "Form1" ? 0 : 8;
        QTest::mouseClick(wc("Label3", primo), Qt::LeftButton);
        // A switch user's frame, shown before the resize, follows its circle.
        QTest::keyClick(m_w, Qt::Key_Space);
        // The framed circle is whichever label the frame contains; the loop keeps the last match.
        int incorniciato = -1;
        for (int k = 0; k < 9; ++k)
            if (cornice()->geometry().contains(wc("Label3", k)->geometry()))
                incorniciato = k;
        QVERIFY(incorniciato >= 0);
        // Halving the window must move the child and the frame along with their circles.
        m_w->resize(m_w->width() / 2, m_w->height() / 2);
        QVERIFY(qAbs(left("Image1") - (left("Label3", primo) - 100)) < 15);
        QVERIFY(cornice()->isVisible());
        QVERIFY(cornice()->geometry().contains(wc("Label3", incorniciato)->geometry()));
        m_app.reset();
        windowtesting::flushEvents();
    }
}

QTEST_MAIN(TestFormSalti)
#include "tst_formsalti.moc"
