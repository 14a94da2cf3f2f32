/*
 * Generates mazes for every level over many seeds and checks the measured shape against what the
 * level expects. Every maze must have matching wall copies, exactly two border openings at
 * opposite corners, and all cells reachable; the number of loops must match quantiDaAbbattere.
 * misura does the measuring, with one pass over every cell for walls and openings, then a
 * breadth-first walk from (1, 1). Two further tests check that a window given another window's
 * level leaves the grid untouched, and that quantiDaAbbattere gives the expected counts.
 */
#include "maze/core/generalabirinto.h"
#include "maze/core/labirinto.h"
#include "maze/core/livelli.h"

#include "randomsource.h"

#include <QTest>

#include <queue>
#include <vector>

using namespace trivanti;

// Every level over many seeds: the maze has the shape its level promises.
class TestGenerazione : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyLevelKeepsItsPromises_data();
    void everyLevelKeepsItsPromises();
    void levelOfAnotherWindowLeavesTheFreshGrid();
    void furtherWallsByLevel_data();
    void furtherWallsByLevel();
};

namespace {

// 150 seeds per level over 16 levels, so 2400 generated mazes.
constexpr int kSemi = 150;

struct Misure
{
    int muriInterni = 0; // inner walls that can stand
    int passaggi = 0;    // inner walls open
    int raggiunte = 0;   // cells reached from (1, 1)
    int bordiAperti = 0; // border sides open
    // Starts true and turns false as soon as one shared wall differs between the two cells that
    // store it.
    bool copieUguali = true;
};

// Each inner wall is counted once, through the right side (1) of cells before the last column and
// the bottom side (2) of cells before the last row. Each is checked against the neighbour's left
// (3) or top (0) copy. An R × C grid has R(C−1) + (R−1)C inner walls; for 6 × 9 that is 48 + 45 =
// 93.
Misure misura(const Labirinto &lab)
{
    Misure m;
    const int R = lab.Righe(), C = lab.Colonne();
    for (int r = 1; r <= R; ++r) {
        for (int c = 1; c <= C; ++c) {
            if (c < C) {
                ++m.muriInterni;
                m.passaggi += !lab.Muri(r, c, 1);
                m.copieUguali &= lab.Muri(r, c, 1) == lab.Muri(r, c + 1, 3);
            }
            if (r < R) {
                ++m.muriInterni;
                m.passaggi += !lab.Muri(r, c, 2);
                m.copieUguali &= lab.Muri(r, c, 2) == lab.Muri(r + 1, c, 0);
            }
            for (int k = 0; k < 4; ++k)
                m.bordiAperti += lab.latoDiBordo(r, c, k) && !lab.Muri(r, c, k);
        }
    }
    // Indexed by r * (C + 1) + c, so the size (R + 1)(C + 1) covers every cell with rows 1..R and
    // columns 1..C.
    std::vector<bool> vista(static_cast<std::size_t>((R + 1) * (C + 1)));
    std::queue<std::pair<int, int>> coda;
    const auto visita = [&](int r, int c) {
        const auto i = static_cast<std::size_t>(r * (C + 1) + c);
        if (!vista[i]) {
            vista[i] = true;
            coda.push({r, c});
        }
    };
    visita(1, 1);
    // The offsets follow side numbering 0 up, 1 right, 2 down, 3 left. Border sides are never
    // crossed, so the walk stays inside the grid.
    const int dr[] = {-1, 0, 1, 0}, dc[] = {0, 1, 0, -1};
    while (!coda.empty()) {
        const auto [r, c] = coda.front();
        coda.pop();
        ++m.raggiunte;
        for (int k = 0; k < 4; ++k) {
            if (!lab.latoDiBordo(r, c, k) && !lab.Muri(r, c, k))
                visita(r + dr[k], c + dc[k]);
        }
    }
    return m;
}

DimensioniGriglia dimensioni(int livello)
{
    // A level with no grid of its own falls back to a default DimensioniGriglia before the
    // window's sizing is applied.
    const auto g = grigliaDelLivello(livello).value_or(DimensioniGriglia{});
    return dimensioniFinestra(finestraPerLivello(livello), g.righe, g.colonne);
}

} // namespace

void TestGenerazione::everyLevelKeepsItsPromises_data()
{
    QTest::addColumn<int>("livello");
    for (int livello = 0; livello <= 15; ++livello)
        QTest::addRow("level %d", livello) << livello;
}

