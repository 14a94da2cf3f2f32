#include "maze/core/disegnolabirinto.h"
#include "maze/core/labirinto.h"
#include "maze/tests/superficieregistrata.h"

#include <QTest>

using namespace trivanti;

// Cell size, line widths and the walls as lines or tiles.
class TestDisegnoLabirinto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometria_data();
    void geometria();
    void spessori_data();
    void spessori();
    void spessoreFuoriTabellaLasciaLeLarghezze();
    void muriComeLinee();
    void muriComeBandeConCasellaColorata();
    void livelloApertoMostraSoloIlBordo();
    void tessereCopronoOgniMuroUnaVolta();
};

void TestDisegnoLabirinto::geometria_data()
{
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("lato");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::newRow("frmLab0 design size") << 5325.0 << 4725.0 << 6 << 9 << 532 << 268 << 766;
    QTest::newRow("A equals B") << 5000.0 << 4000.0 << 6 << 9 << 500 << 250 << 500;
    QTest::newRow("15 x 20 takes the smaller")
        << 21000.0 << 17000.0 << 15 << 20 << 1000 << 500 << 1000;
    QTest::newRow("3 x 4 by width") << 5000.0 << 9000.0 << 3 << 4 << 1000 << 500 << 3000;
    QTest::newRow("fractional size rounds half to even")
        << 5324.5 << 4724.5 << 6 << 9 << 532 << 268 << 766;
}

void TestDisegnoLabirinto::geometria()
{
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(int, righe);
    QFETCH(int, colonne);
    const Geometria g = calcolaGeometria(w, h, righe, colonne);
    QTEST(g.LatoCasella, "lato");
    QTEST(g.OrigineX, "x0");
    QTEST(g.OrigineY, "y0");
}

void TestDisegnoLabirinto::spessori_data()
{
    QTest::addColumn<int>("spessore");
    QTest::addColumn<bool>("tessere");
    QTest::addColumn<int>("percorso");
    QTest::addColumn<double>("muri");
    QTest::addColumn<int>("casella");
    // L = 532 twips at 15 twips a pixel: a 35-pixel cell.
    QTest::newRow("0") << 0 << false << 3 << 3.0 << 32;
    QTest::newRow("1 default") << 1 << false << 7 << 7.0 << 28;
    QTest::newRow("2") << 2 << false << 11 << 11.0 << 24;
    QTest::newRow("3") << 3 << false << 11 << 5.0 << 30;
    QTest::newRow("4") << 4 << false << 7 << 3.0 << 32;
    QTest::newRow("5") << 5 << false << 5 << 11.0 << 24;
    QTest::newRow("6") << 6 << false << 3 << 7.0 << 28;
    QTest::newRow("tiles leave a third") << 1 << true << 7 << 7.0 << 24;
}

void TestDisegnoLabirinto::spessori()
{
    QFETCH(int, spessore);
    QFETCH(bool, tessere);
    Spessori s;
    ImpostaSpessori(s, 532, spessore, 15, tessere);
    QTEST(s.SpessorePercorso, "percorso");
    QTEST(s.SpessoreMuri, "muri");
    QTEST(s.SpessoreCasella, "casella");
}

void TestDisegnoLabirinto::spessoreFuoriTabellaLasciaLeLarghezze()
{
    Spessori s{4, 6, 0};
    ImpostaSpessori(s, 532, 9, 15);
    QCOMPARE(s.SpessorePercorso, 4);
    QCOMPARE(s.SpessoreMuri, 6.0);
    QCOMPARE(s.SpessoreCasella, 29);
    // A tiny cell gives widths of 0; the surface draws those 1 pixel wide.
    ImpostaSpessori(s, 100, 0, 15);
    QCOMPARE(s.SpessorePercorso, 0);
    QCOMPARE(s.SpessoreMuri, 0.0);
}

