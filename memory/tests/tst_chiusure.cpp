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

} // namespace

void TestChiusure::closeDoesTheWindowsWayOut_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("no window manager") << false;
    QTest::newRow("window manager") << true;
}

// One start for every window: the splash, each window the menu opens, then the menu.
void TestChiusure::closeDoesTheWindowsWayOut()
{
    QFETCH(bool, windowManager);
    P program(QStringLiteral(TRALVI_PROGRAM_FILE), {.windowManager = windowManager});
    QVERIFY(program.isStarted());
    const auto splash = program.waitForNextForm();
    QVERIFY(splash);

    // Closing the splash goes on to the menu, as "Avvio" does: the window whose focus starts on
    // "Esci", so Space asks to end the program. "No" (Escape) keeps it.
    program.requestClose(*splash);
    QCOMPARE(program.settleAfter(*splash), std::optional(P::After::Form));
    auto menu = program.waitForNextForm(splash->id);
    QVERIFY(menu);
    QCOMPARE(program.dialogsShown(), 0);
    program.press({{P::kSpace}});
    QVERIFY2(program.waitForDialog(), "the window after the splash is not the menu");
    program.press({{P::kEscape}});
    QVERIFY(waitForOnly(program, *menu));
    QVERIFY(program.waitForFocus(*menu));

    // The menu's tab order: "Esci", "Configurazione", the left column top to bottom, then the
    // right column as Sequenza due, cinque, quattro, tre.
    const std::pair<const char *, int> finestre[] = {
        {"Configurazione", 1},    {"Ricordare due", 2},    {"Ricordare tre", 3},
        {"Ricordare quattro", 4}, {"Ricordare cinque", 5}, {"Sequenza due", 6},
        {"Sequenza cinque", 7},   {"Sequenza quattro", 8}, {"Sequenza tre", 9},
    };
    for (const auto &[nome, tab] : finestre) {
        QList<P::Key> tasti(tab, P::Key{P::kTab});
        tasti.append(P::Key{P::kSpace});
        program.press(tasti);
        const auto finestra = program.waitForNextForm(menu->id);
        QVERIFY2(finestra, nome);
        // "Vuoi tornare al menù?": closing the question is "No", and the window stays; asked
        // again, "Sì" goes back to the menu.
        const int domande = program.dialogsShown();
        checkNoKeepsTheWindow(program, *finestra, SayNo::CloseTheBox);
        if (QTest::currentTestFailed())
            return;
        menu = closeAndSayYes(program, *finestra);
        QVERIFY2(menu, nome);
        QVERIFY2(program.dialogsShown() == domande + 2, nome);
    }

    // "Vuoi uscire dal programma?"; "Sì" ends the program, and it starts again.
    QVERIFY(closeAsks(program, *menu));
    program.press({{P::kReturn}});
    QCOMPARE(program.waitForExit(), std::optional(0));
    QVERIFY(program.restart());
    QVERIFY(program.waitForNextForm());
}

QTEST_GUILESS_MAIN(TestChiusure)
#include "tst_chiusure.moc"
