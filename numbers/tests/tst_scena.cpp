/*
 * Tests the logic behind the exercise windows: the shuffle scena::ScombiccheraPosti, the counters
 * scena::conta and testoConteggio, the neighbour questions and answers in vicini, and the placing
 * sets in collocare. Most draws come from CopioneFinito, a fixed list of floats built by
 * estrazioni so that each entry picks a known whole number. CopioneFinito throws once its list
 * runs out, so presi can assert the exact number of draws, and a loop that redraws for ever fails
 * instead of hanging. The scripts put the 18 shuffle draws first (9 for slots, 9 for pictures),
 * then the draws that the question or the set needs.
 */
#include "numbers/core/collocare.h"
#include "numbers/core/scena.h"
#include "numbers/core/vicini.h"

#include "randomsource.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>

using namespace pomarelle;

namespace {

// Draws whole numbers: each entry k of `interi` becomes the draw (k + 0.5) / `su`.
QList<float> estrazioni(const QList<int> &interi, int su)
{
    // Each draw lies in the middle of the k-th of `su` equal parts of [0, 1), away from the part
    // edges. For example, k = 4 and su = 9 give 4.5 / 9 = 0.5.
    QList<float> r;
    for (int k : interi)
        r << (static_cast<float>(k) + 0.5f) / static_cast<float>(su);
    return r;
}

// A script that throws when it runs out, so that a loop drawing for ever fails the test.
class CopioneFinito final : public RandomSource
{
public:
    explicit CopioneFinito(QList<float> r) : m_r(std::move(r)) {}
    float next() override
    {
        // Running past the end throws rather than repeating a draw, so an extra draw can never go
        // unseen.
        if (m_i >= m_r.size())
            throw std::runtime_error("script ran out");
        return m_r.at(m_i++);
    }
    // The number of draws consumed so far, checked against the exact counts the code under test
    // should take.
    int presi() const { return m_i; }

private:
    QList<float> m_r;
    int m_i = 0;
};

// valori is taken by value, so sorting does not touch the caller's array. The result is true only
// when the sorted values are primo, primo + 1, ..., primo + 8, each appearing once.
bool permutazione(std::array<int, 9> valori, int primo)
{
    std::sort(valori.begin(), valori.end());
    for (int i = 0; i < 9; ++i)
        if (valori[static_cast<std::size_t>(i)] != primo + i)
            return false;
    return true;
}

// The shuffle in card order (slot j to child j, picture n to child n - 1), then the answer.
QList<float> copioneDomanda(const vicini::Regola &regola, int t)
{
    const QList<int> inOrdine{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // After the 18 in-order shuffle draws comes one draw picking entry t - regola.da among
    // regola.quanti values, so the question asks for t.
    return estrazioni(inOrdine + inOrdine, 9) + estrazioni({t - regola.da}, regola.quanti);
}

} // namespace

class TestScena : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shuffleGivesPermutations();
    void shuffleRedrawsTakenEntries();
    void shuffleThatNeverFindsAFreeEntryFails();
    void counts_data();
    void counts();
    void neighbourQuestion_data();
    void neighbourQuestion();
    void neighbourAnswers();
    void placingSet_data();
    void placingSet();
    void placingWrongAndIgnoredClicks();
    void placingTwoClicks();
};

void TestScena::shuffleGivesPermutations()
{
    // Clock-seeded draws over 300 seeds, each seed reported on failure so that it can be replayed.
    for (unsigned seme = 1; seme <= 300; ++seme) {
        ClockRandom caso(seme);
        const scena::Fila fila = scena::ScombiccheraPosti(caso);
        QVERIFY2(permutazione(fila.posto, 0), qPrintable(QString::number(seme)));
        QVERIFY2(permutazione(fila.figura, 1), qPrintable(QString::number(seme)));
    }
}

