/*
 * Checks TrovaPartenzaArrivo, which opens one outer side of a fresh grid for the start and one for
 * the goal. It also places the path's first point, the cell just outside the start and the goal
 * picture. latoImmagineArrivo and scegliImmagineArrivo are checked as well. ScriptedRandom hands
 * out the listed draws in order and counts how many were taken, so a test chooses the layout by
 * its draw and checks that the function took exactly that many. Expected coordinates follow from
 * kGeometria's cell side, origin and wall thickness: layout 1's start point (5400, 4050) is 300 +
 * 9 × 600 - 300 across and 450 + 6 × 600 down.
 */
#include "maze/core/labirinto.h"
#include "maze/core/partenzaarrivo.h"

#include "randomsource.h"

#include <QTest>

using namespace trivanti;

// The eight layouts of start and goal, the running game's fixed corners, the goal picture.
class TestPartenzaArrivo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layouts_data();
    void layouts();
    void runningGameAlwaysStartsTopLeft();
    void goalPictureSize();
    void goalPictureNeverTheLast_data();
    void goalPictureNeverTheLast();
};

namespace {

// frmLab0's grid at L = 600, X0 = 300, Y0 = 450 and 4-pixel walls.
const Geometria kGeometria{600, 300, 450, 4};

} // namespace

void TestPartenzaArrivo::layouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QList<int>>("partenza"); // row, column, opened side
    QTest::addColumn<QList<int>>("arrivo");
    QTest::addColumn<QList<int>>("punto");    // x, y
    QTest::addColumn<QList<int>>("fuori");    // the starting cell just outside
    QTest::addColumn<QList<int>>("immagine"); // Top, Left
    using L = QList<int>;
    QTest::newRow("0: top left to bottom right")
        << 0 << L{1, 1, 0} << L{6, 9, 2} << L{600, 450} << L{0, 1} << L{4052, 5202};
    QTest::newRow("1: bottom right to top left")
        << 1 << L{6, 9, 2} << L{1, 1, 0} << L{5400, 4050} << L{7, 9} << L{-52, 402};
    QTest::newRow("2: top right to bottom left")
        << 2 << L{1, 9, 0} << L{6, 1, 2} << L{5400, 450} << L{0, 9} << L{4052, 402};
    QTest::newRow("3: bottom left to top right")
        << 3 << L{6, 1, 2} << L{1, 9, 0} << L{600, 4050} << L{7, 1} << L{-52, 5202};
    QTest::newRow("4: left side, no half wall in Left")
        << 4 << L{1, 1, 3} << L{6, 9, 1} << L{300, 750} << L{1, 0} << L{3552, 5800};
    QTest::newRow("5: right side of the last cell")
        << 5 << L{6, 9, 1} << L{1, 1, 3} << L{5700, 3750} << L{6, 10} << L{552, -300};
    QTest::newRow("6: left of the bottom row")
        << 6 << L{6, 1, 3} << L{1, 9, 1} << L{300, 3750} << L{6, 0} << L{552, 5802};
    QTest::newRow("7: right of the top row")
        << 7 << L{1, 9, 1} << L{6, 1, 3} << L{5700, 750} << L{1, 10} << L{3552, -300};
}

