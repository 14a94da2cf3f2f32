#include "forms/imagebox.h"
#include "forms/pictureloader.h"
#include "windowtesting.h"

#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace {

using windowtesting::kPatienceMs;

// A picture of one colour, with a band of another along its top, as a photo's file.
QString photo(const QTemporaryDir &dir, const QString &name, QColor colour, QSize size = {800, 600})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    return image.save(path, "JPG", 95) ? path : QString();
}

// The colour in the middle of what `box` shows; invalid when it shows nothing.
QColor middle(const ImageBox *box)
{
    const QImage p = box->picture();
    return p.isNull() ? QColor() : p.pixelColor(p.width() / 2, p.height() / 2);
}

bool near(QColor a, QColor b)
{
    return a.isValid() && qAbs(a.red() - b.red()) < 16 && qAbs(a.green() - b.green()) < 16 &&
           qAbs(a.blue() - b.blue()) < 16;
}

// The boxes it watches that were painted holding a picture, in the order of the paintings, and
// every box painted at all.
class PaintLog : public QObject
{
public:
    QList<QObject *> painted;
    QSet<QObject *> any;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        any << watched;
        if (!static_cast<ImageBox *>(watched)->picture().isNull())
            painted << watched;
        return false;
    }
};

} // namespace

class TestPictureLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(600, 300);
        for (int i = 0; i < 4; ++i) {
            auto *box = new ImageBox(m_window.get());
            box->setStretch(true);
            box->setBorder(true);
            box->setGeometry(10 + 140 * i, 10, 120 + 10 * i, 90);
            m_boxes.append(box);
        }
        m_red = photo(m_dir, "rosso.jpg", Qt::red);
        m_blue = photo(m_dir, "blu.jpg", Qt::blue);
        m_green = photo(m_dir, "verde.jpg", Qt::green);
        QVERIFY(!m_red.isEmpty() && !m_blue.isEmpty() && !m_green.isEmpty());
    }

    void cleanup()
    {
        m_boxes.clear();
        m_window.reset();
        windowtesting::flushEvents();
    }

    void readsAwayFromTheWindowAtEachBoxSize()
    {
        PictureLoader loader;
        const QString files[] = {m_red, m_blue, m_green, m_red};
        for (int i = 0; i < 4; ++i)
            loader.show(m_boxes[i], files[i]);
        // Nothing is decoded on the window's thread: the boxes wait, empty.
        QVERIFY(!loader.idle());
        for (ImageBox *box : std::as_const(m_boxes))
            QVERIFY(box->picture().isNull());
        QTRY_VERIFY_WITH_TIMEOUT(loader.idle(), kPatienceMs);
        const QColor colours[] = {Qt::red, Qt::blue, Qt::green, Qt::red};
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(near(middle(m_boxes[i]), colours[i]), qPrintable(QString::number(i)));
            QCOMPARE(m_boxes[i]->picture().size(), m_boxes[i]->pictureArea().size());
        }
    }

    void oneReadForEveryBoxOfTheSameSize()
    {
        PictureLoader loader;
        m_boxes[1]->resize(m_boxes[0]->size());
        loader.show(m_boxes[0], m_blue);
        loader.show(m_boxes[1], m_blue);
        QTRY_VERIFY_WITH_TIMEOUT(loader.idle(), kPatienceMs);
        QCOMPARE(m_boxes[1]->picture().cacheKey(), m_boxes[0]->picture().cacheKey());
        // Kept: shown again at once, from the same read, in a box of that size.
        m_boxes[2]->resize(m_boxes[0]->size());
        loader.show(m_boxes[2], m_blue);
        QVERIFY(loader.idle());
        QCOMPARE(m_boxes[2]->picture().cacheKey(), m_boxes[0]->picture().cacheKey());
        // Another size is another read.
        loader.show(m_boxes[3], m_blue);
        QVERIFY(m_boxes[3]->picture().isNull());
        QTRY_VERIFY_WITH_TIMEOUT(loader.idle(), kPatienceMs);
        QCOMPARE(m_boxes[3]->picture().size(), m_boxes[3]->pictureArea().size());
    }

    void aReplacedFileShowsAfterForget()
    {
        PictureLoader loader;
        loader.show(m_boxes[0], m_red);
        QTRY_VERIFY_WITH_TIMEOUT(loader.idle(), kPatienceMs);
        QVERIFY(QFile::remove(m_red));
        QVERIFY(QFile::copy(m_green, m_red));
        loader.show(m_boxes[0], m_red);
        QVERIFY(near(middle(m_boxes[0]), Qt::red));
        loader.forget();
        loader.show(m_boxes[0], m_red);
        QTRY_VERIFY_WITH_TIMEOUT(loader.idle(), kPatienceMs);
        QVERIFY(near(middle(m_boxes[0]), Qt::green));
    }

    void aReadNoLongerWantedFillsNothing_data()
    {
        QTest::addColumn<bool>("forget");
        QTest::newRow("forget") << true;
        QTest::newRow("clear") << false;
    }

    void aReadNoLongerWantedFillsNothing()
    {
        QFETCH(bool, forget);
        PictureLoader loader;
        // Large enough that the read is still under way when the wish changes.
        const QString big = photo(m_dir, "grande.jpg", Qt::red, {4000, 3000});
        loader.show(m_boxes[0], big);
        if (forget) {
            loader.forget();
            loader.show(m_boxes[0], m_blue);
        } else {
            loader.clear(m_boxes[0]);
            loader.show(m_boxes[1], m_blue);
        }
        // The same picture again, in another box: once it is there, so is the first read.
        m_boxes[2]->resize(m_boxes[0]->size());
        loader.show(m_boxes[2], big);
        QTRY_VERIFY_WITH_TIMEOUT(loader.idle(), kPatienceMs);
        QVERIFY(near(middle(m_boxes[2]), Qt::red));
        QVERIFY(forget ? near(middle(m_boxes[0]), Qt::blue) : m_boxes[0]->picture().isNull());
    }

    void heldReadsWaitForTheSizeTheWindowIsShownAt()
    {
        PictureLoader loader;
        loader.hold();
        loader.show(m_boxes[0], m_red);
        QTest::qWait(0);
        windowtesting::flushEvents();
        QVERIFY(m_boxes[0]->picture().isNull());
        QVERIFY(!loader.idle());
        m_boxes[0]->resize(300, 200);
        loader.release();
        QTRY_VERIFY_WITH_TIMEOUT(loader.idle(), kPatienceMs);
        QCOMPARE(m_boxes[0]->picture().size(), QSize(298, 198));
        QVERIFY(near(middle(m_boxes[0]), Qt::red));
    }

    void aMissingFileLeavesAnEmptyFrame()
    {
        PictureLoader loader;
        loader.show(m_boxes[0], m_dir.filePath("manca.jpg"));
        QTRY_VERIFY_WITH_TIMEOUT(loader.idle(), kPatienceMs);
        QVERIFY(m_boxes[0]->picture().isNull());
    }

    void aBoxGoneWhileReadIsForgotten()
    {
        PictureLoader loader;
        loader.show(m_boxes[0], m_red);
        loader.show(m_boxes[1], m_blue);
        delete m_boxes.takeFirst();
        QTRY_VERIFY_WITH_TIMEOUT(loader.idle(), kPatienceMs);
        QVERIFY(near(middle(m_boxes[0]), Qt::blue));
    }

    // Emptying a box that shows nothing leaves its place alone: nothing there is painted again.
    void anEmptyBoxIsNotPaintedAgain()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kPatienceMs));
        PictureLoader loader;
        PaintLog log;
        for (ImageBox *box : std::as_const(m_boxes))
            box->installEventFilter(&log);
        loader.show(m_boxes[0], m_red);
        QTRY_VERIFY_WITH_TIMEOUT(log.painted.contains(m_boxes[0]), kPatienceMs);
        loader.clear(m_boxes[0]);
        QVERIFY(m_boxes[0]->picture().isNull());
        log.any.clear();
        QTRY_VERIFY_WITH_TIMEOUT(log.any.contains(m_boxes[0]), kPatienceMs);
        log.any.clear();
        loader.clear(m_boxes[0]);
        // Painted in the same pass as the first box would be, had it asked.
        m_boxes[1]->update();
        QTRY_VERIFY_WITH_TIMEOUT(log.any.contains(m_boxes[1]), kPatienceMs);
        QVERIFY(!log.any.contains(m_boxes[0]));
    }

    // A window's loader may go with it while its reads are under way: they end quietly, and
    // fill nothing.
    void aLoaderGoneWhileReadingIsQuiet()
    {
        const QString big = photo(m_dir, "grande.jpg", Qt::red, {4000, 3000});
        auto loader = std::make_unique<PictureLoader>();
        loader->show(m_boxes[0], big);
        loader->show(m_boxes[1], m_blue);
        loader.reset();
        QThreadPool::globalInstance()->waitForDone();
        windowtesting::flushEvents();
        QVERIFY(m_boxes[0]->picture().isNull());
        QVERIFY(m_boxes[1]->picture().isNull());
    }

    // The wait ends once every box has been painted with its picture, never before, and not
    // while the window is not on the screen.
    void drawnOnlyOnceEveryPictureIsOnTheScreen()
    {
        PictureLoader loader;
        PaintLog log;
        for (ImageBox *box : std::as_const(m_boxes))
            box->installEventFilter(&log);
        const QString files[] = {m_red, m_blue, m_green};
        for (int i = 0; i < 3; ++i)
            loader.show(m_boxes[i], files[i]);
        QList<QObject *> paintedBefore;
        int pictures = -1;
        loader.whenDrawn({m_boxes[0], m_boxes[1], m_boxes[2]}, [&] {
            paintedBefore = log.painted;
            pictures = 0;
            for (int i = 0; i < 3; ++i)
                pictures += !m_boxes[i]->picture().isNull();
        });
        QTRY_VERIFY_WITH_TIMEOUT(loader.idle(), kPatienceMs);
        windowtesting::flushEvents();
        QCOMPARE(pictures, -1);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kPatienceMs));
        QTRY_COMPARE_WITH_TIMEOUT(pictures, 3, kPatienceMs);
        for (int i = 0; i < 3; ++i)
            QVERIFY(paintedBefore.contains(m_boxes[i]));
    }

    void aNewWaitReplacesTheOldOne()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kPatienceMs));
        PictureLoader loader;
        loader.show(m_boxes[0], m_red);
        int first = 0;
        int second = 0;
        loader.whenDrawn({m_boxes[0]}, [&] { ++first; });
        loader.whenDrawn({m_boxes[0]}, [&] { ++second; });
        QTRY_COMPARE_WITH_TIMEOUT(second, 1, kPatienceMs);
        // A picture kept: the wait still ends only after the box is painted again.
        loader.whenDrawn({m_boxes[0]}, [&] { ++second; });
        QCOMPARE(second, 1);
        QTRY_COMPARE_WITH_TIMEOUT(second, 2, kPatienceMs);
        windowtesting::flushEvents();
        QCOMPARE(first, 0);
        QCOMPARE(second, 2);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_window;
    QList<ImageBox *> m_boxes;
    QString m_red;
    QString m_blue;
    QString m_green;
};

QTEST_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
