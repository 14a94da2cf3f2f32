#include "closequestion.h"

#include <QTest>

namespace {

using P = RealProgram;

// "Esci" on the menu, where nothing resizes: its design place, 2400, 4560 twips, 3975 x 975.
const QPoint kEsci(160 + 132, 304 + 32);

} // namespace

// Battolo run for real, with and without a window manager: each of its ways out, and the window
// manager's close of each of its windows (WM_DELETE_WINDOW, as Alt+F4 or a title bar's close
// sends it), which does what the window's own way out does. The splash waits for a click, keys
// do nothing there, and its close goes on to the menu as the click does; an exercise's close
// asks "Vuoi tornare al menù?" as its "Esci" does; the menu's "Esci" and its close ask "Vuoi
// uscire dal programma?", whose "Sì" ends the program with status 0. The program never goes on
// without a window. One start of the program for each row: the splash, an exercise, the menu.
class TestChiusure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyWayOut_data();
    void everyWayOut();
};

void TestChiusure::everyWayOut_data()
{
    QTest::addColumn<bool>("chiusura"); // the window manager's close, else the keys and clicks
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<int>("tab"); // Tab presses on the menu before Space opens an exercise
    QTest::addColumn<bool>("primaNo");
    QTest::newRow("keys and clicks, FormEs1 answered No first") << false << false << 0 << true;
    QTest::newRow("under a window manager: keys and clicks, FormEs2")
        << false << true << 1 << false;
    QTest::newRow("window manager's close, FormEs3") << true << false << 2 << false;
    QTest::newRow("under a window manager: its close, FormEs4 answered No first")
        << true << true << 3 << true;
}

void TestChiusure::everyWayOut()
{
    QFETCH(bool, chiusura);
    QFETCH(bool, windowManager);
    QFETCH(int, tab);
    QFETCH(bool, primaNo);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), {.windowManager = windowManager});
    QVERIFY(programma.isStarted());
    const auto avvio = programma.waitForNextForm();
    QVERIFY(avvio);
    if (chiusura) {
        programma.requestClose(*avvio);
    } else {
        // Both switches, and a key that means nothing here (the window test checks each key
        // leaves the splash as it is); then the click.
        programma.press({{P::kSpace}, {P::kReturn}, {'a'}});
        programma.click(*avvio, QPoint(20, 20));
    }
    QCOMPARE(programma.settleAfter(*avvio), std::optional(P::After::Form));
    QCOMPARE(programma.dialogsShown(), 0);
    auto menu = programma.waitForNextForm(avvio->id);
    QVERIFY(menu);

    programma.press(QList<P::Key>(tab, {P::kTab}) << P::Key{P::kSpace});
    const auto esercizio = programma.waitForNextForm(menu->id);
    QVERIFY(esercizio);
    checkCloseGoesBack(programma, *esercizio,
                       primaNo ? std::optional(SayNo::Escape) : std::nullopt);
    if (QTest::currentTestFailed())
        return;
    menu = programma.waitForNextForm(esercizio->id);
    QVERIFY(menu);

    // The first time "Esci" by a switch: the focus starts on the first game, and "Esci" is the
    // last in the tab order; the second time by the mouse. "No" (Escape) keeps the menu.
    const int domande = programma.dialogsShown();
    if (chiusura) {
        checkNoKeepsTheWindow(programma, *menu, SayNo::Escape);
        if (QTest::currentTestFailed())
            return;
        programma.requestClose(*menu);
    } else {
        programma.press({{P::kTab, true}, {P::kSpace}});
        QVERIFY(programma.waitForDialog());
        programma.press({{P::kEscape}});
        QVERIFY(waitForOnly(programma, *menu));
        QVERIFY(programma.waitForFocus(*menu));
        programma.click(*menu, kEsci);
    }
    QVERIFY(programma.waitForDialog());
    programma.press({{P::kReturn}});
    QCOMPARE(programma.waitForExit(), std::optional<int>(0));
    QCOMPARE(programma.dialogsShown(), domande + 2);
    QVERIFY(programma.restart());
    QVERIFY(programma.waitForNextForm());
}

QTEST_GUILESS_MAIN(TestChiusure)
#include "tst_chiusure.moc"