void TestPartenzaArrivo::layouts()
{
    QFETCH(int, layout);
    QFETCH(QList<int>, partenza);
    QFETCH(QList<int>, arrivo);
    QFETCH(QList<int>, punto);
    QFETCH(QList<int>, fuori);
    QFETCH(QList<int>, immagine);

    Labirinto lab(6, 9);
    lab.CreaNuovaGriglia();
    lab.NonEliminareMuriEsterni(true);
    // Each draw sits in the middle of its layout's eighth of the range: layout 3 gives 3.5 / 8 =
    // 0.4375.
    ScriptedRandom random({(static_cast<float>(layout) + 0.5f) / 8.0f});
    const PartenzaArrivo p = TrovaPartenzaArrivo(lab, FinestraLabirinto::Lab0, kGeometria, random);

    QCOMPARE(random.drawsTaken(), 1);
    QCOMPARE(p.layout, layout);
    QCOMPARE((QList<int>{p.Partenza.riga, p.Partenza.colonna, p.latoPartenza}), partenza);
    QCOMPARE((QList<int>{p.Arrivo.riga, p.Arrivo.colonna, p.latoArrivo}), arrivo);
    QCOMPARE((QList<int>{p.PuntoInizialeX, p.PuntoInizialeY}), punto);
    QCOMPARE((QList<int>{p.RigaIniziale, p.ColonnaIniziale}), fuori);
    QCOMPARE((QList<int>{p.PosizioneArrivo[0], p.PosizioneArrivo[1]}), immagine);

    // Exactly the two sides are opened; they stay fixed.
    int aperti = 0;
    // On a fresh grid only the two chosen sides are open. Both are marked as not removable, so
    // later wall removal keeps them.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 9; ++c)
            for (int k = 0; k < 4; ++k)
                aperti += !lab.Muri(r, c, k);
    QCOMPARE(aperti, 2);
    QVERIFY(!lab.Muri(partenza[0], partenza[1], partenza[2]));
    QVERIFY(!lab.Muri(arrivo[0], arrivo[1], arrivo[2]));
    QVERIFY(lab.NonEliminare(partenza[0], partenza[1], partenza[2]));
    QVERIFY(lab.NonEliminare(arrivo[0], arrivo[1], arrivo[2]));
}

void TestPartenzaArrivo::runningGameAlwaysStartsTopLeft()
{
    // In the running game no draw is taken. The start is always the top of (1, 1) and the goal the
    // bottom of the last cell, with the run heading in direction 2.
    Labirinto lab(8, 11);
    lab.CreaNuovaGriglia();
    lab.NonEliminareMuriEsterni(true);
    ScriptedRandom random({0.99f});
    const PartenzaArrivo p =
        TrovaPartenzaArrivo(lab, FinestraLabirinto::Lab1, Geometria{600, 300, 450, 5}, random);
    QCOMPARE(random.drawsTaken(), 0);
    QCOMPARE(p.Partenza, (Cella{1, 1}));
    QCOMPARE(p.Arrivo, (Cella{8, 11}));
    QVERIFY(!lab.Muri(1, 1, 0));
    QVERIFY(!lab.Muri(8, 11, 2));
    QCOMPARE(p.PuntoInizialeX, 600);
    QCOMPARE(p.PuntoInizialeY, 450);
    QCOMPARE(p.RigaIniziale, 0);
    QCOMPARE(p.ColonnaIniziale, 1);
    // 8 L + Y0 + D \ 2, and 10 L + X0 + the whole D with no L \ 6.
    QCOMPARE(p.PosizioneArrivo[0], 4800 + 450 + 2);
    QCOMPARE(p.PosizioneArrivo[1], 6000 + 300 + 5);
    QCOMPARE(p.DirezioneCorsa, 2);
}

void TestPartenzaArrivo::goalPictureSize()
{
    QCOMPARE(latoImmagineArrivo(Geometria{600, 0, 0, 4}), 396);
    QCOMPARE(latoImmagineArrivo(Geometria{532, 0, 0, 7}), 2 * (525 / 3));
}

void TestPartenzaArrivo::goalPictureNeverTheLast_data()
{
    QTest::addColumn<float>("u");
    QTest::addColumn<int>("numero");
    QTest::newRow("lowest draw") << 0.0f << 0;
    QTest::newRow("middle") << 0.5f << 9;
    // The expected values fit truncating u × 19. For example, 0.5 × 19 = 9.5 gives 9 and the
    // highest draw gives 18, so picture 19 of 20 is never chosen.
    QTest::newRow("highest draw") << 0.99999994f << 18;
}

void TestPartenzaArrivo::goalPictureNeverTheLast()
{
    QFETCH(float, u);
    QFETCH(int, numero);
    ScriptedRandom random({u});
    QCOMPARE(scegliImmagineArrivo(random, 20), numero);
}

QTEST_GUILESS_MAIN(TestPartenzaArrivo)
#include "tst_partenzaarrivo.moc"
