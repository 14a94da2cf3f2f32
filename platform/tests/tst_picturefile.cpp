#include "forms/appstyle.h"
#include "oddfiles.h"
#include "picturefile.h"

#include <QApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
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

    // What stands in a picture's place but is none to read gives no picture, at once and
    // without taking the file in: a huge file (a real PNG at its end), an endless device, a
    // fifo nobody writes into. A picture just within the bound is still read.
    void oddFilesGiveNoPicture_data() { oddfiles::addRows(); }

    void oddFilesGiveNoPicture()
    {
        QFETCH(QString, kind);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(sample().save(&buffer, "PNG"));
        const QString path = m_dir.filePath(kind + QStringLiteral(".png"));
        QVERIFY(oddfiles::make(kind, path, png));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(readPicture(path).isNull());
        QVERIFY(readPicture(path, QSize(8, 8)).isNull());
        QVERIFY(readIcon(path).isNull());
        QCOMPARE_LT(clock.elapsed(), 5000); // a blocked read would never return
        QCOMPARE_LT(oddfiles::peakMegabytes(), 200);
    }

    void pictureAtTheBoundIsRead()
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(sample().save(&buffer, "PNG"));
        // Bytes after a PNG's end are ignored by its reader.
        png.append(QByteArray(kPictureBytes - png.size(), '\0'));
        const QString path = m_dir.filePath(QStringLiteral("bound.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(png), kPictureBytes);
        file.close();
        QCOMPARE(readPicture(path), sample());
        QCOMPARE(readPicture(path, QSize(6, 4)).size(), QSize(6, 4));
        QVERIFY(file.open(QIODevice::Append));
        file.write("x");
        file.close();
        QVERIFY(readPicture(path).isNull());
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
