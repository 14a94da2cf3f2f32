#include "closequestion.h"
#include "finoalmenu.h"

#include <QTest>

namespace {

using P = RealProgram;

// "Esci" on the menu, where nothing resizes: its design place, 2400, 4560 twips, 3975 x 975.
const QPoint kEsci(160 + 132, 304 + 32);

} // namespace

// Battolo run for real, with and without a window manager: each of its ways out, and the window
// manager's close of each of its windows (WM_DELETE_WINDOW, as Alt+F4 or a title bar's close
// sends it), which does what the window's own way out does. The splash waits for a click, keys
// do nothing there, and its close goes on to the menu as the click does; the menu's "Esci" and
// its close ask "Vuoi uscire dal programma?", whose "Sì" ends the program with status 0; an
// exercise's close asks "Vuoi tornare al menù?" as its "Esci" does. The program never goes on
// without a window.
class TestChiusure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splash_data();
    void splash();
    void menuAsksBeforeEnding_data();
    void menuAsksBeforeEnding();
    void exerciseAsksAndGoesBackToTheMenu_data();
    void exerciseAsksAndGoesBackToTheMenu();
};

void TestChiusure::splash_data()
{
    QTest::addColumn<bool>("chiusura");
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("keys do nothing, a click goes on") << false << false;
    QTest::newRow("under a window manager: keys do nothing, a click goes on") << false << true;
    QTest::newRow("window manager's close goes on") << true << false;
    QTest::newRow("under a window manager: its close goes on") << true << true;
}

void TestChiusure::splash()
{
    QFETCH(bool, chiusura);
    QFETCH(bool, windowManager);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), {.windowManager = windowManager});
    QVERIFY(programma.isStarted());
    const auto avvio = programma.waitForNextForm();
    QVERIFY(avvio);
    if (chiusura) {
        programma.requestClose(*avvio);
    } else {
        // Both switches, and a key that means nothing here.
        programma.press({{P::kSpace}, {P::kReturn}, {'a'}});
        QVERIFY(!programma.waitFor(
            [&](const QList<P::Window> &shown) {
                return shown.size() != 1 || shown.first().id != avvio->id;
            },
            1500));
        programma.click(*avvio, QPoint(20, 20));
    }
    QCOMPARE(programma.settleAfter(*avvio), std::optional(P::After::Form));
    QCOMPARE(programma.dialogsShown(), 0);
}

void TestChiusure::menuAsksBeforeEnding_data()
{
    QTest::addColumn<bool>("chiusura");
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("Esci, No, then Esci, Sì") << false << false;
    QTest::newRow("under a window manager: Esci, No, then Esci, Sì") << false << true;
    QTest::newRow("window manager's close, No, then its close, Sì") << true << false;
    QTest::newRow("under a window manager: its close, No, then its close, Sì") << true << true;
}

void TestChiusure::menuAsksBeforeEnding()
{
    QFETCH(bool, chiusura);
    QFETCH(bool, windowManager);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), {.windowManager = windowManager});
    QVERIFY(programma.isStarted());
    const auto menu = battolo::finoAlMenu(programma);
    QVERIFY(menu);

    // The first time "Esci" by a switch: the focus starts on the first game, and "Esci" is the
    // last in the tab order; the second time by the mouse.
    if (chiusura)
        programma.requestClose(*menu);
    else
        programma.press({{P::kTab, true}, {P::kSpace}});
    QVERIFY(programma.waitForDialog());
    programma.press({{P::kEscape}});
    QVERIFY(waitForNoDialog(programma));
    QCOMPARE(programma.settleAfter(*menu, 1000), std::nullopt);
    QVERIFY(programma.isRunning());

    if (chiusura)
        programma.requestClose(*menu);
    else
        programma.click(*menu, kEsci);
    QVERIFY(programma.waitForDialog());
    programma.press({{P::kReturn}});
    QCOMPARE(programma.waitForExit(), std::optional<int>(0));
    QCOMPARE(programma.dialogsShown(), 2);
    QVERIFY(programma.restart());
    QVERIFY(programma.waitForNextForm());
}

void TestChiusure::exerciseAsksAndGoesBackToTheMenu_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("primaNo");
    QTest::newRow("FormEs1, No first") << 0 << false << true;
    QTest::newRow("FormEs2, under a window manager") << 1 << true << false;
    QTest::newRow("FormEs3") << 2 << false << false;
    QTest::newRow("FormEs4, under a window manager, No first") << 3 << true << true;
}

void TestChiusure::exerciseAsksAndGoesBackToTheMenu()
{
    QFETCH(int, tab);
    QFETCH(bool, windowManager);
    QFETCH(bool, primaNo);
    // A click passes the splash.
    checkMenuWindowCloseGoesBack(QStringLiteral(TRALVI_PROGRAM_FILE), {{P::kClick}}, tab,
                                 windowManager, primaNo);
}

QTEST_GUILESS_MAIN(TestChiusure)
#include "tst_chiusure.moc"