void TestScena::shuffleRedrawsTakenEntries()
{
    // Worked by hand: 4 and 0 come twice for the slots, 3 and 8 twice for the pictures.
    CopioneFinito caso(estrazioni({4, 4, 0, 8, 0, 2, 7, 1, 3, 5, 6}, 9) +
                       estrazioni({3, 3, 8, 0, 1, 8, 2, 4, 5, 6, 7}, 9));
    const scena::Fila fila = scena::ScombiccheraPosti(caso);
    // The j-th distinct slot draw d gives posto[d] = j, and repeats are redrawn. So 4 (first)
    // gives posto[4] = 0, 0 (second) gives posto[0] = 1, and 8 gives posto[8] = 2.
    QCOMPARE(fila.posto, (std::array<int, 9>{1, 5, 3, 6, 0, 7, 8, 4, 2}));
    // Pictures follow the same rule with figura[d] = j + 1. So 3 gives figura[3] = 1, 8 gives
    // figura[8] = 2, and 0 gives figura[0] = 3.
    QCOMPARE(fila.figura, (std::array<int, 9>{3, 4, 5, 1, 6, 7, 8, 9, 2}));
    // 11 slot draws plus 11 picture draws; each repeat costs exactly one extra draw.
    QCOMPARE(caso.presi(), 22);
}

void TestScena::shuffleThatNeverFindsAFreeEntryFails()
{
    // After the first 0, every later draw is 0 again and taken, so only the script's exception can
    // end the redraws.
    CopioneFinito caso(estrazioni({0, 0, 0}, 9));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, scena::ScombiccheraPosti(caso));
}

void TestScena::counts_data()
{
    QTest::addColumn<int>("prima");
    QTest::addColumn<int>("dopo");
    QTest::addColumn<QString>("conSpazio");
    QTest::addColumn<QString>("senzaSpazio");
    // With true a leading space is added; with false the number stands alone.
    QTest::newRow("first") << 0 << 1 << " 1"
                           << "1";
    QTest::newRow("two digits") << 11 << 12 << " 12"
                                << "12";
    QTest::newRow("last") << 32766 << 32767 << " 32767"
                          << "32767";
    // At 32767, the highest qint16, conta leaves the count where it is instead of going past it.
    QTest::newRow("stops") << 32767 << 32767 << " 32767"
                           << "32767";
}

void TestScena::counts()
{
    QFETCH(int, prima);
    QFETCH(int, dopo);
    QFETCH(QString, conSpazio);
    QFETCH(QString, senzaSpazio);
    // conta works on a qint16 in place, so the value is narrowed first.
    qint16 n = static_cast<qint16>(prima);
    scena::conta(n);
    QCOMPARE(n, dopo);
    QCOMPARE(scena::testoConteggio(n, true), conSpazio);
    QCOMPARE(scena::testoConteggio(n, false), senzaSpazio);
}

void TestScena::neighbourQuestion_data()
{
    using F = vicini::Finestra;
    QTest::addColumn<vicini::Finestra>("finestra");
    QTest::addColumn<int>("t");
    QTest::addColumn<QList<int>>("dati");
    QTest::addColumn<QList<int>>("numeri");
    // Circles by index: card c + 1 belongs on circle c.
    QTest::newRow("Form5 t=1") << F::Form5 << 1 << QList<int>{0, 2} << QList<int>{0, 2};
    QTest::newRow("Form5 t=7") << F::Form5 << 7 << QList<int>{6, 8} << QList<int>{6, 8};
    QTest::newRow("Form6 t=1") << F::Form6 << 1 << QList<int>{0, 2} << QList<int>{};
    QTest::newRow("Form6 t=7") << F::Form6 << 7 << QList<int>{6, 8} << QList<int>{};
    QTest::newRow("Form7 t=1") << F::Form7 << 1 << QList<int>{0} << QList<int>{0};
    QTest::newRow("Form7 t=8") << F::Form7 << 8 << QList<int>{7} << QList<int>{7};
    QTest::newRow("Form8 t=1") << F::Form8 << 1 << QList<int>{0} << QList<int>{};
    QTest::newRow("Form8 t=8") << F::Form8 << 8 << QList<int>{7} << QList<int>{};
    QTest::newRow("Form9 t=0") << F::Form9 << 0 << QList<int>{1} << QList<int>{1};
    QTest::newRow("Form9 t=7") << F::Form9 << 7 << QList<int>{8} << QList<int>{8};
    QTest::newRow("Form10 t=0") << F::Form10 << 0 << QList<int>{1} << QList<int>{};
    QTest::newRow("Form10 t=7") << F::Form10 << 7 << QList<int>{8} << QList<int>{};
}

