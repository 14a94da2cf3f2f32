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
    constexpr qint64 kImbottito = 16 * 1024 * 1024;
    const P::Options opzioni =
        withFiles({{"immagini/puntatore.png",
                    oddfiles::largePicture(QSize(2048, 2048)).leftJustified(kImbottito, '\0')},
                   {"immagini/mano.png",
                    oddfiles::largePicture(QSize(5000, 5000)).leftJustified(kImbottito, '\0')}});
    // Memory the program frees goes back at once: its peak shows what it held, not what the
    // address sanitizer of a test build keeps aside.
    const QByteArray asan = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "quarantine_size_mb=0");
    P programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    qputenv("ASAN_OPTIONS", asan);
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

    const qint64 letti = programma.bytesRead();
    QVERIFY2(letti >= 0 && letti < 3 * kImbottito,
             qPrintable(QStringLiteral("%1 bytes read").arg(letti)));
    const long picco = programma.peakMegabytes();
    QVERIFY2(picco >= 0 && picco < 200, qPrintable(QStringLiteral("peak memory %1 MB").arg(picco)));
}

QTEST_GUILESS_MAIN(TestImmaginiGrandi)
#include "tst_immaginigrandi.moc"
