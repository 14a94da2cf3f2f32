/*
 * Drives PictureBox drawing calls, which take coordinates in twips, and checks the pixels of its
 * persistent image() and of its on-screen grab. Each test starts from a fresh 100 x 80 box made in
 * init(). tw() turns pixel positions into twips, picture() renders a region as a grid of '#' and
 * '.' so it can be compared as text, and count() tallies the pixels of one exact colour. The cases
 * pin pen-width rounding and round ends, dots for shapes of no size, cls and the back colour,
 * resizing, pictures, the border, child image controls and which rectangles a drawing asks to
 * repaint.
 */
#include "forms/imagebox.h"
#include "forms/picturebox.h"
#include "twips.h"
#include "windowtesting.h"

#include <QPaintEvent>
#include <QTest>

namespace {

// Twips of a pixel position, so the tests read in pixels at any DPI.
double tw(int px)
{
    return px * twips::perPixel();
}

// The pixels of `region` as rows of '#' (the colour `ink`) and '.' (anything else).
QString picture(const QImage &image, const QRect &region, QColor ink)
{
    QStringList rows;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        QString row;
        for (int x = region.left(); x <= region.right(); ++x)
            row += image.pixelColor(x, y) == ink ? QLatin1Char('#') : QLatin1Char('.');
        rows << row;
    }
    return rows.join(QLatin1Char('\n'));
}

int count(const QImage &image, QColor ink)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == ink;
    return n;
}

