#include "rottemenu.h"

#include "closequestion.h"

#include <QTest>

using namespace pomarelle;

// Pomarelle run for real, each of its windows closed by the window manager (WM_DELETE_WINDOW,
// as Alt+F4 or a title bar's close sends it), with and without a window manager: the close
// does what the window's own way out does, and the program never goes on without a window.
// The splash goes on to the menu; an exercise asks, as its "Esci" does, whether to go back to
// the menu. The menu's own close, which asks whether to end, is in tst_uscita.
class TestChiusure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splashGoesOnToTheMenu_data();
    void splashGoesOnToTheMenu();
    void exerciseAsksAndGoesBackToTheMenu_data();
    void exerciseAsksAndGoesBackToTheMenu();
};

void TestChiusure::splashGoesOnToTheMenu_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("no window manager") << false;
    QTest::newRow("under a window manager") << true;
}

void TestChiusure::splashGoesOnToTheMenu()
{
    QFETCH(bool, windowManager);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), {.windowManager = windowManager});
    QVERIFY(programma.isStarted());
    const auto avvio = programma.waitForNextForm();
    QVERIFY(avvio);
    programma.requestClose(*avvio);
    QCOMPARE(programma.settleAfter(*avvio), std::optional(RealProgram::After::Form));
    QCOMPARE(programma.dialogsShown(), 0);
}

void TestChiusure::exerciseAsksAndGoesBackToTheMenu_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("primaNo");
    // Every window the menu opens, reached by Tab from the first button as a keyboard user
    // does; every other one under a window manager. Two of them are first answered No.
    int tab = 0;
    for (const RottaMenu &r : kRotteMenu) {
        const bool no = tab == 0 || tab == 13;
        QTest::addRow("%s%s%s", r.finestra, tab % 2 ? ", under a window manager" : "",
                      no ? ", No first" : "")
            << tab << (tab % 2 == 1) << no;
        ++tab;
    }
}

void TestChiusure::exerciseAsksAndGoesBackToTheMenu()
{
    QFETCH(int, tab);
    QFETCH(bool, windowManager);
    QFETCH(bool, primaNo);
    // "No" is Escape; "Sì" (Enter, on the first button) brings the menu back.
    checkMenuWindowCloseGoesBack(QStringLiteral(TRALVI_PROGRAM_FILE), {{RealProgram::kSpace}}, tab,
                                 windowManager, primaNo);
}

QTEST_GUILESS_MAIN(TestChiusure)
#include "tst_chiusure.moc"
