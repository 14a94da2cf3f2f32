/*
 * Tests the splash, menu and four exercise windows. init() gives each test a fresh program
 * environment and app, with a random source built from 7, and cleanup() tears them down. windows()
 * runs once per data row, opens that window and checks its frame, full-screen geometry and icon,
 * and that no text is cut and no control lies outside. The other tests open the splash or the
 * table window directly. They check the title's fit, place, font and clearance from the shapes,
 * and that counts at the limit still show whole.
 */
#include "rhythm/ui/battoloapp.h"
#include "rhythm/ui/formavvio.h"
#include "rhythm/ui/formesercizio.h"
#include "rhythm/ui/formmenu.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/label.h"
#include "forms/shape.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include <QScreen>
#include <QTest>

using namespace battolo;

// Every window on the screen it runs on: borderless and over the whole screen, nothing cut,
// nothing outside, the splash's title whole on one line; screenshots when asked.
class TestSchermate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void windows_data();
    void windows();
    void titleWholeOnOneLine();
    void titleTouchesNoShape();
    void countsAt32767ShowWhole();

private:
    std::unique_ptr<ProgramEnvironment> m_env;
    std::unique_ptr<BattoloApp> m_app;
};

void TestSchermate::init()
{
    m_env = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER), "battolo");
    m_app = m_env->makeApp<BattoloApp>(std::make_unique<ClockRandom>(7u));
}

void TestSchermate::cleanup()
{
    // The app is dropped first, then pending events are flushed, then the environment goes, so the
    // app's windows are cleared while the environment still exists.
    m_app.reset();
    windowtesting::flushEvents();
    m_env.reset();
}

void TestSchermate::windows_data()
{
    QTest::addColumn<QString>("window");
    // Each name is both the row tag and the key that windows() looks up in its map.
    for (const char *n : {"FormAvvio", "FormMenu", "FormEs1", "FormEs2", "FormEs3", "FormEs4"})
        QTest::newRow(n) << QString::fromLatin1(n);
}

void TestSchermate::windows()
{
    QFETCH(QString, window);
    using Apri = Form &(*)(BattoloApp &);
    // Row name to window accessor; at() throws on a name missing here, so a row added to
    // windows_data() needs an entry too.
    const std::map<QString, Apri> finestre = {
        {"FormAvvio", [](BattoloApp &a) -> Form & { return a.window<FormAvvio>(); }},
        {"FormMenu", [](BattoloApp &a) -> Form & { return a.window<FormMenu>(); }},
        {"FormEs1", [](BattoloApp &a) -> Form & { return a.window<FormEs1>(); }},
        {"FormEs2", [](BattoloApp &a) -> Form & { return a.window<FormEs2>(); }},
        {"FormEs3", [](BattoloApp &a) -> Form & { return a.window<FormEs3>(); }},
        {"FormEs4", [](BattoloApp &a) -> Form & { return a.window<FormEs4>(); }},
    };
    Form &f = finestre.at(window)(*m_app);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(f.widget(), windowtesting::kPatienceMs));
    QVERIFY(f.widget()->windowFlags() & Qt::FramelessWindowHint);
    // Equal to the screen's own geometry, so the window covers exactly the whole screen it is on.
    QCOMPARE(f.widget()->geometry(), f.widget()->screen()->geometry());
    // The splash and the exercises carry an icon of their own, the menu none.
    QCOMPARE(f.widget()->windowIcon().isNull(), window == "FormMenu");
    // Saved before the checks below, which return on failure, so a screenshot exists even when one
    // fails; the second save runs only when all pass.
    QVERIFY(windowtesting::saveScreenshot(f.widget(), "battolo-" + window));
    // Joined with spaces so a failure message names every cut text; empty means none.
    QCOMPARE(windowtesting::cutTexts(f.widget()).join(u' '), QString());
    QCOMPARE(windowtesting::controlsOutside(f.widget()), QStringList());
    QVERIFY(windowtesting::saveScreenshot(f.widget(), "battolo-" + window));
}

void TestSchermate::titleWholeOnOneLine()
{
    FormAvvio &f = m_app->window<FormAvvio>();
    f.show();
    auto *titolo = qobject_cast<Label *>(f.widget()->control("Label2", 0));
    const QFontMetrics fm(titolo->font());
    const QString parola = QStringLiteral("   Battolo");
    QCOMPARE(titolo->text(), parola);
    // Its letters narrowed, it fits the label's design size.
    QCOMPARE(titolo->size(), QSize(7335 / 15, 2535 / 15));
    // The contents must hold the whole string's advance, leading spaces included.
    QVERIFY(titolo->contentsRect().width() >= fm.horizontalAdvance(parola));
    QVERIFY(titolo->contentsRect().height() >= fm.height());
    // Its last letter is drawn: dark pixels in the label's right part, at the letters' height.
    const QImage quadro = f.widget()->grab().toImage();
    const QRect r = titolo->geometry();
    int scuri = 0;
    // x starts after the advance of "   Battol", where the final letter begins, and runs to the
    // right edge; y spans one line height from the top. A pixel with gray under 60 counts as dark,
    // and more than 200 are required.
    for (int x = r.left() + fm.horizontalAdvance(QStringLiteral("   Battol")); x < r.right(); ++x)
        for (int y = r.top(); y < r.top() + fm.height(); ++y)
            scuri += qGray(quadro.pixel(x, y)) < 60;
    QVERIFY2(scuri > 200, qPrintable(QString::number(scuri)));
}