void TestScena::neighbourQuestion()
{
    QFETCH(vicini::Finestra, finestra);
    QFETCH(int, t);
    QFETCH(QList<int>, dati);
    QFETCH(QList<int>, numeri);
    const vicini::Regola regola = vicini::regola(finestra);
    CopioneFinito caso(copioneDomanda(regola, t));
    const vicini::Domanda d = vicini::nuovaDomanda(regola, caso);
    // 18 shuffle draws plus one draw for the child asked for.
    QCOMPARE(caso.presi(), 19);
    QCOMPARE(d.cercato, t);
    QCOMPARE(d.dati, dati);
    QCOMPARE(d.numeriScritti, numeri);
    // The in-order script puts child j in slot j.
    QCOMPARE(d.fila.posto, (std::array<int, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The extreme draws stay in the row.
    for (float r : {0.0f, std::nextafter(1.0f, 0.0f)}) {
        ScriptedRandom estremo(estrazioni({0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8}, 9)
                               << r);
        const vicini::Domanda e = vicini::nuovaDomanda(regola, estremo);
        for (int g : e.dati + QList<int>{e.cercato})
            QVERIFY(g >= 0 && g <= 8);
    }
}

void TestScena::neighbourAnswers()
{
    using vicini::Esito;
    // With Form7 and t = 4, child 3 is the given neighbour, as in the Form7 rows above where dati
    // is {t - 1}.
    const vicini::Regola regola = vicini::regola(vicini::Finestra::Form7);
    CopioneFinito caso(copioneDomanda(regola, 4));
    vicini::Esercizio es;
    es.inizia(vicini::nuovaDomanda(regola, caso));
    // Three wrong children, then the given one (not in the queue), then the answer.
    QCOMPARE(es.rispondi(0), Esito::Sbagliato);
    QCOMPARE(es.rispondi(8), Esito::Sbagliato);
    QCOMPARE(es.rispondi(5), Esito::Sbagliato);
    QCOMPARE(es.rispondi(3), Esito::Nessuno);
    QVERIFY(!es.risposto());
    QCOMPARE(es.rispondi(4), Esito::Giusto);
    QVERIFY(es.risposto());
    // Answered: nothing counts until the next question.
    QCOMPARE(es.rispondi(4), Esito::Nessuno);
    QCOMPARE(es.rispondi(0), Esito::Nessuno);
    CopioneFinito altro(copioneDomanda(regola, 2));
    // A new question clears the answered state, so 4 is now just a wrong child, since 2 is the one
    // asked for.
    es.inizia(vicini::nuovaDomanda(regola, altro));
    QCOMPARE(es.rispondi(4), Esito::Sbagliato);
}

// QTest::addColumn and QFETCH need collocare::Finestra registered as a metatype.
Q_DECLARE_METATYPE(collocare::Finestra)

namespace {

// A set's circles as drawn, with repeats of circles already numbered: 4, 0, 8, 2, 7, 1, 3, 5, 6.
const QList<int> kCerchiEstratti{4, 4, 0, 8, 0, 2, 7, 1, 3, 5, 6};
// The distinct circles of kCerchiEstratti in draw order: the k-th number of a set is asked on
// circle kCercati[k].
const QList<int> kCercati{4, 0, 8, 2, 7, 1, 3, 5, 6};

// The queue's shuffle in card order: child i in slot i with picture 9 - i.
QList<float> copioneFila()
{
    // Picture draws 8 down to 0 give figura[8] = 1 ... figura[0] = 9, so child i holds picture 9 -
    // i.
    return estrazioni({0, 1, 2, 3, 4, 5, 6, 7, 8}, 9) + estrazioni({8, 7, 6, 5, 4, 3, 2, 1, 0}, 9);
}

// The right answer to the present number, in one click or two.
collocare::Esito rispondi(collocare::Serie &serie)
{
    const int c = serie.cercato();
    switch (serie.finestra()) {
    case collocare::Finestra::Form2:
        return serie.cerchio(c);
    case collocare::Finestra::Form3:
        return serie.bambino(c);
    case collocare::Finestra::Form4:
        // Form4 needs the right child chosen before the circle. If the child click does not give
        // Scelto, Nessuno is returned so that the caller's compare with Giusto fails.
        if (serie.bambino(c) != collocare::Esito::Scelto)
            return collocare::Esito::Nessuno;
        return serie.cerchio(c);
    }
    // Reached only by a Finestra value outside the three cases.
    return collocare::Esito::Nessuno;
}

} // namespace

void TestScena::placingSet_data()
{
    using F = collocare::Finestra;
    QTest::addColumn<collocare::Finestra>("finestra");
    QTest::addColumn<QList<int>>("figure"); // picture placed on circle 0..8
    // Form2 hands out pictures in turn, 1 first: circle kCercati[k] gets picture k + 1, so circle
    // 4 gets 1, circle 0 gets 2 and circle 8 gets 3. Form3 and Form4 place the child holding
    // picture 9 - i on circle i.
    QTest::newRow("Form2: children in order") << F::Form2 << QList<int>{2, 6, 4, 7, 1, 8, 9, 5, 3};
    QTest::newRow("Form3: the queue's pictures")
        << F::Form3 << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1};
    QTest::newRow("Form4: the queue's pictures")
        << F::Form4 << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1};
}

