#include "realprogram.h"

#include <QTest>

// Vascorel2 run for real, as a process on an X display of its own: "Esci" on the menu, or the
// window manager's close of the menu, asks once; "Sì" ends the program at once with status 0,
// "No" leaves it running.
class TestUscita : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitQuestion_data();
    void exitQuestion();
};

void TestUscita::exitQuestion_data()
{
    QTest::addColumn<bool>("chiusura");
    QTest::addColumn<bool>("primaNo");
    QTest::newRow("Esci, Sì") << false << false;
    QTest::newRow("Esci, No, then Esci, Sì") << false << true;
    QTest::newRow("window manager's close (Alt+F4), Sì") << true << false;
}

void TestUscita::exitQuestion()
{
    QFETCH(bool, chiusura);
    QFETCH(bool, primaNo);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE));
    QVERIFY(programma.isStarted());
    const auto avvio = programma.waitForNextForm();
    QVERIFY(avvio);
    programma.press(RealProgram::kSpace);
    const auto menu = programma.waitForNextForm(avvio->id);
    QVERIFY(menu);
    QVERIFY(answerExitQuestion(
        programma, *menu,
        [&] {
            // The focus starts on "Esci".
            if (chiusura)
                programma.requestClose(*menu);
            else
                programma.press(RealProgram::kSpace);
        },
        primaNo));
    QCOMPARE(programma.waitForExit(), std::optional<int>(0));
    QCOMPARE(programma.dialogsShown(), primaNo ? 2 : 1);
}

QTEST_GUILESS_MAIN(TestUscita)
#include "tst_uscita.moc"
