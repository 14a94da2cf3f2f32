// Vascorel2 run for real with its pointer picture, immagini/puntatore.png, of 2048 x 2048 pixels
// in a small file, padded with bytes its reader ignores to 16 MiB, so that every read of it shows
// in the bytes the program reads: it shows scaled down to a pointer's 256 x 256 on the splash and
// the menu, is read once, and the program goes on answering with little memory. Then with a
// teacher's photos in an archive: the previews and a game show them, with little more memory.

#include "closequestion.h"
#include "oddfiles.h"
#include "realprogram.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTest>

namespace {

using P = RealProgram;

// The colour of photo k (1 to 20) of the archive: one hue each, far enough apart to tell.
QColor colorePhoto(int k)
{
    return QColor::fromHsv((k - 1) * 18, 200, 220);
}

// Photo k of `size`, in one colour, in `format`: a small file with the header of a large one.
QByteArray photo(int k, QSize size, const char *format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colorePhoto(k));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, 75);
    return bytes;
}

// The pixels of `schermo` within a few levels of `colore`.
int pixelDi(const QImage &schermo, const QColor &colore)
{
    int n = 0;
    for (int y = 0; y < schermo.height(); ++y) {
        for (int x = 0; x < schermo.width(); ++x) {
            const QColor c = schermo.pixelColor(x, y);
            n += std::abs(c.red() - colore.red()) + std::abs(c.green() - colore.green()) +
                     std::abs(c.blue() - colore.blue()) <=
                 24;
        }
    }
    return n;
}

// Each of the twenty photos shows on the screen, on at least `pixel` pixels, in `zona`.
bool mostraTutte(const QImage &schermo, const QRect &zona, int pixel)
{
    const QImage parte = schermo.copy(zona);
    for (int k = 1; k <= 20; ++k) {
        if (pixelDi(parte, colorePhoto(k)) < pixel)
            return false;
    }
    return true;
}

// One of the twenty photos shows on the screen, on at least `pixel` pixels.
bool mostraUna(const QImage &schermo, int pixel)
{
    const QImage piccolo = schermo.scaled(schermo.size() / 2);
    for (int k = 1; k <= 20; ++k) {
        if (pixelDi(piccolo, colorePhoto(k)) >= pixel / 4)
            return true;
    }
    return false;
}

} // namespace

class TestImmaginiGrandi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void puntatoreGrande();
    void fotoNellArchivio_data();
    void fotoNellArchivio();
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

void TestImmaginiGrandi::fotoNellArchivio_data()
{
    QTest::addColumn<QString>("formato");
    // How much more the program may hold at once than with the shipped pictures, in MB.
    QTest::addColumn<long>("inPiu");
    // A JPEG or a PNG is decoded at about the size of its frame, never whole: 4000 x 3000 pixels
    // would take 46 MB.
    QTest::newRow("photos of 12 and 24 M") << "JPG" << 24L;
    QTest::newRow("PNG of 12 M named .jpg") << "PNG" << 24L;
}

// A teacher's photos in archive 2: the archive's previews in the settings window show them, and
// so does "Ricordare due" on that archive.
void TestImmaginiGrandi::fotoNellArchivio()
{
    QFETCH(QString, formato);
    QFETCH(long, inPiu);
    const QSize misure[] = {{4000, 3000}, {4032, 3024}, {6000, 4000}};
    QHash<QString, QByteArray> file;
    for (int k = 1; k <= 20; ++k) {
        const QSize misura = formato == QLatin1String("PNG") ? misure[0] : misure[k % 3];
        file.insert(QStringLiteral("archiviimmagini/2/%1.jpg").arg(k),
                    photo(k, misura, qPrintable(formato)));
    }
    P::Options opzioni = withFiles(file);
    opzioni.freedMemoryReturned = true;
    P programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    const auto menu = programma.startToNextForm({{P::kSpace}});
    QVERIFY(menu);
    programma.press({{P::kTab}, {P::kSpace}});
    const auto impostazioni = programma.waitForNextForm(menu->id);
    QVERIFY(impostazioni);
    // The band of the twenty previews (1024 x 768, as the screen is), archive 1's first.
    const QRect banda(20, 250, 620, 130);
    QVERIFY(programma.waitFor([&](const QList<P::Window> &) {
        return pixelDi(programma.screenshot().copy(banda), QColor(0xC0, 0xFF, 0xFF)) < 50000;
    }));
    const long prima = programma.peakMegabytes();
    QVERIFY(prima > 0);

    // The archive bar, by keys: archive 2, each photo in its frame.
    programma.press({{P::kTab}, {P::kRight}});
    QVERIFY2(programma.waitFor([&](const QList<P::Window> &) {
        return mostraTutte(programma.screenshot(), banda, 1000);
    }),
             "the photos never showed in the previews");
    const auto menu2 = closeAndSayYes(programma, *impostazioni);
    QVERIFY(menu2);
    programma.press({{P::kTab}, {P::kTab}, {P::kSpace}});
    const auto gioco = programma.waitForNextForm(menu2->id);
    QVERIFY(gioco);
    // The photo to remember, in its frame of about 260 x 230.
    QVERIFY2(programma.waitFor([&](const QList<P::Window> &) {
        return mostraUna(programma.screenshot(), 20000);
    }),
             "the game never showed a photo");
    const long dopo = programma.peakMegabytes();
    QVERIFY2(dopo - prima < inPiu,
             qPrintable(QStringLiteral("peak memory %1 MB, %2 MB before").arg(dopo).arg(prima)));
}

QTEST_GUILESS_MAIN(TestImmaginiGrandi)
#include "tst_immaginigrandi.moc"
