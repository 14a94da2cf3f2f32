#include "maze/core/livellocompletato.h"
#include "maze/core/sfumaturafinale.h"
#include "maze/core/trivanti.h"

#include <QTest>

using namespace trivanti;

// The level-completed window's rules: its gradient and the way to the next level.
class TestFinale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tinte_data();
    void tinte();
    void anelliDalBordoAlCentro();
    void pixelNotiDiUnoSchermo();
    void intensitaArrotondataAlPari();
    void finestraVuotaTuttaSfondo();
    void prossimoLivello_data();
    void prossimoLivello();
};

namespace {

long long rgb(int r, int g, int b)
{
    return r | (g << 8) | (static_cast<long long>(b) << 16);
}

} // namespace

void TestFinale::tinte_data()
{
    QTest::addColumn<int>("tinta");
    QTest::addColumn<long long>("rampa200");
    QTest::addColumn<long long>("testo");
    QTest::newRow("blue") << 0 << rgb(0, 0, 200) << 0x80C0FFLL;
    QTest::newRow("green") << 1 << rgb(0, 200, 0) << 0x00FFFFLL;
    QTest::newRow("red") << 2 << rgb(200, 0, 0) << 0xFF0000LL;
    QTest::newRow("cyan") << 3 << rgb(0, 200, 200) << 0xFF0000LL;
    QTest::newRow("magenta") << 4 << rgb(200, 0, 200) << 0x00FFFFLL;
    QTest::newRow("yellow") << 5 << rgb(200, 200, 0) << 0x0000FFLL;
    QTest::newRow("grey") << 6 << rgb(200, 200, 200) << 0x0000FFLL;
}

void TestFinale::tinte()
{
    QFETCH(int, tinta);
    QFETCH(long long, rampa200);
    QFETCH(long long, testo);
    QCOMPARE(SfumaturaFinale::coloreRampa(tinta, 200), rampa200);
    QCOMPARE(SfumaturaFinale::coloreTesto(tinta), testo);
    const SfumaturaFinale s(8, 6, tinta);
    QCOMPARE(s.tinta(), tinta);
    QCOMPARE(s.coloreEllisse(0), SfumaturaFinale::coloreRampa(tinta, 32));
}

void TestFinale::anelliDalBordoAlCentro()
{
    // 8 x 6 pixels: W 4, H 3, R 4; r = 4, 3, 2, 1 at 32, 87.75, 143.5, 199.25.
    const SfumaturaFinale s(8, 6, 2);
    QCOMPARE(s.numeroEllissi(), 4);
    QCOMPARE(s.coloreEllisse(0), rgb(32, 0, 0));
    QCOMPARE(s.coloreEllisse(1), rgb(88, 0, 0));
    QCOMPARE(s.coloreEllisse(2), rgb(144, 0, 0));
    QCOMPARE(s.coloreEllisse(3), rgb(199, 0, 0));
    QCOMPARE(s.colore(0, 0), SfumaturaFinale::Sfondo); // the corners stay dark
    QCOMPARE(s.colore(7, 5), SfumaturaFinale::Sfondo);
    QCOMPARE(s.colore(0, 2), rgb(32, 0, 0));  // the middle of the left edge: the outer ellipse
    QCOMPARE(s.colore(3, 2), rgb(199, 0, 0)); // the middle: the last one
    QCOMPARE(s.colore(4, 3), rgb(199, 0, 0));
}

void TestFinale::pixelNotiDiUnoSchermo()
{
    // 1024 x 768: 512 ellipses, the last at 32 + 511 x 223 / 512 = 254.6.
    const SfumaturaFinale s(1024, 768, 6);
    QCOMPARE(s.numeroEllissi(), 512);
    const long long centro = rgb(255, 255, 255);
    QCOMPARE(s.colore(511, 383), centro);
    QCOMPARE(s.colore(512, 384), centro);
    // The outer ellipse touches the middle of each edge.
    for (const auto &[x, y] : {std::pair{0, 383}, {1023, 384}, {511, 0}, {512, 767}})
        QCOMPARE(s.colore(x, y), rgb(32, 32, 32));
    for (const auto &[x, y] : {std::pair{0, 0}, {1023, 0}, {0, 767}, {1023, 767}})
        QCOMPARE(s.colore(x, y), SfumaturaFinale::Sfondo);
    // Half-way out along the long axis: ring 256, intensity 32 + 256 x 223 / 512 = 143.5.
    QCOMPARE(s.colore(256, 384), rgb(144, 144, 144));
    // A square area gives circles: the same colour at the same distance on both axes.
    const SfumaturaFinale q(600, 600, 1);
    QCOMPARE(q.colore(100, 300), q.colore(300, 100));
    QCOMPARE(q.colore(100, 300), q.colore(499, 300));
}

void TestFinale::intensitaArrotondataAlPari()
{
    // R = 446: the step is 0.5, so the second ellipse is at 32.5, which goes to 32.
    const SfumaturaFinale s(892, 100, 2);
    QCOMPARE(s.coloreEllisse(1), rgb(32, 0, 0));
    QCOMPARE(s.coloreEllisse(3), rgb(34, 0, 0)); // 33.5 goes to 34
}

void TestFinale::finestraVuotaTuttaSfondo()
{
    for (const auto &[w, h] : {std::pair{0, 0}, {1, 1}, {0, 600}, {600, 0}}) {
        const SfumaturaFinale s(w, h, 0);
        QCOMPARE(s.numeroEllissi(), 0);
        QCOMPARE(s.colore(0, 0), SfumaturaFinale::Sfondo);
    }
}

void TestFinale::prossimoLivello_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("nuovo");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    // The grid of the growing levels only; others keep what they had (2 x 2 here).
    QTest::newRow("0 to 1") << 0 << 1 << 2 << 2;
    QTest::newRow("4 to the running game") << 4 << 5 << 2 << 2;
    QTest::newRow("7 to the first growing grid") << 7 << 8 << 3 << 4;
    QTest::newRow("11 to 12") << 11 << 12 << 8 << 10;
    QTest::newRow("14 to the last") << 14 << 15 << 15 << 20;
    QTest::newRow("the last stays") << 15 << 15 << 2 << 2;
}

void TestFinale::prossimoLivello()
{
    QFETCH(int, livello);
    QFETCH(int, nuovo);
    QFETCH(int, righe);
    QFETCH(int, colonne);
    Trivanti stato;
    stato.Livello = livello;
    stato.RigheGriglia = 2;
    stato.ColonneGriglia = 2;
    stato.LabirintoPronto = true;
    QCOMPARE(VaiAlProssimoLivello(stato), nuovo != livello);
    QCOMPARE(stato.Livello, nuovo);
    QCOMPARE(stato.RigheGriglia, righe);
    QCOMPARE(stato.ColonneGriglia, colonne);
    QCOMPARE(stato.LabirintoPronto, nuovo == livello);
}

QTEST_GUILESS_MAIN(TestFinale)
#include "tst_finale.moc"
