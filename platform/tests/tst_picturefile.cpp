#include "forms/appstyle.h"
#include "oddfiles.h"
#include "picturefile.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <array>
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

QByteArray jpeg(const QImage &image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    // A low quality: a few KB for a large picture of one colour.
    writer.setQuality(20);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

constexpr QSize square()
{
    return {2048, 2048};
}

// `picture`, a GIF or a JPEG, with its header telling `size` in place of its own; a GIF's logical
// screen `screen`, when given, in place of `size`.
QByteArray withHeaderSize(QByteArray picture, QSize size, QSize screen = QSize())
{
    const auto width = quint16(size.width()), height = quint16(size.height());
    if (picture.startsWith("GIF")) {
        // The logical screen, after the signature.
        qToLittleEndian(quint16(screen.isValid() ? screen.width() : width), picture.data() + 6);
        qToLittleEndian(quint16(screen.isValid() ? screen.height() : height), picture.data() + 8);
        // The image, after its separator and its place.
        const qsizetype at = picture.indexOf(',', 13);
        qToLittleEndian(width, picture.data() + at + 5);
        qToLittleEndian(height, picture.data() + at + 7);
    } else {
        // The frame header, baseline or progressive: its marker, length and precision, then
        // height and width.
        qsizetype at = picture.indexOf(QByteArrayView("\xff\xc0", 2));
        if (at < 0)
            at = picture.indexOf(QByteArrayView("\xff\xc2", 2));
        qToBigEndian(height, picture.data() + at + 5);
        qToBigEndian(width, picture.data() + at + 7);
    }
    return picture;
}

// `jpeg`, of three colours in one scan, with its first scan's header naming only the first
// colour: a JPEG that comes in a scan for each colour begins so.
QByteArray withScanForEachColour(QByteArray jpeg)
{
    const qsizetype at = jpeg.indexOf(QByteArrayView("\xff\xda", 2));
    // Marker, length, colours, each colour's tables, then the spectral selection.
    const int length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    return jpeg.replace(at, 2 + length,
                        QByteArray("\xff\xda\x00\x08\x01", 5) + jpeg.mid(at + 5, 2) +
                            QByteArray("\x00\x3f\x00", 3));
}

// `picture` as Apple's icons, whose reader tells no size before it decodes, padded to
// oddfiles::kPaddedPictureBytes by a block that reader skips.
QByteArray paddedIcon(const QImage &picture)
{
    QByteArray icon;
    QBuffer buffer(&icon);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "ICNS");
    // The container, then each block, begins with its type and its length.
    QByteArray block("icnV\0\0\0\0", 8);
    qToBigEndian(quint32(oddfiles::kPaddedPictureBytes - icon.size()), block.data() + 4);
    icon = (icon + block).leftJustified(oddfiles::kPaddedPictureBytes, '\0');
    qToBigEndian(quint32(icon.size()), icon.data() + 4);
    return icon;
}

