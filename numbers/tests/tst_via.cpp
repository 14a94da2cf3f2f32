/*
 * Tests via::Via, the way of the typing exercises, with every draw scripted. estrazioni turns a
 * wanted picture p, number n and draw k into three floats, and nuova builds a way for a window
 * from them. ways checks, per window, the given number and the boxes, circles and arrows shown. It
 * also checks the typing order and the right digit of each box. drawsPictureThenNThenK checks the
 * order of the three draws and the cut of k to 4. checks covers right, wrong, empty and early
 * answers to a box.
 */
#include "numbers/core/via.h"

#include "randomsource.h"

#include <QTest>

using namespace pomarelle;

using via::Esito;
using via::Finestra;

namespace {

// The draws that give picture p, number n and the drawn k (before the cut to 4).
QList<float> estrazioni(int p, int n, int k)
{
    // Each float is the middle of its slot: p and n over eight slots, k over the 9 - n left. For p
    // = 4, n = 3, k = 3 this gives 3.5/8 = 0.4375, 2.5/8 = 0.3125 and 2.5/6 ≈ 0.4167.
    return {(p - 0.5f) / 8, (n - 0.5f) / 8, (k - 0.5f) / static_cast<float>(9 - n)};
}

via::Via nuova(Finestra f, int p, int n, int k)
{
    via::Via v(via::regola(f));
    ScriptedRandom caso(estrazioni(p, n, k));
    // nuova takes the three scripted draws in the order picture, n, k.
    v.nuova(caso);
    return v;
}

} // namespace

// The ways of the eight typing exercises.
class TestVia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ways_data();
    void ways();
    void drawsPictureThenNThenK();
    void checks_data();
    void checks();
};

void TestVia::ways_data()
{
    QTest::addColumn<int>("finestra");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k"); // as drawn
    QTest::addColumn<int>("dato");
    QTest::addColumn<QList<int>>("caselle");
    QTest::addColumn<QList<int>>("cerchi");
    QTest::addColumn<QList<int>>("frecce");
    QTest::addColumn<int>("casellaDato");   // whose place the given number takes
    QTest::addColumn<QList<int>>("ordine"); // boxes in the order they are typed
    QTest::addColumn<QList<int>>("numeri"); // the right digits, in that order
    // riga starts a row with its window, so every row below lists the remaining columns in the
    // order declared above.
    const auto riga = [](const char *nome, Finestra f) -> QTestData & {
        return QTest::newRow(nome) << static_cast<int>(f);
    };
    const QList<int> tutti{0, 1, 2, 3, 4};
    const QList<int> quattro{0, 1, 2, 3};
    const QList<int> nessuno;
    riga("Form12 3+3", Finestra::Form12)
        << 3 << 3 << 3 << QList<int>{0, 1, 2} << QList<int>{0, 1, 2, 3} << nessuno << -1
        << QList<int>{0, 1, 2} << QList<int>{4, 5, 6};
    // With n = 1 and k = 8 the way is cut to 4 steps: four boxes after the given 1, typed 2, 3, 4,
    // 5.
    riga("Form12 n=1 cut to 4", Finestra::Form12)
        << 1 << 8 << 1 << quattro << tutti << nessuno << -1 << quattro << QList<int>{2, 3, 4, 5};
    riga("Form13 n=1 cut to 4", Finestra::Form13)
        << 1 << 6 << 1 << QList<int>{3} << tutti << nessuno << -1 << QList<int>{3} << QList<int>{5};
    riga("Form13 n=8", Finestra::Form13) << 8 << 1 << 8 << QList<int>{0} << QList<int>{0, 1}
                                         << nessuno << -1 << QList<int>{0} << QList<int>{9};
    riga("Form15 2+2", Finestra::Form15)
        << 2 << 2 << 2 << QList<int>{0, 1} << nessuno << QList<int>{0, 1} << -1 << QList<int>{0, 1}
        << QList<int>{3, 4};
    riga("Form14 5+4", Finestra::Form14) << 5 << 4 << 5 << QList<int>{3} << nessuno << quattro << -1
                                         << QList<int>{3} << QList<int>{9};
    // Here the given number 7 takes box 4, and the boxes are typed backwards from 3 to 0 with 6,
    // 5, 4, 3, counting down from it.
    riga("Form16 3+4", Finestra::Form16) << 3 << 4 << 7 << quattro << tutti << nessuno << 4
                                         << QList<int>{3, 2, 1, 0} << QList<int>{6, 5, 4, 3};
    riga("Form16 n=8", Finestra::Form16) << 8 << 1 << 9 << QList<int>{0} << QList<int>{0, 1}
                                         << nessuno << 1 << QList<int>{0} << QList<int>{8};
    riga("Form17 2+3", Finestra::Form17) << 2 << 3 << 5 << QList<int>{0} << QList<int>{0, 1, 2, 3}
                                         << nessuno << 3 << QList<int>{0} << QList<int>{2};
    riga("Form18 4+2", Finestra::Form18)
        << 4 << 2 << 6 << QList<int>{0, 1} << nessuno << QList<int>{0, 1} << 2 << QList<int>{1, 0}
        << QList<int>{5, 4};
    riga("Form19 1+5 cut to 4", Finestra::Form19) << 1 << 5 << 5 << QList<int>{0} << nessuno
                                                  << quattro << 4 << QList<int>{0} << QList<int>{1};
}

