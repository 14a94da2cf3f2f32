#include "maze/core/generalabirinto.h"
#include "maze/core/labirinto.h"

#include "randomsource.h"

#include <QTest>

using namespace trivanti;

// The grid operations one by one, on small boards drawn as text.
class TestLabirinto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshGrid();
    void borderIsFixed();
    void countsRemainingWalls_data();
    void countsRemainingWalls();
    void scriptedDrawsCarveTheExpectedMaze();
    void furtherWallsSkipOpenAndBorderSides();
    void furtherWallsStopWhenNoneIsLeft();
    void noFurtherWallsDrawsNothing();
};

namespace {

// Replays its draws; past their end it draws freely, so a wrong draw order ends in a failed
// comparison instead of a search that never ends, and counts those extra draws.
class Copione final : public RandomSource
{
public:
    explicit Copione(QList<float> draws) : m_draws(std::move(draws)) {}
    float next() override
    {
        if (m_presi < m_draws.size())
            return m_draws[m_presi++];
        ++m_oltre;
        return m_libero.next();
    }
    int presi() const { return m_presi; }
    int oltre() const { return m_oltre; }

private:
    QList<float> m_draws;
    int m_presi = 0;
    int m_oltre = 0;
    ClockRandom m_libero{1};
};

// A draw that gives `valore` as a whole number from `da` to `a`.
float draw(int valore, int da, int a)
{
    return (static_cast<float>(valore - da) + 0.5f) / static_cast<float>(a - da + 1);
}

// Three draws picking side k of (r, c) on a grid of `righe` x `colonne`.
QList<float> lato(int r, int c, int k, int righe, int colonne)
{
    return {draw(r, 1, righe), draw(c, 1, colonne), draw(k, 0, 3)};
}

// "+--+" rows for the sides 0 and 2, "|  |" rows for the sides 3 and 1.
QStringList disegno(const Labirinto &lab)
{
    QStringList righe;
    const auto orizzontale = [&](int r, int k) {
        QString s = QStringLiteral("+");
        for (int c = 1; c <= lab.Colonne(); ++c)
            s += (lab.Muri(r, c, k) ? QStringLiteral("--") : QStringLiteral("  ")) + u'+';
        return s;
    };
    righe << orizzontale(1, 0);
    for (int r = 1; r <= lab.Righe(); ++r) {
        QString s;
        for (int c = 1; c <= lab.Colonne(); ++c)
            s += (lab.Muri(r, c, 3) ? QStringLiteral("|") : QStringLiteral(" ")) + "  ";
        s += lab.Muri(r, lab.Colonne(), 1) ? u'|' : u' ';
        righe << s << orizzontale(r, 2);
    }
    return righe;
}

int latiFissati(const Labirinto &lab)
{
    int n = 0;
    for (int r = 1; r <= lab.Righe(); ++r)
        for (int c = 1; c <= lab.Colonne(); ++c)
            for (int k = 0; k < 4; ++k)
                n += lab.NonEliminare(r, c, k);
    return n;
}

} // namespace

void TestLabirinto::freshGrid()
{
    Labirinto lab(6, 9);
    QCOMPARE(lab.Griglia(1, 1), 0);
    QVERIFY(!lab.Muri(1, 1, 0));
    lab.CreaNuovaGriglia();
    QCOMPARE(lab.Griglia(1, 1), 1);
    QCOMPARE(lab.Griglia(1, 9), 9);
    QCOMPARE(lab.Griglia(2, 1), 10);
    QCOMPARE(lab.Griglia(6, 9), 54);
    QCOMPARE(lab.NumeroRegioni(), 54);
    QCOMPARE(latiFissati(lab), 0);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 9; ++c)
            for (int k = 0; k < 4; ++k)
                QVERIFY(lab.Muri(r, c, k));
    // Row and column 0 read as open, and so does anything beyond the grid.
    QVERIFY(!lab.Muri(0, 3, 2));
    QVERIFY(!lab.Muri(7, 3, 0));
}

void TestLabirinto::borderIsFixed()
{
    Labirinto lab(6, 9);
    lab.CreaNuovaGriglia();
    lab.NessunMuro();
    lab.NonEliminareMuriEsterni(true);
    QCOMPARE(latiFissati(lab), 30);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 9; ++c)
            for (int k = 0; k < 4; ++k)
                QCOMPARE(lab.Muri(r, c, k), lab.latoDiBordo(r, c, k));
}

void TestLabirinto::countsRemainingWalls_data()
{
    QTest::addColumn<bool>("aperto");
    QTest::addColumn<int>("atteso");
    QTest::newRow("every wall, no opening: 162 \\ 2") << false << 81;
    QTest::newRow("level 0 with its two openings: (6 + 6 + 8) \\ 2") << true << 10;
}

