// Lacunetto run for real with its pointer pictures of large dimensions in small files, each padded
// with bytes its reader ignores to 16 MiB, so that every read of one shows in the bytes the
// program reads: immagini/puntatore.png of 2048 x 2048 pixels shows on the name window's start
// button scaled down to a pointer's 256 x 256; immagini/mano.png of 5000 x 5000, the word
// buttons' pointer, is no picture of the program's. Each is read once, and the program goes on
// answering with little memory.

#include "oddfiles.h"
#include "realprogram.h"

#include <QTest>

class TestImmaginiGrandi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void puntatoriGrandi();
};

void TestImmaginiGrandi::puntatoriGrandi()
{
    using P = RealProgram;
    P::Options opzioni =
        withFiles({{"immagini/puntatore.png", oddfiles::paddedPicture(QSize(2048, 2048))},
                   {"immagini/mano.png", oddfiles::paddedPicture(QSize(5000, 5000))}});
    opzioni.freedMemoryReturned = true;
    P programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    const auto avvio = programma.waitForNextForm();
    QVERIFY(avvio);
    // The arrow's tip, (2, 2), scaled down eight times.
    QVERIFY(programma.waitForPointer(*avvio, [](const P::Pointer &p) {
        return showsLargePicture(p, QSize(256, 256), QPoint(0, 0));
    }));

    // A name and Enter: the exercise window, its word buttons made with their pointer.
    programma.press({{'a'}, {P::kReturn}});
    QVERIFY(programma.waitForNextForm(avvio->id));

    checkReadAndHeld(programma, 3 * oddfiles::kPaddedPictureBytes, 200);
}

QTEST_GUILESS_MAIN(TestImmaginiGrandi)
#include "tst_immaginigrandi.moc"