// A PNG of `size` pixels in oddfiles::kLargePictureColour, of 8-bit colour and interlaced (Qt
// writes none): its rows pass by pass, each row its filter byte and its pixels.
QByteArray interlacedPng(QSize size)
{
    const auto chunk = [](const QByteArray &type, const QByteArray &data) {
        QByteArray length(4, '\0'), check(4, '\0');
        qToBigEndian(quint32(data.size()), length.data());
        quint32 crc = ~0u;
        for (const char byte : type + data) {
            crc ^= uchar(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        qToBigEndian(~crc, check.data());
        return length + type + data + check;
    };
    QByteArray header(13, '\0');
    qToBigEndian(quint32(size.width()), header.data());
    qToBigEndian(quint32(size.height()), header.data() + 4);
    header[8] = 8;  // bits a sample
    header[9] = 2;  // colour
    header[12] = 1; // interlaced
    const QRgb colour = oddfiles::kLargePictureColour;
    const char rgb[] = {char(qRed(colour)), char(qGreen(colour)), char(qBlue(colour))};
    const QByteArray pixel(rgb, 3);
    QByteArray rows;
    // Each pass's first column and row, and its steps.
    for (const auto &[x, y, dx, dy] : {std::array{0, 0, 8, 8},
                                       {4, 0, 8, 8},
                                       {0, 4, 4, 8},
                                       {2, 0, 4, 4},
                                       {0, 2, 2, 4},
                                       {1, 0, 2, 2},
                                       {0, 1, 1, 2}}) {
        const int columns = (size.width() - x + dx - 1) / dx;
        const int passRows = (size.height() - y + dy - 1) / dy;
        if (columns > 0 && passRows > 0)
            rows += (QByteArray(1, '\0') + pixel.repeated(columns)).repeated(passRows);
    }
    // qCompress puts the length before the zlib stream.
    return QByteArray("\x89PNG\r\n\x1a\n") + chunk("IHDR", header) +
           chunk("IDAT", qCompress(rows).mid(4)) + chunk("IEND", {});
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
    // small size up to 8192 x 8192 when its reader decodes it small (a JPEG of one scan, a PNG of
    // 8-bit colour): a camera's photo shows in a small frame. A picture its reader decodes whole
    // before scaling it (a GIF, a progressive JPEG, a PNG of a palette or interlaced) is read at a
    // small size up to 4096 x 4096, holding no more than 128 MiB. A larger one is refused from its
    // header, before a pixel is decoded, in every format the programs carry.
    void picturesUpToTheBoundAreRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // How it is written beyond its format: "progressive" (a JPEG), "palette" or "interlaced"
        // (a PNG), "small screen" (a GIF whose picture, 256 x 256, is drawn on a logical screen
        // of `size`).
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("small");
        // How much more the read at a small size may hold at once, in MB.
        QTest::addColumn<long>("smallMegabytes");
        const QSize square(2048, 2048), wide(4096, 1024), large(5000, 5000);
        const QSize past(8193, 8192), photo(4032, 3024), eightThousand(8000, 8000);
        const QSize wholeBound(4096, 4096), columnPast(4097, 4096), rowPast(4096, 4097);
        const QByteArray plain;
        QTest::newRow("PNG at the bound") << "a.png" << square << plain << true << true << 8L;
        QTest::newRow("PNG a column past")
            << "b.png" << QSize(2049, 2048) << plain << false << true << 8L;
        QTest::newRow("PNG a row past")
            << "c.png" << QSize(2048, 2049) << plain << false << true << 8L;
        QTest::newRow("wide PNG at the bound") << "d.png" << wide << plain << true << true << 8L;
        QTest::newRow("wide PNG a column past")
            << "e.png" << QSize(4097, 1024) << plain << false << true << 8L;
        // Qt's PNG reader scales as it reads, row by row: the read holds little more.
        QTest::newRow("large PNG") << "f.png" << large << plain << false << true << 8L;
        QTest::newRow("large PNG named .gif") << "g.gif" << large << plain << false << true << 8L;
        QTest::newRow("JPEG at the bound") << "h.jpg" << square << plain << true << true << 8L;
        QTest::newRow("large JPEG") << "i.jpg" << large << plain << false << true << 8L;
        QTest::newRow("photo JPEG") << "l.jpg" << photo << plain << false << true << 8L;
        QTest::newRow("24 M photo JPEG")
            << "m.jpg" << QSize(6000, 4000) << plain << false << true << 8L;
        QTest::newRow("8000 x 8000 JPEG")
            << "q.jpg" << eightThousand << plain << false << true << 8L;
        QTest::newRow("JPEG at the decode bound")
            << "n.jpg" << QSize(8192, 8192) << plain << false << true << 8L;
        QTest::newRow("JPEG past the decode bound")
            << "o.jpg" << past << plain << false << false << 8L;
        // Decoded whole, then scaled: one whole picture at a time.
        QTest::newRow("GIF at the bound") << "j.gif" << square << plain << true << true << 40L;
        QTest::newRow("GIF at the whole-decode bound")
            << "r.gif" << wholeBound << plain << false << true << 80L;
        QTest::newRow("GIF a column past the whole-decode bound")
            << "s.gif" << columnPast << plain << false << false << 8L;
        QTest::newRow("large GIF") << "k.gif" << large << plain << false << false << 8L;
        QTest::newRow("GIF past the decode bound")
            << "p.gif" << past << plain << false << false << 8L;
        // Its reader tells the picture's size, but decodes into the whole screen.
        QTest::newRow("GIF of a screen past the whole-decode bound")
            << "t.gif" << columnPast << QByteArray("small screen") << false << false << 8L;
        // The reader holds every scan's coefficients, here 3 bytes a pixel.
        const QByteArray progressive("progressive");
        QTest::newRow("progressive JPEG at the whole-decode bound")
            << "u.jpg" << wholeBound << progressive << false << true << 64L;
        QTest::newRow("progressive JPEG a row past the whole-decode bound")
            << "v.jpg" << rowPast << progressive << false << false << 8L;
        QTest::newRow("8000 x 8000 progressive JPEG")
            << "w.jpg" << eightThousand << progressive << false << false << 8L;
        // A palette is decoded whole, then made 32-bit to be scaled.
        QTest::newRow("palette PNG at the whole-decode bound")
            << "x.png" << wholeBound << QByteArray("palette") << false << true << 120L;
        QTest::newRow("palette PNG a column past the whole-decode bound")
            << "y.png" << columnPast << QByteArray("palette") << false << false << 8L;
        QTest::newRow("interlaced PNG at the whole-decode bound")
            << "z.png" << wholeBound << QByteArray("interlaced") << false << true << 80L;
        QTest::newRow("interlaced PNG a row past the whole-decode bound")
            << "za.png" << rowPast << QByteArray("interlaced") << false << false << 8L;
    }

    void picturesUpToTheBoundAreRead()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QByteArray, kind);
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
            const QByteArray written = kind.isEmpty()
                                           ? withHeaderSize(gif.readAll(), size)
                                           : withHeaderSize(gif.readAll(), QSize(256, 256), size);
            QVERIFY(file.write(written) > 0);
        } else if (suffix == QLatin1String("jpg")) {
            QImage picture(size.boundedTo(square()), QImage::Format_RGB32);
            picture.fill(oddfiles::kLargePictureColour);
            QVERIFY(file.write(withHeaderSize(jpeg(picture, kind == "progressive"), size)) > 0);
        } else if (kind == "palette") {
            QImage picture(size, QImage::Format_Indexed8);
            picture.setColorTable({oddfiles::kLargePictureColour});
            picture.fill(0);
            QVERIFY(file.write(png(picture)) > 0);
        } else if (kind == "interlaced") {
            QVERIFY(file.write(interlacedPng(size)) > 0);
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
    // here, is never read. So is one read at a small size whose header tells no size.
    void refusedFromTheHeaderAlone_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QSize>("scaledSize");
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QByteArray baseline = jpeg(picture);
        const QSize wholePast(4097, 4096);
        QTest::newRow("whole, a column past")
            << withHeaderSize(baseline, QSize(2049, 2048)) << QSize();
        QTest::newRow("small, a column past the decode bound")
            << withHeaderSize(baseline, QSize(8193, 8192)) << QSize(8, 8);
        const QByteArray progressive = jpeg(picture, true);
        QTest::newRow("small, progressive, a column past the whole-decode bound")
            << withHeaderSize(progressive, wholePast) << QSize(8, 8);
        QTest::newRow("small, a scan for each colour, a column past the whole-decode bound")
            << withScanForEachColour(withHeaderSize(baseline, wholePast)) << QSize(8, 8);
        // Wider than the picture, which its reader then decodes at its own size.
        QTest::newRow("wider than the picture, a column past the whole-decode bound")
            << withHeaderSize(baseline, wholePast) << QSize(5000, 8);
        QTest::newRow("small, a header that tells no size") << paddedIcon(picture) << QSize(8, 8);
    }

    void refusedFromTheHeaderAlone()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QSize, scaledSize);
        const QString path = m_dir.filePath(QStringLiteral("padded.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(picture.leftJustified(oddfiles::kPaddedPictureBytes, '\0')) > 0);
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
