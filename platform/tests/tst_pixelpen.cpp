#include "forms/pixelpen.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The pen rules written out pixel by pixel, with no shortcut: every pixel near the shape is
// tested against the documented definition, in whole numbers (coordinates doubled, so pixel
// centres and pen centres are integers). The fast pen must draw the very same pixels.
namespace reference {

double centreOffset(int width)
{
    return width % 2 == 1 ? 0.5 : 0.0;
}

// Whether the doubled point p lies nearer than `reach` to the doubled segment a-b.
bool nearer(QPoint p, QPoint a, QPoint b, long long reach)
{
    const long long dx = b.x() - a.x(), dy = b.y() - a.y();
    const long long vx = p.x() - a.x(), vy = p.y() - a.y();
    const long long along = vx * dx + vy * dy;
    const long long length2 = dx * dx + dy * dy;
    const auto square = [](long long x, long long y) { return x * x + y * y; };
    if (along <= 0)
        return square(vx, vy) < reach * reach;
    if (along >= length2)
        return square(p.x() - b.x(), p.y() - b.y()) < reach * reach;
    const long long across = vx * dy - vy * dx;
    return across * across < reach * reach * length2;
}

void stroke(QImage &image, QPoint a, QPoint b, int width, QRgb colour)
{
    width = std::max(1, width);
    const int c = width % 2;
    const QPoint a2(2 * a.x() + c, 2 * a.y() + c), b2(2 * b.x() + c, 2 * b.y() + c);
    // Only pixels whose doubled centre lies within `width` of the segment's box can be near.
    const int x0 = std::max(0, (std::min(a2.x(), b2.x()) - width) / 2 - 1);
    const int x1 = std::min(image.width() - 1, (std::max(a2.x(), b2.x()) + width) / 2);
    const int y0 = std::max(0, (std::min(a2.y(), b2.y()) - width) / 2 - 1);
    const int y1 = std::min(image.height() - 1, (std::max(a2.y(), b2.y()) + width) / 2);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (nearer(QPoint(2 * x + 1, 2 * y + 1), a2, b2, width))
                image.setPixel(x, y, colour);
}

void rectangle(QImage &image, QPoint a, QPoint b, int width, QRgb colour, bool filled)
{
    width = std::max(1, width);
    const double o = centreOffset(width);
    const double r = width / 2.0;
    const double left = std::min(a.x(), b.x()) + o, right = std::max(a.x(), b.x()) + o;
    const double top = std::min(a.y(), b.y()) + o, bottom = std::max(a.y(), b.y()) + o;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            const bool outer =
                !(cx < left - r || cx > right + r || cy < top - r || cy > bottom + r);
            const bool inner = cx > left + r && cx < right - r && cy > top + r && cy < bottom - r;
            if (outer && (filled || !inner))
                image.setPixel(x, y, colour);
        }
    }
}

} // namespace reference

constexpr QRgb kPaper = 0xff204060;
constexpr QRgb kInk = 0xffe0c010;

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

// Where the fast and the reference pictures differ, for a readable failure.
QString firstDifference(const QImage &got, const QImage &want)
{
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                return QStringLiteral("pixel (%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(got.pixel(x, y) == kInk ? "ink" : "paper",
                         want.pixel(x, y) == kInk ? "ink" : "paper");
    return {};
}

// Long lines at random angles and boxes over and beyond a 320 x 240 image, drawn over each
// other as a maze and its path are: a third horizontal or vertical, as walls are, every fifth
// a box, every tenth filled, ink and paper in turn.
struct Shape
{
    QPoint a;
    QPoint b;
    QRgb colour;
    bool box;
    bool filled;
};

std::vector<Shape> randomShapes(unsigned seed, int count)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> xs(-40, 360), ys(-40, 280), axis(0, 2);
    std::vector<Shape> shapes;
    for (int i = 0; i < count; ++i) {
        const QPoint a(xs(random), ys(random));
        QPoint b(xs(random), ys(random));
        if (const int k = axis(random); k == 1)
            b.setY(a.y());
        else if (k == 2)
            b.setX(a.x());
        shapes.push_back({a, b, i % 2 ? kInk : kPaper, i % 5 == 4, i % 10 == 9});
    }
    return shapes;
}