// The rectangles the client area is asked to paint.
class PaintLog : public QObject
{
public:
    // Every paint rectangle in the order it arrives; its size tells how many paints happened.
    QList<QRect> rects;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            rects << static_cast<QPaintEvent *>(event)->rect();
        // Passing the event on, rather than returning true, lets the client area still paint.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestPictureBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Runs before each test function and each data row, so no drawing, size or pen width
        // carries over.
        m_box = std::make_unique<PictureBox>();
        m_box->resize(100, 80);
    }

    void lineOfWidth3CoversThreeRowsWithRoundEnds()
    {
        m_box->setDrawWidth(3);
        m_box->line(tw(10), tw(10), tw(30), tw(10), Qt::red);
        const QImage img = m_box->image();
        // image() has the size of the client area, here the whole box because no border is set.
        QCOMPARE(img.size(), QSize(100, 80));
        // Rows 9..11, one pixel of round end beyond each end point.
        QCOMPARE(picture(img, QRect(7, 8, 4, 5), Qt::red), QStringLiteral("....\n"
                                                                          "..##\n"
                                                                          "..##\n"
                                                                          "..##\n"
                                                                          "...."));
        // Width 3 from (10,10) to (30,10) covers rows 9..11 and columns 9..31: 23 columns of 3
        // gives 69 red pixels, so column 31 is red and column 32 is white.
        QCOMPARE(count(img, Qt::red), 3 * 23);
        QCOMPARE(img.pixelColor(31, 10), QColor(Qt::red));
        QCOMPARE(img.pixelColor(32, 10), QColor(Qt::white));
    }

    void evenWidthLeansUpAndLeft()
    {
        m_box->setDrawWidth(4);
        m_box->line(tw(50), tw(10), tw(50), tw(40), Qt::blue);
        const QImage img = m_box->image();
        // Width 4 about x = 50 covers columns 48..51: two pixels to the left of the point and one
        // to the right.
        for (int x = 47; x <= 52; ++x)
            QCOMPARE(img.pixelColor(x, 25) == QColor(Qt::blue), x >= 48 && x <= 51);
    }

    void zeroLengthLineIsARoundDot_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("dot");
        QTest::newRow("1") << 1
                           << QStringLiteral(".......\n"
                                             ".......\n"
                                             ".......\n"
                                             "...#...\n"
                                             ".......\n"
                                             ".......\n"
                                             ".......");
        QTest::newRow("2") << 2
                           << QStringLiteral(".......\n"
                                             ".......\n"
                                             "..##...\n"
                                             "..##...\n"
                                             ".......\n"
                                             ".......\n"
                                             ".......");
        // Width 5 rounds off the corners of the 5 x 5 square centred on (40,40). Width 2 puts its
        // extra pixel up and to the left.
        QTest::newRow("5") << 5
                           << QStringLiteral(".......\n"
                                             "..###..\n"
                                             ".#####.\n"
                                             ".#####.\n"
                                             ".#####.\n"
                                             "..###..\n"
                                             ".......");
    }

    void zeroLengthLineIsARoundDot()
    {
        QFETCH(int, width);
        QFETCH(QString, dot);
        m_box->setDrawWidth(width);
        m_box->line(tw(40), tw(40), tw(40), tw(40), Qt::black);
        QCOMPARE(picture(m_box->image(), QRect(37, 37, 7, 7), Qt::black), dot);
        // pset draws the same dot.
        m_box->cls();
        // pset uses the current draw width, so it must match the line's dot in every row.
        m_box->pset(tw(40), tw(40), Qt::black);
        QCOMPARE(picture(m_box->image(), QRect(37, 37, 7, 7), Qt::black), dot);
    }

    void boxOutlineAndFilled()
    {
        // The corners are inclusive: (2,2)-(6,5) covers columns 2..6 and rows 2..5, and the filled
        // box fills that same extent.
        m_box->box(tw(2), tw(2), tw(6), tw(5), Qt::green);
        m_box->box(tw(12), tw(2), tw(16), tw(5), Qt::green, true);
        QCOMPARE(picture(m_box->image(), QRect(1, 1, 17, 6), Qt::green),
                 QStringLiteral(".................\n"
                                ".#####.....#####.\n"
                                ".#...#.....#####.\n"
                                ".#...#.....#####.\n"
                                ".#####.....#####.\n"
                                "................."));
        // A box of no size is a round dot, like a line of no length: erasing one with the
        // other leaves nothing behind.
        m_box->cls();
        m_box->setDrawWidth(5);
        m_box->box(tw(40), tw(40), tw(40), tw(40), Qt::red);
        QVERIFY(count(m_box->image(), Qt::red) > 0);
        // The two shapes have the same footprint, so the white dot paints over every red pixel the
        // box drew.
        m_box->line(tw(40), tw(40), tw(40), tw(40), Qt::white);
        QCOMPARE(count(m_box->image(), Qt::red), 0);
        // A flat box with a wide pen is a band with square ends.
        m_box->cls();
        m_box->setDrawWidth(3);
        m_box->box(tw(20), tw(30), tw(24), tw(30), Qt::green);
        // Width 3 grows the flat box by one pixel on every side: columns 19..25 and rows 29..31.
        QCOMPARE(picture(m_box->image(), QRect(18, 28, 9, 5), Qt::green),
                 QStringLiteral(".........\n"
                                ".#######.\n"
                                ".#######.\n"
                                ".#######.\n"
                                "........."));
    }

    void backColorErasesTheDrawing()
    {
        m_box->line(tw(0), tw(0), tw(99), tw(79), Qt::red);
        QVERIFY(count(m_box->image(), Qt::red) > 0);
        // Setting the back colour clears all 100 x 80 pixels to it.
        m_box->setBackColor(Qt::yellow);
        QCOMPARE(count(m_box->image(), Qt::yellow), 100 * 80);
        // A line in the default colour is wiped by cls, which clears to the back colour, not to
        // white.
        m_box->line(tw(0), tw(0), tw(99), tw(79));
        m_box->cls();
        QCOMPARE(count(m_box->image(), Qt::yellow), 100 * 80);
    }

    void drawingSurvivesResizing()
    {
        m_box->setDrawWidth(1);
        m_box->line(tw(5), tw(5), tw(90), tw(5), Qt::red);
        // Shrinking clips the line's columns 5..90 to 5..19, which is 15 pixels. The clipped part
        // is kept: growing again shows all 86, and the new area is white.
        m_box->resize(20, 20);
        QCOMPARE(m_box->image().size(), QSize(20, 20));
        QCOMPARE(count(m_box->image(), Qt::red), 15);
        m_box->resize(120, 90);
        const QImage img = m_box->image();
        QCOMPARE(img.size(), QSize(120, 90));
        QCOMPARE(count(img, Qt::red), 86);
        QCOMPARE(img.pixelColor(110, 85), QColor(Qt::white));
    }

    void pictureAndScaledPaint()
    {
        QImage tile(2, 2, QImage::Format_RGB32);
        tile.fill(Qt::blue);
        m_box->setBackColor(Qt::white);
        // The picture is drawn at the top-left corner; image() counts its 4 blue pixels.
        m_box->setPicture(tile);
        QCOMPARE(m_box->picture(), tile);
        QCOMPARE(count(m_box->image(), Qt::blue), 4);
        // Scales the 2 x 2 tile to 8 x 4 pixels at (10,10), adding 32 blue pixels.
        m_box->paintPicture(tile, tw(10), tw(10), tw(8), tw(4));
        QCOMPARE(count(m_box->image(), Qt::blue), 4 + 32);
        // Cls keeps the picture and drops the drawing.
        m_box->cls();
        QCOMPARE(count(m_box->image(), Qt::blue), 4);
    }

    void borderLeavesClientInside()
    {
        m_box->setBorder(true);
        // The border takes 2 pixels on each side, from 100 x 80 down to 96 x 76, and scaleWidth
        // follows the smaller client area.
        QCOMPARE(m_box->image().size(), QSize(96, 76));
        QCOMPARE(m_box->scaleWidth(), tw(96));
        m_box->pset(0, 0, Qt::red);
        m_box->show();
        const QImage shown = m_box->grab().toImage();
        // Client point (0,0) lands at widget pixel (2,2), inside the border.
        QCOMPARE(shown.pixelColor(2, 2), QColor(Qt::red));
    }

    void childImageShowsOverTheDrawing()
    {
        m_box->setBackColor(Qt::white);
        m_box->setDrawWidth(20);
        m_box->line(tw(0), tw(40), tw(99), tw(40), Qt::red);
        // Made a child of the client area, so it paints over the drawing.
        auto *goal = new ImageBox(m_box->clientArea());
        QImage flag(10, 10, QImage::Format_ARGB32);
        flag.fill(Qt::transparent);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 10; ++x)
                flag.setPixelColor(x, y, Qt::green);
        goal->setPicture(flag);
        goal->move(45, 35);
        // The image control takes its picture's size.
        QCOMPARE(goal->size(), QSize(10, 10));
        m_box->show();
        const QImage shown = m_box->grab().toImage();
        // Row 37 lies in the picture's green top five rows (35..39). The red line, 20 wide at y
        // 40, covers rows 30..49 behind it.
        QCOMPARE(shown.pixelColor(50, 37), QColor(Qt::green));
        // Transparent parts of the picture show the drawing.
        QCOMPARE(shown.pixelColor(50, 42), QColor(Qt::red));
        // The image control is not part of the persistent drawing.
        QCOMPARE(m_box->image().pixelColor(50, 37), QColor(Qt::red));
    }

    // A drawing repaints the part it changed, and each later one after a paint does too.
    void drawingRepaintsWhatChanged()
    {
        m_box->show();
        // Waiting for the window to be exposed keeps the first full repaint out of the log
        // installed below.
        QVERIFY(QTest::qWaitForWindowExposed(m_box.get(), windowtesting::kPatienceMs));
        PaintLog log;
        m_box->clientArea()->installEventFilter(&log);
        m_box->setDrawWidth(3);
        m_box->pset(tw(10), tw(10), Qt::red);
        QTRY_COMPARE_WITH_TIMEOUT(log.rects.size(), 1, windowtesting::kPatienceMs);
        // A width-3 dot at (10,10) covers 9..11 in both directions. The rectangle stops short of
        // (50,50), so only that part is repainted.
        QVERIFY(log.rects[0].contains(QRect(9, 9, 3, 3)));
        QVERIFY(!log.rects[0].contains(QPoint(50, 50)));
        m_box->line(tw(60), tw(50), tw(90), tw(50), Qt::red);
        m_box->box(tw(70), tw(60), tw(80), tw(70), Qt::red);
        QTRY_COMPARE_WITH_TIMEOUT(log.rects.size(), 2, windowtesting::kPatienceMs);
        // The line and the box, drawn before any paint, arrive as one rectangle: columns 59..91
        // and rows 49..71 once the width-3 pen adds a pixel on each side.
        QVERIFY(log.rects[1].contains(QRect(59, 49, 33, 23)));
        QVERIFY(!log.rects[1].contains(QPoint(10, 10)));
        m_box->cls();
        QTRY_COMPARE_WITH_TIMEOUT(log.rects.size(), 3, windowtesting::kPatienceMs);
        // cls repaints the whole client area.
        QCOMPARE(log.rects[2], m_box->clientArea()->rect());
    }

private:
    std::unique_ptr<PictureBox> m_box;
};

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