void TestDisegnoLabirinto::muriComeLinee()
{
    // Two cells side by side with a wall between them and the top of (1, 1) open.
    const Labirinto lab = labirintoDaDisegno({"+ +-+", "| | |", "+-+-+"});
    SuperficieRegistrata sup;
    DisegnaConLinee(sup, lab, Geometria{600, 100, 200, 0}, 5, 0xFF, false, 15);
    QCOMPARE(sup.chiamate, QStringList({
                               "width 5",
                               // (1, 1): down, left, right
                               "line 100,800 700,800 &HFF",
                               "line 100,200 100,800 &HFF",
                               "line 700,200 700,800 &HFF",
                               // (1, 2): up, down, right (its left wall is drawn)
                               "line 700,200 1300,200 &HFF",
                               "line 700,800 1300,800 &HFF",
                               "line 1300,200 1300,800 &HFF",
                           }));
}

void TestDisegnoLabirinto::muriComeBandeConCasellaColorata()
{
    const Labirinto lab = labirintoDaDisegno({"+-+", "| |", "+ +"});
    SuperficieRegistrata sup;
    // 5-pixel walls at 15 twips a pixel reach 37 twips beyond each end.
    DisegnaConLinee(sup, lab, Geometria{532, 0, 0, 0}, 5, 0x808080, true, 15);
    QCOMPARE(sup.chiamate, QStringList({
                               "width 5",
                               "box -37,0 569,0 &H808080",
                               "box 0,-37 0,569 &H808080",
                               "box 532,-37 532,569 &H808080",
                           }));
}

void TestDisegnoLabirinto::livelloApertoMostraSoloIlBordo()
{
    Labirinto lab(6, 9);
    lab.CreaNuovaGriglia();
    lab.NessunMuro();
    lab.NonEliminareMuriEsterni(true);
    lab.impostaMuro(1, 1, 0, false);
    lab.impostaMuro(6, 9, 2, false);
    SuperficieRegistrata sup;
    DisegnaConLinee(sup, lab, Geometria{532, 268, 766, 7}, 7, 0, false, 15);
    // The border less its two openings: 9 + 9 + 6 + 6 - 2 sides, each drawn once.
    QCOMPARE(sup.chiamate.size(), 1 + 28);
    QVERIFY(!sup.chiamate.contains("line 268,766 800,766 &H0"));
    QVERIFY(sup.chiamate.contains("line 800,766 1332,766 &H0"));
}

void TestDisegnoLabirinto::tessereCopronoOgniMuroUnaVolta()
{
    // (1, 1) open on top, a wall right of it, the bottom of (1, 2) open.
    const Labirinto lab = labirintoDaDisegno({"+ +-+", "| | |", "+-+ +"});
    const Geometria g{532, 268, 766, 7};
    const std::vector<Tessera> t = posizioniTessere(lab, g, 15);
    // A horizontal tile is 709 x 177 twips and starts 88 before the cell; it is centred by
    // the 180 twips (12 pixels) the window really gives it.
    const std::vector<Tessera> attese = {
        {268 + 532 - 88, 766 - 90, 709, 177},     // top border of (1, 2)
        {268 - 90, 766 - 88, 177, 709},           // left border
        {268 - 88, 766 + 532 - 90, 709, 177},     // bottom of (1, 1)
        {268 + 532 - 90, 766 - 88, 177, 709},     // right of (1, 1)
        {268 + 2 * 532 - 90, 766 - 88, 177, 709}, // right border
    };
    QCOMPARE(t.size(), attese.size());
    for (size_t i = 0; i < t.size(); ++i) {
        QCOMPARE(t[i].left, attese[i].left);
        QCOMPARE(t[i].top, attese[i].top);
        QCOMPARE(t[i].width, attese[i].width);
        QCOMPARE(t[i].height, attese[i].height);
    }
}

QTEST_GUILESS_MAIN(TestDisegnoLabirinto)
#include "tst_disegnolabirinto.moc"
