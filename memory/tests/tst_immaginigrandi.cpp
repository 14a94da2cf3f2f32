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
    constexpr qint64 kImbottito = 16 * 1024 * 1024;
    const P::Options opzioni =
        withFiles({{"immagini/puntatore.png",
                    oddfiles::largePicture(QSize(2048, 2048)).leftJustified(kImbottito, '\0')}});
    // Memory the program frees goes back at once: its peak shows what it held, not what the
    // address sanitizer of a test build keeps aside.
    const QByteArray asan = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "quarantine_size_mb=0");
    P programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    qputenv("ASAN_OPTIONS", asan);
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

    const qint64 letti = programma.bytesRead();
    QVERIFY2(letti >= 0 && letti < 2 * kImbottito,
             qPrintable(QStringLiteral("%1 bytes read").arg(letti)));
    const long picco = programma.peakMegabytes();
    QVERIFY2(picco >= 0 && picco < 200, qPrintable(QStringLiteral("peak memory %1 MB").arg(picco)));
}

QTEST_GUILESS_MAIN(TestImmaginiGrandi)
#include "tst_immaginigrandi.moc"
