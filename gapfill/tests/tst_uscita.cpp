#include "realprogram.h"

#include <QFile>
#include <QTest>

// Lacunetto run for real, as a process on an X display of its own: the menu "Esci" of the
// exercise window, or the window manager's close of it, writes the settings and asks once;
// "Sì" ends the program at once with status 0, "No" leaves it running.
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
    // The name, then Enter.
    programma.type(QStringLiteral("Anna"));
    programma.press(RealProgram::kReturn);
    const auto finestra = programma.waitForNextForm(avvio->id);
    QVERIFY(finestra);
    QVERIFY(answerExitQuestion(
        programma, *finestra,
        [&] {
            if (chiusura) {
                programma.requestClose(*finestra);
            } else {
                // Alt opens the menu bar on its first item; "Esci" is the last.
                programma.press(RealProgram::kAlt);
                programma.press(RealProgram::kLeft);
                programma.press(RealProgram::kReturn);
            }
        },
        primaNo));
    QCOMPARE(programma.waitForExit(), std::optional<int>(0));
    QCOMPARE(programma.dialogsShown(), primaNo ? 2 : 1);
    QVERIFY(QFile::exists(programma.settingsRoot() + "/lacunetto2.ini"));
}

QTEST_GUILESS_MAIN(TestUscita)
#include "tst_uscita.moc"
