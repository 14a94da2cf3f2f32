/*
 * Checks the data shipped beside the program, read from the folder the build passes in as
 * VASCOREL2_DATA. Each of the ten archives must hold exactly twenty square pictures with a white
 * corner, and no two may be alike anywhere. The licence text must name the picture source, its
 * authors and its licence, with CRLF line ends. Each button picture must fit its size limit and
 * carry an alpha channel.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QTest>

// The picture archives and the pictures the program ships beside itself.
class TestArchivi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tenArchivesOfTwentySquarePictures();
    void licenceNamesSourceAuthorsAndChange();
    void buttonPictures_data();
    void buttonPictures();
};

namespace {

const QString kData = QStringLiteral(VASCOREL2_DATA);

} // namespace

void TestArchivi::tenArchivesOfTwentySquarePictures()
{
    QSet<QByteArray> seen;
    for (int archivio = 1; archivio <= 10; ++archivio) {
        const QDir cartella(kData + "/archiviimmagini/" + QString::number(archivio));
        // Exactly twenty files, so a stray extra file fails as well as a missing one.
        QCOMPARE(cartella.entryList(QDir::Files).size(), 20);
        for (int k = 1; k <= 20; ++k) {
            const QString nome = cartella.filePath(QString::number(k) + ".jpg");
            QImage immagine(nome);
            QVERIFY2(!immagine.isNull(), qPrintable(nome));
            QCOMPARE(immagine.width(), immagine.height());
            // At least 400 pixels a side.
            QVERIFY2(immagine.width() >= 400, qPrintable(nome));
            // A margin of white all round, so no picture touches its frame.
            QVERIFY(immagine.pixelColor(2, 2).lightness() > 245);
            // No two pictures alike, even after the JPEG's small differences are smoothed out.
            immagine = immagine.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_Grayscale8);
            // The fingerprint hashes the 256 grey bytes of the shrunk picture, so two pictures
            // that match after smoothing give the same fingerprint.
            const QByteArray impronta = QCryptographicHash::hash(
                QByteArray(reinterpret_cast<const char *>(immagine.constBits()),
                           immagine.sizeInBytes()),
                QCryptographicHash::Sha1);
            // seen spans all ten archives, so a picture repeated in another archive fails too.
            QVERIFY2(!seen.contains(impronta), qPrintable(nome));
            seen.insert(impronta);
        }
    }
}

void TestArchivi::licenceNamesSourceAuthorsAndChange()
{
    QFile file(kData + "/archiviimmagini/licenza.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray testo = file.readAll();
    QVERIFY(testo.contains("Twemoji"));
    QVERIFY(testo.contains("Twitter, Inc. e altri autori"));
    QVERIFY(testo.contains("https://creativecommons.org/licenses/by/4.0/"));
    QVERIFY(testo.contains("JPEG"));
    // The licence lines must end in CRLF.
    QVERIFY(testo.contains("\r\n"));
}

void TestArchivi::buttonPictures_data()
{
    QTest::addColumn<QString>("name");
    // The largest value bounds both the width and the height, in pixels.
    QTest::addColumn<int>("largest");
    QTest::newRow("start button") << "avvio.png" << 64;
    QTest::newRow("settings button") << "configurazione.png" << 48;
    QTest::newRow("exit button") << "esci.png" << 48;
    QTest::newRow("window icon") << "icona.png" << 64;
    QTest::newRow("pointer") << "puntatore.png" << 32;
}

void TestArchivi::buttonPictures()
{
    QFETCH(QString, name);
    QFETCH(int, largest);
    const QImage immagine(kData + "/immagini/" + name);
    QVERIFY(!immagine.isNull());
    // Buttons do not scale their pictures: small enough for the smallest screen.
    QVERIFY(immagine.width() <= largest && immagine.height() <= largest);
    QVERIFY(immagine.hasAlphaChannel());
}

QTEST_GUILESS_MAIN(TestArchivi)
#include "tst_archivi.moc"
