// Trivanti run for real with a pointer picture, puntatore.png, of large dimensions in a small
// file, padded with bytes its reader ignores to 16 MiB, so that every read of it shows in the
// bytes the program reads. Up to 2048 x 2048 pixels it shows scaled down to a pointer's 256 x
// 256; a larger picture is no picture of the program's, and the controls show the pointing
// hand. Either way the program goes on answering, from the splash through the menu to a maze,
// reads the picture once and holds little memory.

#include "maze/tests/trivantireale.h"
#include "oddfiles.h"

#include <QTest>

using namespace trivantireale;

class TestImmaginiGrandi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void puntatoreGrande_data();
    void puntatoreGrande();
};

void TestImmaginiGrandi::puntatoreGrande_data()
{
    QTest::addColumn<QSize>("dimensioni");
    QTest::addColumn<bool>("letto");
    QTest::newRow("2048 x 2048") << QSize(2048, 2048) << true;
    QTest::newRow("5000 x 5000") << QSize(5000, 5000) << false;
}

void TestImmaginiGrandi::puntatoreGrande()
{
    QFETCH(QSize, dimensioni);
    QFETCH(bool, letto);
    using P = RealProgram;
    P::Options opzioni = withFiles({{"puntatore.png", oddfiles::paddedPicture(dimensioni)}});
    opzioni.freedMemoryReturned = true;
    P programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    const auto avvio = programma.waitForNextForm();
    QVERIFY(avvio);

    // The pointer over the window's corner, where no control is: the window's own.
    programma.moveTo(*avvio, QPoint(2, 2));
    const auto sfondo = programma.pointer();
    QVERIFY(sfondo);
    // 2048 / 3, the tip of the finger along the top edge, scaled down eight times.
    const auto delProgramma = [&](const P::Pointer &p) {
        if (letto)
            return showsLargePicture(p, QSize(256, 256), QPoint(85, 0));
        return p.picture.width() <= 64 && p.picture != sfondo->picture;
    };
    QVERIFY(programma.waitForPointer(*avvio, delProgramma));

    const auto menu = finoAlMenu(programma);
    QVERIFY(menu);
    QVERIFY(programma.waitForPointer(*menu, delProgramma));
    QVERIFY(gioca(programma, *menu));

    // Read once, whatever the number of controls that show it.
    checkReadAndHeld(programma, 2 * oddfiles::kPaddedPictureBytes, 200);
}

QTEST_GUILESS_MAIN(TestImmaginiGrandi)
#include "tst_immaginigrandi.moc"