void TestVia::ways()
{
    QFETCH(int, finestra);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, dato);
    QFETCH(QList<int>, caselle);
    QFETCH(QList<int>, cerchi);
    QFETCH(QList<int>, frecce);
    QFETCH(int, casellaDato);
    QFETCH(QList<int>, ordine);
    QFETCH(QList<int>, numeri);
    // Every row draws picture 4; the rows differ only in window, n and k.
    via::Via v = nuova(static_cast<Finestra>(finestra), 4, n, k);
    QCOMPARE(v.figura(), 4);
    // passi is k cut to 4, so a drawn k of 8 gives 4 steps and a k of 3 gives 3.
    QCOMPARE(v.passi(), std::min(k, 4));
    QCOMPARE(v.numeroDato(), dato);
    QCOMPARE(v.caselle(), caselle);
    QCOMPARE(v.cerchi(), cerchi);
    QCOMPARE(v.frecce(), frecce);
    QCOMPARE(v.casellaDato(), casellaDato);
    QCOMPARE(v.casellaBambino(), -1);
    // Each step requires the next box of ordine to be active and the way not yet complete. It then
    // requires that box's digit to be expected and accepted as Giusto.
    for (int s = 0; s < ordine.size(); ++s) {
        const int i = ordine.at(s);
        QCOMPARE(v.attiva(), i);
        QVERIFY(!v.completa());
        QCOMPARE(v.atteso(i), numeri.at(s));
        QCOMPARE(v.controlla(i, QString::number(numeri.at(s))), Esito::Giusto);
        // The child moves onto each right box.
        QCOMPARE(v.casellaBambino(), i);
    }
    QVERIFY(v.completa());
    // Every number of the way is one digit from 1 to 9.
    QVERIFY(v.numeroDato() >= 1 && v.numeroDato() <= 9);
}

void TestVia::drawsPictureThenNThenK()
{
    // n = 1 leaves k eight ways, five of which are cut to 4.
    int quattro = 0;
    // With n = 1 the k draw has 8 slots; k = 4 to 8 all give passi 4, five ways in all.
    for (int k = 1; k <= 8; ++k) {
        const via::Via v = nuova(Finestra::Form12, 8, 1, k);
        QCOMPARE(v.figura(), 8);
        quattro += v.passi() == 4;
    }
    QCOMPARE(quattro, 5);
    // n = 8 always gives k = 1, whatever the last draw.
    for (float r : {0.0f, 0.5f, 0.99999994f}) {
        via::Via v(via::regola(Finestra::Form18));
        // A draw just under 1 gives n = 8, which leaves a single slot for k, so k = 1 and the
        // given number is 8 + 1 = 9.
        ScriptedRandom caso({0.0f, 0.99999994f, r});
        v.nuova(caso);
        QCOMPARE(v.passi(), 1);
        QCOMPARE(v.numeroDato(), 9);
        // The k draw is still taken although only one value can come of it.
        QCOMPARE(caso.drawsTaken(), 3);
    }
}

void TestVia::checks_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("casella");
    QTest::addColumn<int>("esito");
    QTest::newRow("right") << "4" << 0 << static_cast<int>(Esito::Giusto);
    QTest::newRow("wrong digit") << "5" << 0 << static_cast<int>(Esito::Sbagliato);
    QTest::newRow("comma is 0") << "," << 0 << static_cast<int>(Esito::Sbagliato);
    QTest::newRow("zero") << "0" << 0 << static_cast<int>(Esito::Sbagliato);
    QTest::newRow("empty") << "" << 0 << static_cast<int>(Esito::Nessuno);
    // Box 1 is not active yet, so any text typed there gives Nessuno.
    QTest::newRow("a box not yet open") << "5" << 1 << static_cast<int>(Esito::Nessuno);
}

void TestVia::checks()
{
    QFETCH(QString, testo);
    QFETCH(int, casella);
    QFETCH(int, esito);
    // Picture 1, n = 3, k = 3: box 0 expects 4, the number after the given 3.
    via::Via v = nuova(Finestra::Form12, 1, 3, 3);
    QCOMPARE(static_cast<int>(v.controlla(casella, testo)), esito);
    const bool giusto = esito == static_cast<int>(Esito::Giusto);
    // Only a right answer moves the active box from 0 to 1; a wrong or empty answer leaves box 0
    // active.
    QCOMPARE(v.attiva(), giusto ? 1 : 0);
    // A right box is done: typing it again changes nothing.
    if (giusto)
        QCOMPARE(v.controlla(0, testo), Esito::Nessuno);
}

QTEST_GUILESS_MAIN(TestVia)
#include "tst_via.moc"