// Starting points inside, at the edges of and outside a 64 x 48 image.
const QPoint kAnchors[] = {{30, 24}, {0, 0}, {-4, 20}, {66, 50}};

} // namespace

class TestPixelPen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widthsForEveryPen_data()
    {
        QTest::addColumn<int>("width");
        for (int w = 0; w <= 12; ++w)
            QTest::newRow(qPrintable(QString::number(w))) << w;
    }

    // Every direction and length up to 12 pixels across, from points inside and outside the
    // image: lines (zero length: dots) and boxes, outlined and filled.
    void strokesAndBoxesMatchTheReference_data() { widthsForEveryPen_data(); }
    void strokesAndBoxesMatchTheReference()
    {
        QFETCH(int, width);
        const QSize size(64, 48);
        for (const QPoint a : kAnchors) {
            for (int dy = -12; dy <= 12; ++dy) {
                for (int dx = -12; dx <= 12; ++dx) {
                    const QPoint b = a + QPoint(dx, dy);
                    QImage got = blank(size), want = blank(size);
                    pixelpen::stroke(got, a, b, width, kInk);
                    reference::stroke(want, a, b, width, kInk);
                    if (got != want)
                        QFAIL(qPrintable(QStringLiteral("line (%1,%2)-(%3,%4): ")
                                             .arg(a.x())
                                             .arg(a.y())
                                             .arg(b.x())
                                             .arg(b.y()) +
                                         firstDifference(got, want)));
                    for (const bool filled : {false, true}) {
                        got = blank(size);
                        want = blank(size);
                        pixelpen::rectangle(got, a, b, width, kInk, filled);
                        reference::rectangle(want, a, b, width, kInk, filled);
                        if (got != want)
                            QFAIL(qPrintable(QStringLiteral("box (%1,%2)-(%3,%4) filled %5: ")
                                                 .arg(a.x())
                                                 .arg(a.y())
                                                 .arg(b.x())
                                                 .arg(b.y())
                                                 .arg(filled) +
                                             firstDifference(got, want)));
                    }
                }
            }
        }
    }

    // Slanted strokes drawn out by hand. A pixel is inked when its centre lies nearer than
    // w/2 to the segment between the pen centres (pixel centres for odd w, corners for even w).
    void slantedStrokesWorkedByHand_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QStringList>("picture");
        // Along (3, 2): pixel (x, y) lies |2x - 3y + 1| / sqrt(13) from the line, below 1/2
        // only for |2x - 3y + 1| <= 1; past the ends only the end pixels themselves are near.
        QTest::newRow("width 1, shallow")
            << 1 << QPoint(1, 1) << QPoint(4, 3)
            << QStringList{"......", ".#....", "..##..", "....#.", "......"};
        // Along the diagonal: |x - y| / sqrt(2) < 3/2 for |x - y| <= 2 between the ends
        // (4 <= x + y <= 10); round ends add the pixels within 3/2 of (2, 2) and (5, 5).
        QTest::newRow("width 3, diagonal")
            << 3 << QPoint(2, 2) << QPoint(5, 5)
            << QStringList{"........", ".###....", ".####...", ".#####..",
                           "..#####.", "...####.", "....###.", "........"};
        // Corners (1, 1) to (4, 4): centre (x + 1/2, y + 1/2) is |x - y| / sqrt(2) from the
        // line, below 1 for |x - y| <= 1 with 1 <= x + y <= 7; (0, 0) and (4, 4) lie
        // sqrt(1/2) from an end.
        QTest::newRow("width 2, diagonal from corner to corner")
            << 2 << QPoint(1, 1) << QPoint(4, 4)
            << QStringList{"##....", "###...", ".###..", "..###.", "...##.", "......"};
        // Along (2, 1) from outside the image: |x - 2y| <= 1, cut at the image's edges.
        QTest::newRow("width 1, from outside")
            << 1 << QPoint(-2, -1) << QPoint(4, 2) << QStringList{"##..", ".###", "...#"};
    }
    void slantedStrokesWorkedByHand()
    {
        QFETCH(int, width);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QStringList, picture);
        QImage image = blank(
            QSize(static_cast<int>(picture.first().size()), static_cast<int>(picture.size())));
        pixelpen::stroke(image, from, to, width, kInk);
        QStringList got;
        for (int y = 0; y < image.height(); ++y) {
            QString row;
            for (int x = 0; x < image.width(); ++x)
                row += image.pixel(x, y) == kInk ? u'#' : u'.';
            got << row;
        }
        QCOMPARE(got, picture);
    }

    // Long lines at random angles and boxes, many running off the image, drawn over each other
    // as a maze and its path are; with the wide pens of a large screen too.
    void longLinesAndBoxesMatchTheReference_data()
    {
        widthsForEveryPen_data();
        for (const int w : {17, 24, 40, 63})
            QTest::newRow(qPrintable(QString::number(w))) << w;
    }
    void longLinesAndBoxesMatchTheReference()
    {
        QFETCH(int, width);
        QImage got = blank({320, 240}), want = blank({320, 240});
        for (const Shape &s : randomShapes(static_cast<unsigned>(width) + 1, 40)) {
            if (s.box) {
                pixelpen::rectangle(got, s.a, s.b, width, s.colour, s.filled);
                reference::rectangle(want, s.a, s.b, width, s.colour, s.filled);
            } else {
                pixelpen::stroke(got, s.a, s.b, width, s.colour);
                reference::stroke(want, s.a, s.b, width, s.colour);
            }
            QVERIFY2(got == want, qPrintable(firstDifference(got, want)));
        }
    }

    // Each shape drawn once per tile of an uneven tiling, clipped to the tile, gives the shape
    // drawn whole; what each part reports drawn lies in its tile; an empty clip draws nothing.
    void clippedPartsMakeTheWhole_data()
    {
        QTest::addColumn<int>("width");
        for (const int w : {1, 4, 7, 24})
            QTest::newRow(qPrintable(QString::number(w))) << w;
    }
    void clippedPartsMakeTheWhole()
    {
        QFETCH(int, width);
        const int columns[] = {-10, 37, 38, 150, 301, 330};
        const int rows[] = {-5, 1, 90, 91, 200, 250};
        QImage whole = blank({320, 240}), parts = blank({320, 240});
        for (const Shape &s : randomShapes(static_cast<unsigned>(width) + 7, 30)) {
            const auto draw = [&](QImage &image, const QRect &within) {
                if (s.box)
                    return pixelpen::rectangle(image, s.a, s.b, width, s.colour, s.filled, within);
                return pixelpen::stroke(image, s.a, s.b, width, s.colour, within);
            };
            draw(whole, {});
            for (int c = 0; c + 1 < int(std::size(columns)); ++c) {
                for (int r = 0; r + 1 < int(std::size(rows)); ++r) {
                    const QRect tile(QPoint(columns[c], rows[r]),
                                     QPoint(columns[c + 1] - 1, rows[r + 1] - 1));
                    const QRect drawn = draw(parts, tile);
                    QVERIFY(drawn.isEmpty() || tile.contains(drawn));
                }
            }
            QVERIFY2(parts == whole, qPrintable(firstDifference(parts, whole)));
            const QImage before = parts;
            QVERIFY(draw(parts, QRect(QPoint(10, 10), QPoint(9, 200))).isEmpty());
            QCOMPARE(parts, before);
        }
    }

    void otherDepthsAreLeftAlone()
    {
        QImage image(8, 8, QImage::Format_Grayscale8);
        image.fill(7);
        const QImage before = image;
        pixelpen::stroke(image, {1, 1}, {6, 6}, 3, kInk);
        pixelpen::rectangle(image, {1, 1}, {6, 6}, 3, kInk, true);
        QCOMPARE(image, before);
    }
};

QTEST_MAIN(TestPixelPen)
#include "tst_pixelpen.moc"