void TestLabirinto::countsRemainingWalls()
{
    QFETCH(bool, aperto);
    QFETCH(int, atteso);
    Labirinto lab(6, 9);
    lab.CreaNuovaGriglia();
    if (aperto) {
        lab.NessunMuro();
        lab.NonEliminareMuriEsterni(true);
        lab.impostaMuro(1, 1, 0, false);
        lab.impostaMuro(6, 9, 2, false);
    }
    lab.ContaMuriRimasti();
    QCOMPARE(lab.MuriRimasti(), atteso);
}

void TestLabirinto::scriptedDrawsCarveTheExpectedMaze()
{
    const int R = 3, C = 4;
    QList<float> draws{draw(0, 0, 7)}; // layout 0
    // A border side is drawn again; then the walls of each row, left to right.
    draws << lato(1, 1, 0, R, C) << lato(1, 1, 1, R, C);
    for (const auto &[r, c] :
         {std::pair{1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}})
        draws << lato(r, c, 1, R, C);
    draws << lato(1, 1, 2, R, C);
    // Between two cells of one region: marked, left standing; then an examined side is drawn
    // again before the last wall joins the bottom row.
    draws << lato(2, 4, 0, R, C) << lato(1, 2, 3, R, C) << lato(2, 1, 2, R, C);
    draws << draw(9, 0, 18); // the goal picture
    Copione random(draws);

    Labirinto lab(R, C);
    const auto esito = GeneraLabirinto(lab, FinestraLabirinto::Lab3, 8, Geometria{}, random);
    QVERIFY(esito);
    QCOMPARE(random.oltre(), 0);
    QCOMPARE(random.presi(), draws.size());
    QCOMPARE(esito->partenzaArrivo.layout, 0);
    QCOMPARE(esito->ImmagineArrivo, 9);
    QCOMPARE(lab.NumeroRegioni(), 1);
    QVERIFY(lab.NonEliminare(2, 4, 0));
    QVERIFY(lab.NonEliminare(1, 4, 2));
    const QStringList atteso = {
        "+  +--+--+--+", //
        "|           |", //
        "+  +--+--+--+", //
        "|           |", //
        "+  +--+--+--+", //
        "|           |", //
        "+--+--+--+  +", //
    };
    QCOMPARE(disegno(lab), atteso);
    for (int r = 1; r <= R; ++r)
        for (int c = 1; c <= C; ++c)
            QCOMPARE(lab.Griglia(r, c), 1);
}

void TestLabirinto::furtherWallsSkipOpenAndBorderSides()
{
    const int R = 2, C = 3;
    Labirinto lab(R, C);
    lab.CreaNuovaGriglia();
    lab.NonEliminareMuriEsterni(true);
    lab.impostaMuro(1, 1, 1, false);
    QList<float> draws;
    draws << lato(1, 2, 3, R, C)  // already open
          << lato(2, 3, 2, R, C)  // border
          << lato(1, 2, 2, R, C)  // removed
          << lato(2, 2, 0, R, C)  // the same wall from below, open now
          << lato(2, 3, 3, R, C); // removed: the second
    Copione random(draws);
    lab.AbbattiAltriMuri(2, random);
    QCOMPARE(random.oltre(), 0);
    QCOMPARE(random.presi(), draws.size());
    const QStringList atteso = {
        "+--+--+--+", //
        "|     |  |", //
        "+--+  +--+", //
        "|  |     |", //
        "+--+--+--+", //
    };
    QCOMPARE(disegno(lab), atteso);
    QVERIFY(lab.Muri(2, 3, 2));
}

void TestLabirinto::furtherWallsStopWhenNoneIsLeft()
{
    Labirinto lab(6, 9);
    lab.CreaNuovaGriglia();
    lab.NonEliminareMuriEsterni(true);
    ClockRandom random(7);
    lab.AbbattiAltriMuri(500, random);
    QCOMPARE(lab.muriInterniInPiedi(), 0);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 9; ++c)
            for (int k = 0; k < 4; ++k)
                QCOMPARE(lab.Muri(r, c, k), lab.latoDiBordo(r, c, k));
}

void TestLabirinto::noFurtherWallsDrawsNothing()
{
    Labirinto lab(6, 9);
    lab.CreaNuovaGriglia();
    lab.NonEliminareMuriEsterni(true);
    ScriptedRandom random({0.5f});
    lab.AbbattiAltriMuri(0, random);
    lab.AbbattiAltriMuri(-3, random);
    QCOMPARE(random.drawsTaken(), 0);
    QCOMPARE(lab.muriInterniInPiedi(), 93);
}

QTEST_GUILESS_MAIN(TestLabirinto)
#include "tst_labirinto.moc"