void TestScena::placingSet()
{
    QFETCH(collocare::Finestra, finestra);
    QFETCH(QList<int>, figure);
    // Only Form3 and Form4 shuffle a queue of children, so Form2's script holds only circle draws.
    const bool conFila = finestra != collocare::Finestra::Form2;
    CopioneFinito caso((conFila ? copioneFila() : QList<float>{}) + estrazioni(kCerchiEstratti, 9));
    collocare::Serie serie(finestra, caso);
    serie.nuova();
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(serie.Conteggio(), k + 1);
        QCOMPARE(serie.cercato(), kCercati.at(k));
        QVERIFY(!serie.numerato(serie.cercato()));
        // figuraDiTurno is asserted for Form2 only.
        if (finestra == collocare::Finestra::Form2)
            QCOMPARE(serie.figuraDiTurno(), k + 1);
        QCOMPARE(rispondi(serie), collocare::Esito::Giusto);
        QVERIFY(serie.numerato(kCercati.at(k)));
    }
    // 18 shuffle draws where there is a queue, plus 11 circle draws: nine circles and the two
    // repeats redrawn.
    QCOMPARE(caso.presi(), (conFila ? 18 : 0) + 11);
    // After nine right answers the count stands at 10, one past the last number.
    QCOMPARE(serie.Conteggio(), 10);
    QVERIFY(serie.finita());
    for (int i = 0; i < 9; ++i)
        QCOMPARE(serie.posato(i), figure.at(i));

    // Finished: no circle or child counts, and nothing more is drawn (the script would throw).
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(serie.cerchio(i), collocare::Esito::Nessuno);
        QCOMPARE(serie.bambino(i), collocare::Esito::Nessuno);
        // Once finished, circles may stay active only in Form2 and children only in Form3.
        QVERIFY(!serie.cerchioAttivo(i) || finestra == collocare::Finestra::Form2);
        QVERIFY(!serie.bambinoAttivo(i) || finestra == collocare::Finestra::Form3);
    }
    QCOMPARE(serie.Conteggio(), 10);

    // The next set starts from scratch.
    CopioneFinito altro((conFila ? copioneFila() : QList<float>{}) + estrazioni({3}, 9));
    collocare::Serie seconda(finestra, altro);
    seconda.nuova();
    QCOMPARE(seconda.Conteggio(), 1);
    QCOMPARE(seconda.cercato(), 3);
}

