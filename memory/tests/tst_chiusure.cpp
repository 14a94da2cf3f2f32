#include "closequestion.h"

#include <QTest>

// Vascorel2 run for real: the window manager's close of each of its windows (Alt+F4, or the
// close of the title bar a window manager offers) does what the window's own way out does,
// and the program never goes on without a window.
class TestChiusure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closeDoesTheWindowsWayOut_data();
    void closeDoesTheWindowsWayOut();
};

namespace {

using P = RealProgram;

// Where the program shows the windows a test row closes.
enum class Dove { Splash, Menu, Window };

} // namespace

void TestChiusure::closeDoesTheWindowsWayOut_data()
{
    QTest::addColumn<int>("dove");
    QTest::addColumn<int>("tab"); // Tab presses on the menu before Space opens the window
    QTest::addColumn<bool>("windowManager");
    // The menu's tab order: "Esci", "Configurazione", the left column top to bottom, then the
    // right column as Sequenza due, cinque, quattro, tre.
    const std::pair<const char *, int> finestre[] = {
        {"Configurazione", 1},    {"Ricordare due", 2},    {"Ricordare tre", 3},
        {"Ricordare quattro", 4}, {"Ricordare cinque", 5}, {"Sequenza due", 6},
        {"Sequenza cinque", 7},   {"Sequenza quattro", 8}, {"Sequenza tre", 9},
    };
    for (const bool wm : {false, true}) {
        const QString con = wm ? QStringLiteral(", window manager") : QString();
        QTest::newRow(qPrintable("splash" + con)) << int(Dove::Splash) << 0 << wm;
        QTest::newRow(qPrintable("menu" + con)) << int(Dove::Menu) << 0 << wm;
        for (const auto &[nome, tab] : finestre)
            QTest::newRow(qPrintable(nome + con)) << int(Dove::Window) << tab << wm;
    }
}

void TestChiusure::closeDoesTheWindowsWayOut()
{
    QFETCH(int, dove);
    QFETCH(int, tab);
    QFETCH(bool, windowManager);
    P program(QStringLiteral(TRALVI_PROGRAM_FILE), {.windowManager = windowManager});
    QVERIFY(program.isStarted());
    const auto splash = program.waitForNextForm();
    QVERIFY(splash);

    if (dove == int(Dove::Splash)) {
        // Closing the splash goes on to the menu, as "Avvio" does.
        program.requestClose(*splash);
        QCOMPARE(program.settleAfter(*splash), std::optional(P::After::Form));
        QVERIFY(program.waitForNextForm(splash->id));
        QCOMPARE(program.dialogsShown(), 0);
        return;
    }

    program.press({{P::kSpace}});
    const auto menu = program.waitForNextForm(splash->id);
    QVERIFY(menu);

    if (dove == int(Dove::Menu)) {
        // "Vuoi uscire dal programma?"; "Sì" ends the program, and it starts again.
        QVERIFY(closeAsks(program, *menu));
        program.press({{P::kReturn}});
        QCOMPARE(program.waitForExit(), std::optional(0));
        QCOMPARE(program.dialogsShown(), 1);
        QVERIFY(program.restart());
        QVERIFY(program.waitForNextForm());
        return;
    }

    QList<P::Key> tasti(tab, P::Key{P::kTab});
    tasti.append(P::Key{P::kSpace});
    program.press(tasti);
    const auto finestra = program.waitForNextForm(menu->id);
    QVERIFY(finestra);
    // "Vuoi tornare al menù?": closing the question is "No", and the window stays; asked
    // again, "Sì" goes back to the menu.
    checkCloseGoesBack(program, *finestra, SayNo::CloseTheBox);
}

QTEST_GUILESS_MAIN(TestChiusure)
#include "tst_chiusure.moc"
