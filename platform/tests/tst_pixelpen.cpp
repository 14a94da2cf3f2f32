#include "forms/pixelpen.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The pen rules written out pixel by pixel, with no shortcut: every pixel near the shape is
// tested against the documented definition. The fast pen must draw the very same pixels.
namespace reference {

double centreOffset(int width)
{
    return width % 2 == 1 ? 0.5 : 0.0;
}

double distance2(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = ax + t * dx - px, ey = ay + t * dy - py;
    return ex * ex + ey * ey;
}

void stroke(QImage &image, QPoint a, QPoint b, int width, QRgb colour)
{
    width = std::max(1, width);
    const double o = centreOffset(width);
    const double r = width / 2.0;
    const double ax = a.x() + o, ay = a.y() + o, bx = b.x() + o, by = b.y() + o;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - r)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(std::max(ax, bx) + r)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - r)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(std::max(ay, by) + r)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (distance2(x + 0.5, y + 0.5, ax, ay, bx, by) < r * r)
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

    // Long lines and boxes at random (randomShapes), with the wide pens of a large screen too.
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
