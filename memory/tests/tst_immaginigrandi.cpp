// Vascorel2 run for real with its pointer picture, immagini/puntatore.png, of 2048 x 2048 pixels
// in a small file, padded with bytes its reader ignores to 16 MiB, so that every read of it shows
// in the bytes the program reads: it shows scaled down to a pointer's 256 x 256 on the splash and
// the menu, is read once, and the program goes on answering with little memory.

#include "oddfiles.h"
#include "realprogram.h"

#include <QTest>

class TestImmaginiGrandi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void puntatoreGrande();
};

void TestImmaginiGrandi::puntatoreGrande()
{
    using P = RealProgram;
    P::Options opzioni =
        withFiles({{"immagini/puntatore.png", oddfiles::paddedPicture(QSize(2048, 2048))}});
    opzioni.freedMemoryReturned = true;
    P programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    // 2048 / 3, the tip of the finger along the top edge, scaled down eight times.
    const auto puntatore = [](const P::Pointer &p) {
        return showsLargePicture(p, QSize(256, 256), QPoint(85, 0));
    };
    const auto avvio = programma.waitForNextForm();
    QVERIFY(avvio);
    QVERIFY(programma.waitForPointer(*avvio, puntatore));
    const auto menu = programma.startToNextForm({{P::kSpace}});
    QVERIFY(menu);
    QVERIFY(programma.waitForPointer(*menu, puntatore));

    checkReadAndHeld(programma, 2 * oddfiles::kPaddedPictureBytes, 200);
}

QTEST_GUILESS_MAIN(TestImmaginiGrandi)
#include "tst_immaginigrandi.moc"
