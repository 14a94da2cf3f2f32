#include "closequestion.h"
#include "finoalmenu.h"
#include "oddfiles.h"

#include <QTest>

// Battolo run for real with something else in the place of every picture and sound beside it:
// a huge file, a link to an endless device or a fifo nobody writes into. None of them is a file
// of its kind: the windows open without their icons and pictures, the sounds stay silent, and
// the program goes on answering, from the splash through "Battolo a due", answered by the
// switches, back to the menu. A reader that took such a file in would hold the window up past
// the waits.
class TestFileAnomali : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programGoesOnWithoutThem_data() { oddfiles::addRows(); }
    void programGoesOnWithoutThem();
};

void TestFileAnomali::programGoesOnWithoutThem()
{
    QFETCH(QString, kind);
    using P = RealProgram;
    int sostituiti = 0;
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE),
                          withOddFiles(kind, {"immagini", "suoni"}, sostituiti));
    QVERIFY(programma.isStarted());
    // The five sounds and the windows' pictures.
    QVERIFY(sostituiti > 5);
    const auto menu = battolo::finoAlMenu(programma);
    QVERIFY(menu);
    programma.press({{P::kSpace}});
    const auto esercizio = programma.waitForNextForm(menu->id);
    QVERIFY(esercizio);
    // Space frames the next answer box, Enter answers with it: right answers and wrong ones,
    // each wrong one asking for the error sound.
    for (int volta = 0; volta < 5; ++volta)
        programma.press({{P::kSpace}, {P::kReturn}});
    QVERIFY(closeAndSayYes(programma, *esercizio));
    QVERIFY(programma.isRunning());
}

QTEST_GUILESS_MAIN(TestFileAnomali)
#include "tst_fileanomali.moc"
