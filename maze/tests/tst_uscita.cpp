#include "realprogram.h"

#include <QDir>
#include <QTest>

// Trivanti run for real, as a process on an X display of its own: the menu's exit button and
// the window manager's close of the menu save the profile and end the program at once, with
// status 0 and no question.
class TestUscita : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuExitEndsTheProgram_data();
    void menuExitEndsTheProgram();
};

void TestUscita::menuExitEndsTheProgram_data()
{
    QTest::addColumn<bool>("chiusura");
    QTest::newRow("Space on Esci, where the focus starts") << false;
    QTest::newRow("window manager's close (Alt+F4)") << true;
}

void TestUscita::menuExitEndsTheProgram()
{
    QFETCH(bool, chiusura);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE));
    QVERIFY(programma.isStarted());
    const auto menu = programma.startToNextForm({{RealProgram::kSpace}});
    QVERIFY(menu);
    if (chiusura)
        programma.requestClose(*menu);
    else
        programma.press({{RealProgram::kSpace}});
    QCOMPARE(programma.waitForExit(), std::optional<int>(0));
    QCOMPARE(programma.dialogsShown(), 0);
    // The default user's profile, saved on the way out.
    QCOMPARE(QDir(programma.settingsRoot() + "/trivanti").entryList(QDir::Files),
             QStringList{"_predefinito.INI"});
}

QTEST_GUILESS_MAIN(TestUscita)
#include "tst_uscita.moc"
