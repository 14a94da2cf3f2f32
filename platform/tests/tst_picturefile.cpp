#include "forms/appstyle.h"
#include "oddfiles.h"
#include "picturefile.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

// The image-format plug-ins this process has loaded ("libqjpeg.so").
QStringList loadedPlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        const QString name = QString::fromLatin1(line.mid(at + 14));
        if (at >= 0 && !found.contains(name))
            found.append(name);
    }
    return found;
}

QImage sample()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.setPixel(1, 1, qRgb(250, 10, 10));
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A low quality: a few KB for a large picture of one colour.
    image.save(&buffer, "JPG", 20);
    return bytes;
}

constexpr QSize square()
{
    return {2048, 2048};
}

// `picture`, a GIF or a JPEG, with its header telling `size` in place of its own.
QByteArray withHeaderSize(QByteArray picture, QSize size)
{
    const auto width = quint16(size.width()), height = quint16(size.height());
    if (picture.startsWith("GIF")) {
        // The logical screen, after the signature.
        qToLittleEndian(width, picture.data() + 6);
        qToLittleEndian(height, picture.data() + 8);
        // The image, after its separator and its place.
        const qsizetype at = picture.indexOf(',', 13);
        qToLittleEndian(width, picture.data() + at + 5);
        qToLittleEndian(height, picture.data() + at + 7);
    } else {
        // The frame header: its marker, length and precision, then height and width.
        const qsizetype at = picture.indexOf(QByteArrayView("\xff\xc0", 2));
        qToBigEndian(height, picture.data() + at + 5);
        qToBigEndian(width, picture.data() + at + 7);
    }
    return picture;
}

int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

} // namespace

class TestPictureFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // First, while this process has loaded no plug-in (writing a picture would load them all).
    void onlyTheReaderOfTheSuffixIsLoaded()
    {
        const QString source = QStringLiteral(TRALVI_SOURCE_FOLDER);
        QCOMPARE(loadedPlugins(), QStringList());
        QCOMPARE(readPicture(source + QStringLiteral("/maze/data/puntatore.png")).size(),
                 QSize(32, 32));
        QVERIFY(readPicture(m_dir.filePath(QStringLiteral("missing.gif"))).isNull());
        QCOMPARE(loadedPlugins(), QStringList());
        QVERIFY(
            !readPicture(source + QStringLiteral("/memory/data/archiviimmagini/3/6.jpg")).isNull());
        QCOMPARE(loadedPlugins(), QStringList{QStringLiteral("libqjpeg.so")});
    }

    // Still before any picture is written: a window's menu bar under the application style
    // reads no picture (its overflow arrow, never shown), and the style's icons, once shown,
    // are the platform style's own.
    void standardIconsAreReadWhenShown()
    {
        const QString platformStyle = qApp->style()->name();
        installApplicationStyle();
        const QStringList before = loadedPlugins();
        QMenuBar bar;
        bar.addMenu(QStringLiteral("File"));
        QCOMPARE(loadedPlugins(), before);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(platformStyle));
        for (const auto which : {QStyle::SP_MessageBoxQuestion, QStyle::SP_DirIcon,
                                 QStyle::SP_ToolBarHorizontalExtensionButton}) {
            const QIcon later = qApp->style()->standardIcon(which);
            const QIcon now = plain->standardIcon(which);
            QCOMPARE(later.isNull(), now.isNull());
            QCOMPARE(later.availableSizes(), now.availableSizes());
            QCOMPARE(later.pixmap(32).toImage(), now.pixmap(32).toImage());
            QCOMPARE(later.pixmap(QSize(20, 20), QIcon::Disabled).toImage(),
                     now.pixmap(QSize(20, 20), QIcon::Disabled).toImage());
        }
    }

    void readsWhatQImageReads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format"); // how it is written; empty: garbage
        QTest::newRow("PNG") << "c.png" << QByteArray("PNG");
        QTest::newRow("PNG named .jpg") << "d.jpg" << QByteArray("PNG");
        QTest::newRow("JPEG named .png") << "e.png" << QByteArray("JPG");
        QTest::newRow("no suffix") << "f" << QByteArray("PNG");
        QTest::newRow("not a picture") << "g.png" << QByteArray();
        QTest::newRow("unknown suffix") << "h.xyz" << QByteArray("BMP");
        QTest::newRow("missing") << "" << QByteArray();
    }

    void readsWhatQImageReads()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        const QString path = m_dir.filePath(name.isEmpty() ? QStringLiteral("none.png") : name);
        if (!name.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (format.isEmpty())
                file.write("not a picture at all");
            else
                QVERIFY(sample().save(&file, format.constData()));
        }
        const QImage read = readPicture(path);
        QCOMPARE(read, QImage(path));
        QCOMPARE(read.isNull(), name.isEmpty() || format.isEmpty());
    }

    // What stands in a picture's place but is none to read gives no picture, without taking
    // the file in: a huge file (a real PNG at its end), an endless device, a fifo nobody writes
    // into (a read of which would never return).
    void oddFilesGiveNoPicture_data() { oddfiles::addRows(); }

    void oddFilesGiveNoPicture()
    {
        QFETCH(QString, kind);
        const QString path = m_dir.filePath(kind + QStringLiteral(".png"));
        QVERIFY(oddfiles::make(kind, path, png(sample())));
        QVERIFY(oddfiles::resetPeak());
        const long before = oddfiles::peakMegabytes();
        const qint64 read = oddfiles::bytesRead();
        QVERIFY(readPicture(path).isNull());
        QVERIFY(readPicture(path, QSize(8, 8)).isNull());
        QVERIFY(readIcon(path).isNull());
        QCOMPARE_LT(oddfiles::bytesRead() - read, 64 * 1024);
        QCOMPARE_LT(oddfiles::peakMegabytes() - before, 8);
    }

    // A file up to 32 MiB is read, one byte more is not. Bytes after a PNG's end are ignored by
    // its reader; the hole of a sparse file reads as zero bytes.
    void fileUpToTheBoundIsRead_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the bound") << qint64(32 * 1024 * 1024) << true;
        QTest::newRow("a byte past it") << qint64(32 * 1024 * 1024 + 1) << false;
    }

    void fileUpToTheBoundIsRead()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        const QString path = m_dir.filePath(QStringLiteral("bound.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(png(sample())) > 0);
        QVERIFY(file.resize(size));
        file.close();
        QCOMPARE(readPicture(path), read ? sample() : QImage());
        QCOMPARE(readPicture(path, QSize(6, 4)).size(), read ? QSize(6, 4) : QSize(0, 0));
    }

    // A picture is read whole up to 2048 x 2048 pixels (4 194 304), whatever its shape, and at a
    // small size up to 8192 x 8192: a camera's photo shows in a small frame. A larger one is
    // refused from its header, before a pixel is decoded, in every format the programs carry;
    // a JPEG or a PNG read small is decoded small, a GIF whole and then scaled.
    void picturesUpToTheBoundAreRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("small");
        // How much more the read at a small size may hold at once, in MB.
        QTest::addColumn<long>("smallMegabytes");
        const QSize square(2048, 2048), wide(4096, 1024), large(5000, 5000);
        const QSize past(8193, 8192), photo(4032, 3024);
        QTest::newRow("PNG at the bound") << "a.png" << square << true << true << 8L;
        QTest::newRow("PNG a column past") << "b.png" << QSize(2049, 2048) << false << true << 8L;
        QTest::newRow("PNG a row past") << "c.png" << QSize(2048, 2049) << false << true << 8L;
        QTest::newRow("wide PNG at the bound") << "d.png" << wide << true << true << 8L;
        QTest::newRow("wide PNG a column past")
            << "e.png" << QSize(4097, 1024) << false << true << 8L;
        // Qt's PNG reader scales as it reads, row by row: the read holds little more.
        QTest::newRow("large PNG") << "f.png" << large << false << true << 8L;
        QTest::newRow("large PNG named .gif") << "g.gif" << large << false << true << 8L;
        QTest::newRow("JPEG at the bound") << "h.jpg" << square << true << true << 8L;
        QTest::newRow("large JPEG") << "i.jpg" << large << false << true << 8L;
        QTest::newRow("photo JPEG") << "l.jpg" << photo << false << true << 8L;
        QTest::newRow("24 M photo JPEG") << "m.jpg" << QSize(6000, 4000) << false << true << 8L;
        QTest::newRow("JPEG at the decode bound")
            << "n.jpg" << QSize(8192, 8192) << false << true << 8L;
        QTest::newRow("JPEG past the decode bound") << "o.jpg" << past << false << false << 8L;
        // Decoded whole, then scaled: one whole picture at a time.
        QTest::newRow("GIF at the bound") << "j.gif" << square << true << true << 40L;
        QTest::newRow("large GIF") << "k.gif" << large << false << true << 120L;
        QTest::newRow("GIF past the decode bound") << "p.gif" << past << false << false << 8L;
    }

    void picturesUpToTheBoundAreRead()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, whole);
        QFETCH(bool, small);
        QFETCH(long, smallMegabytes);
        const QString path = m_dir.filePath(name);
        const QString suffix = QFileInfo(name).suffix();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Qt writes no GIF: those come from the test's data, made by tools/make_large_pictures.sh.
        // Past 2048 x 2048 a JPEG is made small, its header then telling the size: decoding
        // reaches the end of its data early and goes on in grey.
        if (suffix == QLatin1String("gif") && name != QLatin1String("g.gif")) {
            QFile gif(QStringLiteral("%1/%2.gif")
                          .arg(qEnvironmentVariable("TRALVI_TEST_DATA"),
                               size == square() ? QStringLiteral("2048x2048")
                                                : QStringLiteral("5000x5000")));
            QVERIFY(gif.open(QIODevice::ReadOnly));
            QVERIFY(file.write(withHeaderSize(gif.readAll(), size)) > 0);
        } else if (suffix == QLatin1String("jpg")) {
            QImage picture(size.boundedTo(square()), QImage::Format_RGB32);
            picture.fill(oddfiles::kLargePictureColour);
            QVERIFY(file.write(withHeaderSize(jpeg(picture), size)) > 0);
        } else {
            QVERIFY(file.write(oddfiles::largePicture(size)) > 0);
        }
        file.close();
        QVERIFY(oddfiles::resetPeak());
        const long before = oddfiles::peakMegabytes();
        QCOMPARE(readPicture(path).size(), whole ? size : QSize(0, 0));
        if (!whole) // 5000 x 5000 pixels would take 95 MB
            QCOMPARE_LT(oddfiles::peakMegabytes() - before, 8);
        QVERIFY(oddfiles::resetPeak());
        const long beforeSmall = oddfiles::peakMegabytes();
        const QImage read = readPicture(path, QSize(32, 24));
        QCOMPARE(read.size(), small ? QSize(32, 24) : QSize(0, 0));
        QCOMPARE_LT(oddfiles::peakMegabytes() - beforeSmall, smallMegabytes);
        // The picture's own colour, at the top, where the data of a JPEG made small lies.
        if (small)
            QCOMPARE_LT(colourDistance(read.pixel(0, 0), oddfiles::kLargePictureColour), 40);
    }

    // A picture refused for its size is refused from its header: the rest of its file, 16 MiB
    // here, is never read.
    void refusedFromTheHeaderAlone_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("scaledSize");
        QTest::newRow("whole, a column past") << QSize(2049, 2048) << QSize();
        QTest::newRow("small, a column past the decode bound") << QSize(8193, 8192) << QSize(8, 8);
    }

    void refusedFromTheHeaderAlone()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, scaledSize);
        const QString path = m_dir.filePath(QStringLiteral("padded.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(file.write(withHeaderSize(jpeg(picture), size)
                               .leftJustified(oddfiles::kPaddedPictureBytes, '\0')) > 0);
        file.close();
        const qint64 read = oddfiles::bytesRead();
        QVERIFY(readPicture(path, scaledSize).isNull());
        QCOMPARE_LT(oddfiles::bytesRead() - read, 256 * 1024);
    }

    // A pointer's picture no larger than 256 x 256 stays as it is; a larger one is scaled down
    // until its longer side is 256, and its hot spot with it.
    void pointerFitsWhatACursorHolds_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("hotSpot");
        QTest::addColumn<QSize>("fitSize");
        QTest::addColumn<QPoint>("fitHotSpot");
        QTest::newRow("small") << QSize(32, 32) << QPoint(10, 0) << QSize(32, 32) << QPoint(10, 0);
        QTest::newRow("at the bound")
            << QSize(256, 256) << QPoint(255, 128) << QSize(256, 256) << QPoint(255, 128);
        QTest::newRow("a column past")
            << QSize(257, 257) << QPoint(0, 0) << QSize(256, 256) << QPoint(0, 0);
        QTest::newRow("large square")
            << QSize(2048, 2048) << QPoint(682, 0) << QSize(256, 256) << QPoint(85, 0);
        QTest::newRow("tall") << QSize(1000, 4000) << QPoint(500, 2000) << QSize(64, 256)
                              << QPoint(32, 128);
        QTest::newRow("hot spot outside")
            << QSize(32, 32) << QPoint(40, -3) << QSize(32, 32) << QPoint(31, 0);
    }

    void pointerFitsWhatACursorHolds()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, hotSpot);
        QFETCH(QSize, fitSize);
        QFETCH(QPoint, fitHotSpot);
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const PointerPicture fit = fitPointer(picture, hotSpot);
        QCOMPARE(fit.picture.size(), fitSize);
        QCOMPARE(fit.hotSpot, fitHotSpot);
        QCOMPARE(fit.picture.pixel(fitSize.width() / 2, fitSize.height() / 2), qRgb(255, 0, 0));
        const QCursor cursor = makePointer(picture, hotSpot);
        QCOMPARE(cursor.pixmap().size(), fitSize);
        QCOMPARE(cursor.hotSpot(), fitHotSpot);
    }

    // Every picture the programs carry comes out pixel for pixel as before.
    void everyShippedPictureAsBefore()
    {
        int pictures = 0;
        QDirIterator it(QStringLiteral(TRALVI_SOURCE_FOLDER),
                        {QStringLiteral("*.png"), QStringLiteral("*.gif"), QStringLiteral("*.jpg")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.contains(QLatin1String("/data/")) || file.contains(QLatin1String("/tests/")))
                continue;
            const QImage read = readPicture(file);
            QVERIFY2(!read.isNull(), qPrintable(file));
            QVERIFY2(read == QImage(file), qPrintable(file));
            ++pictures;
        }
        QVERIFY(pictures > 200);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