void TestGenerazione::everyLevelKeepsItsPromises()
{
    QFETCH(int, livello);
    const FinestraLabirinto finestra = finestraPerLivello(livello);
    const DimensioniGriglia d = dimensioni(livello);
    const int caselle = d.righe * d.colonne;
    // Levels 0 and 5 expect every inner wall open. Levels 8 and up expect a perfect maze, with no
    // loops at all.
    const bool aperto = livello == 0 || livello == 5;
    const bool perfetto = livello >= 8;
    QList<int> layoutVisti(8, 0);

    for (unsigned seme = 1; seme <= kSemi; ++seme) {
        // Multiplying by 7919 and adding the level gives each level its own series of seeds.
        ClockRandom random(seme * 7919u + static_cast<unsigned>(livello));
        Labirinto lab(d.righe, d.colonne);
        const auto esito = GeneraLabirinto(lab, finestra, livello, Geometria{600, 0, 0, 5}, random);
        QVERIFY(esito);
        const Misure m = misura(lab);
        const PartenzaArrivo &pa = esito->partenzaArrivo;

        QVERIFY(m.copieUguali);
        // Only the entrance and the exit are open in the border, at opposite corners.
        QCOMPARE(m.bordiAperti, 2);
        QVERIFY(!lab.Muri(pa.Partenza.riga, pa.Partenza.colonna, pa.latoPartenza));
        QVERIFY(!lab.Muri(pa.Arrivo.riga, pa.Arrivo.colonna, pa.latoArrivo));
        // Opposite corners: the rows sum to righe + 1, as with row 1 and row R; the columns work
        // the same way.
        QCOMPARE(pa.Partenza.riga + pa.Arrivo.riga, d.righe + 1);
        QCOMPARE(pa.Partenza.colonna + pa.Arrivo.colonna, d.colonne + 1);
        QVERIFY(esito->ImmagineArrivo >= 0 && esito->ImmagineArrivo <= 18);
        QCOMPARE(m.raggiunte, caselle);

        if (aperto) {
            QCOMPARE(m.passaggi, m.muriInterni);
        } else {
            QCOMPARE(lab.NumeroRegioni(), 1);
            for (int r = 1; r <= d.righe; ++r)
                for (int c = 1; c <= d.colonne; ++c)
                    QCOMPARE(lab.Griglia(r, c), 1);
            // Loops beyond the spanning tree: none in a perfect maze, else the further walls.
            const int tree = caselle - 1;
            // A connected maze of n cells needs n − 1 passages; each passage beyond those closes a
            // loop.
            const int anelli = m.passaggi - tree;
            const int attesi =
                perfetto ? 0
                         : std::clamp(quantiDaAbbattere(finestra, livello, lab.MuriRimasti()), 0,
                                      m.muriInterni - tree);
            QCOMPARE(anelli, attesi);
        }

        if (finestra == FinestraLabirinto::Lab1) {
            QCOMPARE(pa.layout, -1);
            QCOMPARE(pa.Partenza, (Cella{1, 1}));
            QCOMPARE(pa.DirezioneCorsa, 2);
        } else {
            // Layouts are tallied in slots 0 to 7. After all seeds, a window other than Lab1 must
            // have used every slot at least once.
            ++layoutVisti[pa.layout];
        }
    }
    if (finestra != FinestraLabirinto::Lab1)
        QVERIFY2(!layoutVisti.contains(0), "every layout comes up");
}

void TestGenerazione::levelOfAnotherWindowLeavesTheFreshGrid()
{
    ScriptedRandom random({0.3f});
    Labirinto lab(6, 9);
    // Level 6 belongs to another window, so generation for Lab0 returns nothing and draws no
    // random number. The 6 × 9 grid keeps all 93 inner walls, and each of its 54 cells stays a
    // region of its own.
    QVERIFY(!GeneraLabirinto(lab, FinestraLabirinto::Lab0, 6, Geometria{}, random));
    QCOMPARE(random.drawsTaken(), 0);
    QCOMPARE(lab.muriInterniInPiedi(), 93);
    QCOMPARE(lab.NumeroRegioni(), 54);
}

void TestGenerazione::furtherWallsByLevel_data()
{
    QTest::addColumn<FinestraLabirinto>("finestra");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("muriRimasti");
    QTest::addColumn<int>("quanti");
    // With 45 walls, 45 / 6 = 7 in integer division, so 7 are spared and 45 − 7 = 38 come down.
    QTest::newRow("frmLab0 level 1 spares M \\ 6") << FinestraLabirinto::Lab0 << 1 << 45 << 38;
    QTest::newRow("frmLab0 level 2") << FinestraLabirinto::Lab0 << 2 << 45 << 31;
    QTest::newRow("frmLab0 level 3") << FinestraLabirinto::Lab0 << 3 << 45 << 17;
    QTest::newRow("frmLab0 level 4") << FinestraLabirinto::Lab0 << 4 << 45 << 10;
    // With 75 walls, 7 are spared, so 75 − 7 = 68; level 7 removes 75 / 2 = 37 in integer
    // division.
    QTest::newRow("frmLab1 level 6 spares 7") << FinestraLabirinto::Lab1 << 6 << 75 << 68;
    QTest::newRow("frmLab1 level 7 removes half") << FinestraLabirinto::Lab1 << 7 << 75 << 37;
    QTest::newRow("growing grid: none") << FinestraLabirinto::Lab3 << 9 << 75 << 0;
}

void TestGenerazione::furtherWallsByLevel()
{
    QFETCH(FinestraLabirinto, finestra);
    QFETCH(int, livello);
    QFETCH(int, muriRimasti);
    QFETCH(int, quanti);
    QCOMPARE(quantiDaAbbattere(finestra, livello, muriRimasti), quanti);
}

QTEST_GUILESS_MAIN(TestGenerazione)
#include "tst_generazione.moc"