// The splash's two labels and the shapes they are touching: a pixel of a letter on or next to
// one of the shape's, as "Label2(0) / Shape1(1)".
QStringList lettereSulleForme(FormWidget *w)
{
    // Both widgets' origins are mapped into this common area so their images can be compared.
    QWidget *area = w->clientArea();
    QStringList tocchi;
    for (QObject *e : w->members(QStringLiteral("Label2"))) {
        auto *etichetta = qobject_cast<QWidget *>(e);
        const QImage lettere = windowtesting::paintedAlone(etichetta);
        for (QObject *f : w->members(QStringLiteral("Shape1"))) {
            auto *forma = qobject_cast<QWidget *>(f);
            const QImage pixel = windowtesting::paintedAlone(forma);
            // From the label's pixels to the shape's.
            const QPoint scarto = etichetta->mapTo(area, QPoint()) - forma->mapTo(area, QPoint());
            bool tocca = false;
            for (int y = 0; y < lettere.height() && !tocca; ++y)
                for (int x = 0; x < lettere.width() && !tocca; ++x) {
                    // Transparent label pixels are skipped; only painted letters are tested.
                    if (qAlpha(lettere.pixel(x, y)) == 0)
                        continue;
                    // The 3 by 3 neighbourhood makes a letter one pixel away from the shape count
                    // as touching; the loops stop at the first hit.
                    for (int dy = -1; dy <= 1 && !tocca; ++dy)
                        for (int dx = -1; dx <= 1 && !tocca; ++dx) {
                            const QPoint q = QPoint(x + dx, y + dy) + scarto;
                            // contains() keeps pixel() from reading outside the shape's image.
                            tocca = pixel.rect().contains(q) && qAlpha(pixel.pixel(q)) > 0;
                        }
                }
            if (tocca)
                tocchi << e->objectName() + QStringLiteral(" / ") + f->objectName();
        }
    }
    return tocchi;
}

// The title passes between the shapes, clear of each, in the places and the font it was
// designed with.
void TestSchermate::titleTouchesNoShape()
{
    FormAvvio &f = m_app->window<FormAvvio>();
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(f.widget(), windowtesting::kPatienceMs));
    auto *titolo = qobject_cast<QLabel *>(f.widget()->control("Label2", 0));
    // 1080 / 15 = 72 and 1800 / 15 = 120, the design position in pixels.
    QCOMPARE(titolo->pos(), QPoint(1080 / 15, 1800 / 15));
    QCOMPARE(titolo->font().family(), QStringLiteral("Arial"));
    QCOMPARE(titolo->font().pointSizeF(), 99.75);
    QVERIFY(titolo->font().bold());
    // Each entry is a rectangle in twips and the expected shape kind; its index is the control
    // index within Shape1.
    const QList<std::tuple<QRect, int>> forme = {{{0, 960, 2655, 2055}, 3},
                                                 {{7440, 360, 2655, 2055}, 1},
                                                 {{1440, 3840, 2655, 2055}, 2},
                                                 {{6840, 3480, 2655, 2055}, 3}};
    for (int i = 0; i < forme.size(); ++i) {
        const auto &[twip, tipo] = forme.at(i);
        auto *forma = qobject_cast<Shape *>(f.widget()->control("Shape1", i));
        // Every coordinate divides exactly, for example (7440, 360) becomes (496, 24) and the size
        // (2655, 2055) becomes (177, 137).
        QCOMPARE(forma->geometry(), QRect(twip.topLeft() / 15, twip.size() / 15));
        QCOMPARE(int(forma->kind()), tipo);
    }
    QCOMPARE(lettereSulleForme(f.widget()).join(QStringLiteral(", ")), QString());
    QVERIFY(windowtesting::saveScreenshot(f.widget(), "battolo-FormAvvio-titolo"));
}

// The counts stop at 32767, which still shows whole in the table window's narrow labels.
void TestSchermate::countsAt32767ShowWhole()
{
    m_app->stato.RightCount = 32767;
    m_app->stato.WrongCount = 32766;
    FormEs4 &f = m_app->window<FormEs4>();
    f.show();
    const battolo::Esercizio &regole = f.regole();
    int sbagliata = 0;
    // Steps to the first box that differs from the hidden cell's value, a wrong answer; the loop
    // that follows finds the first matching one.
    while (regole.casella(sbagliata) == regole.cella(regole.HiddenCell()))
        ++sbagliata;
    // Two wrong clicks from 32766 and one right click from 32767 would pass 32767 if counted
    // freely, yet both labels are expected to read 32767.
    f.Label3_Click(sbagliata);
    f.Label3_Click(sbagliata);
    int giusta = 0;
    while (regole.casella(giusta) != regole.cella(regole.HiddenCell()))
        ++giusta;
    f.Label3_Click(giusta);
    for (const char *nome : {"EtichettaEsatti", "EtichettaErrati"}) {
        auto *etichetta = qobject_cast<QLabel *>(f.widget()->control(nome));
        // The leading space is part of the expected text and of the width checked below.
        QCOMPARE(etichetta->text(), QString(" 32767"));
        QVERIFY(etichetta->contentsRect().width() >=
                etichetta->fontMetrics().horizontalAdvance(etichetta->text()));
    }
    QCOMPARE(windowtesting::cutTexts(f.widget()).join(u' '), QString());
    QCOMPARE(windowtesting::controlsOutside(f.widget()), QStringList());
    QVERIFY(windowtesting::saveScreenshot(f.widget(), "battolo-FormEs4-32767"));
}

QTEST_MAIN(TestSchermate)
#include "tst_schermate.moc"