void TestScena::placingWrongAndIgnoredClicks()
{
    using collocare::Esito;
    using F = collocare::Finestra;
    // Form2: only circles count, and a circle that already has its number is wrong.
    CopioneFinito due(estrazioni(kCerchiEstratti, 9));
    collocare::Serie form2(F::Form2, due);
    form2.nuova();
    QCOMPARE(form2.cerchio(4), Esito::Giusto);
    QCOMPARE(form2.cerchio(4), Esito::Sbagliato);
    QCOMPARE(form2.bambino(0), Esito::Nessuno);
    // One right answer moves the count to 2 and the next circle to 0. The repeated click on 4 and
    // the ignored child click do not move it.
    QCOMPARE(form2.Conteggio(), 2);
    QCOMPARE(form2.cercato(), 0);

    // Form3: only children count, and a child already placed is wrong.
    CopioneFinito tre(copioneFila() + estrazioni(kCerchiEstratti, 9));
    collocare::Serie form3(F::Form3, tre);
    form3.nuova();
    QCOMPARE(form3.bambino(4), Esito::Giusto);
    QCOMPARE(form3.bambino(4), Esito::Sbagliato);
    // Child 8 is wrong because, after 4, the number asked for is 0.
    QCOMPARE(form3.bambino(8), Esito::Sbagliato);
    QCOMPARE(form3.cerchio(0), Esito::Nessuno);
    QCOMPARE(form3.Conteggio(), 2);
}

void TestScena::placingTwoClicks()
{
    using collocare::Esito;
    CopioneFinito caso(copioneFila() + estrazioni(kCerchiEstratti, 9));
    collocare::Serie serie(collocare::Finestra::Form4, caso);
    serie.nuova();
    // Lists the children (true) or the circles (false) that still take clicks, so the test can
    // follow which side is open at each step.
    const auto attivi = [&serie](bool bambini) {
        QList<int> a;
        for (int i = 0; i < 9; ++i)
            if (bambini ? serie.bambinoAttivo(i) : serie.cerchioAttivo(i))
                a << i;
        return a;
    };
    const QList<int> tutti{0, 1, 2, 3, 4, 5, 6, 7, 8};
    QCOMPARE(attivi(true), tutti);
    // Before a child is chosen, only children are clickable.
    QCOMPARE(attivi(false), QList<int>{});
    // The circle first counts for nothing; a wrong child is wrong; the right one is chosen.
    QCOMPARE(serie.cerchio(4), Esito::Nessuno);
    QCOMPARE(serie.bambino(2), Esito::Sbagliato);
    QVERIFY(!serie.scelto());
    QCOMPARE(serie.bambino(4), Esito::Scelto);
    QVERIFY(serie.scelto());
    QCOMPARE(attivi(true), QList<int>{});
    QCOMPARE(attivi(false), tutti);
    // A wrong circle keeps the child chosen.
    QCOMPARE(serie.cerchio(3), Esito::Sbagliato);
    QVERIFY(serie.scelto());
    QCOMPARE(serie.cerchio(4), Esito::Giusto);
    QVERIFY(!serie.scelto());
    // The right circle places the child, clears the choice and moves on to circle 0.
    QCOMPARE(serie.cercato(), 0);
    // The placed child and its circle take no more clicks.
    QCOMPARE(attivi(true), (QList<int>{0, 1, 2, 3, 5, 6, 7, 8}));
    // Child 0 is the one asked for next, so it is chosen at once.
    QCOMPARE(serie.bambino(0), Esito::Scelto);
    QCOMPARE(attivi(false), (QList<int>{0, 1, 2, 3, 5, 6, 7, 8}));
    QCOMPARE(serie.cerchio(4), Esito::Nessuno);
}

// No window is shown, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestScena)
#include "tst_scena.moc"
