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

    // A picture is read up to 2048 x 2048 pixels (4 194 304), whatever its shape; a larger one
    // is refused from its header, before a pixel is decoded, in every format the programs
    // carry and also when it is asked for at a small size.
    void picturesUpToTheBoundAreRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("read");
        const QSize square(2048, 2048), wide(4096, 1024), large(5000, 5000);
        QTest::newRow("PNG at the bound") << "a.png" << square << true;
        QTest::newRow("PNG a column past") << "b.png" << QSize(2049, 2048) << false;
        QTest::newRow("PNG a row past") << "c.png" << QSize(2048, 2049) << false;
        QTest::newRow("wide PNG at the bound") << "d.png" << wide << true;
        QTest::newRow("wide PNG a column past") << "e.png" << QSize(4097, 1024) << false;
        QTest::newRow("large PNG") << "f.png" << large << false;
        QTest::newRow("large PNG named .gif") << "g.gif" << large << false;
        QTest::newRow("JPEG at the bound") << "h.jpg" << square << true;
        QTest::newRow("large JPEG") << "i.jpg" << large << false;
        QTest::newRow("GIF at the bound") << "j.gif" << square << true;
        QTest::newRow("large GIF") << "k.gif" << large << false;
    }

    void picturesUpToTheBoundAreRead()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, read);
        const QString path = m_dir.filePath(name);
        const QString suffix = QFileInfo(name).suffix();
        // Qt writes no GIF: those come from the test's data, made by tools/make_large_pictures.sh.
        if (suffix == QLatin1String("gif") && name != QLatin1String("g.gif")) {
            QVERIFY(QFile::copy(QStringLiteral("%1/%2x%3.gif")
                                    .arg(qEnvironmentVariable("TRALVI_TEST_DATA"))
                                    .arg(size.width())
                                    .arg(size.height()),
                                path));
        } else if (suffix == QLatin1String("jpg")) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            QVERIFY(picture.save(path, "JPG"));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(oddfiles::largePicture(size)) > 0);
        }
        QVERIFY(oddfiles::resetPeak());
        const long before = oddfiles::peakMegabytes();
        const QImage whole = readPicture(path);
        const QImage small = readPicture(path, QSize(32, 32));
        QCOMPARE(whole.size(), read ? size : QSize(0, 0));
        QCOMPARE(small.size(), read ? QSize(32, 32) : QSize(0, 0));
        if (!read) // 5000 x 5000 pixels would take 95 MB
            QCOMPARE_LT(oddfiles::peakMegabytes() - before, 8);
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
