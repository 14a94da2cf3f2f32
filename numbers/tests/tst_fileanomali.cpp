#include "closequestion.h"
#include "oddfiles.h"

#include <QTest>

// Pomarelle run for real with something else in the place of every picture, voice and sound
// beside it: a huge file, a link to an endless device or a fifo nobody writes into. None of
// them is a file of its kind: the windows open without the pictures, the numbers and the error
// sound stay silent, and the program goes on answering, from the splash through "salta avanti"
// and "avanti dal.... (1)" back to the menu. A reader that took such a file in would hold the
// window up past the waits.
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
                          withOddFiles(kind, {"gif", "voci", "suoni", "immagini"}, sostituiti));
    QVERIFY(programma.isStarted());
    // 18 children, 9 voices, 5 sounds and the windows' own pictures.
    QVERIFY(sostituiti > 32);
    const auto menu = programma.startToNextForm({{P::kSpace}});
    QVERIFY(menu);

    // "salta avanti", where the focus starts: its child's picture, then the jump to circle 1
    // (the switches: Space frames it, Enter jumps), which speaks "uno".
    programma.press({{P::kSpace}});
    const auto salta = programma.waitForNextForm(menu->id);
    QVERIFY(salta);
    programma.press({{P::kSpace}, {P::kReturn}});
    const auto menu2 = closeAndSayYes(programma, *salta);
    QVERIFY(menu2);

    // "avanti dal.... (1)": its child's picture, then a 0 in the first box, always wrong, which
    // plays the error sound.
    programma.press(QList<P::Key>(11, {P::kTab}) << P::Key{P::kSpace});
    const auto avanti = programma.waitForNextForm(menu2->id);
    QVERIFY(avanti);
    programma.press({{'0'}});
    QVERIFY(closeAndSayYes(programma, *avanti));
    QCOMPARE(programma.dialogsShown(), 2);
}

QTEST_GUILESS_MAIN(TestFileAnomali)
#include "tst_fileanomali.moc"
