#include "memory/core/giochi.h"
#include "memory/core/vascorel2.h"

#include "randomsource.h"
#include "sound.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <numeric>

using namespace vascorel2;

// The rules of the remember and sequence games over scripted draws.
class TestGiochi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rememberDraws_data();
    void rememberDraws();
    void sequenceDraws_data();
    void sequenceDraws();
    void slots_data();
    void slots();
    void everyDrawGivesAPermutation();
    void twoOrdersEquallyOften();
    void slotLeftsOnAWideScreen();
    void rememberStates();
    void rememberWrongClickShowsTheSamePicturesAgain();
    void sequenceRebuiltWithoutFault();
    void sequenceWrongClickNearTheEndReplaysAll();
    void sequenceMovedChoiceAndDisplayIgnoreClicks();
    void switchCursorFollowsTheSlots();
    void switchCursorReachesTheLastChoiceLeft_data();
    void switchCursorReachesTheLastChoiceLeft();
    void countsStopAt32767();
    void sounds_data();
    void sounds();
};

namespace {

// Sounds are off unless a test turns them on, so a right answer takes no draw.
struct Prova
{
    explicit Prova(QList<float> draws) : random(std::move(draws)) { stato.SoundOn = false; }
    ScriptedRandom random;
    RecordingSoundSink suoni;
    Vascorel2 stato{random, suoni, QStringLiteral("/programma"), QString()};
};

// The draw that gives whole number k (1..m).
float per(int k, int m)
{
    return (k - 0.5f) / m;
}

} // namespace

void TestGiochi::rememberDraws_data()
{
    QTest::addColumn<bool>("allArchives");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("archive");
    QTest::addColumn<QList<int>>("pictures"); // target, then the distractors
    QTest::addColumn<int>("drawsTaken");

    // Archive 4 is fixed: target, then n slot draws, then the distractors.
    QTest::newRow("fixed archive")
        << false << 3 << QList<float>{per(11, 20), 0, 0, 0, per(5, 20), per(6, 20)} << 4
        << QList<int>{11, 5, 6} << 6;
    QTest::newRow("archive drawn when all are used")
        << true << 2 << QList<float>{per(10, 10), per(1, 20), 0, 0, per(20, 20)} << 10
        << QList<int>{1, 20} << 5;
    // The first distractor repeats the target, the second repeats the target and then the
    // first: each is drawn again until it differs.
    QTest::newRow("distractors drawn again while they repeat")
        << false << 3 << QList<float>{per(7, 20), 0,          0,          0,         per(7, 20),
                                      per(2, 20), per(7, 20), per(2, 20), per(3, 20)}
        << 4 << QList<int>{7, 2, 3} << 9;
    QTest::newRow("five different pictures")
        << false << 5 << QList<float>{per(1, 20), 0,          0,          0,          0,
                                      0,          per(1, 20), per(2, 20), per(2, 20), per(3, 20),
                                      per(1, 20), per(4, 20), per(20, 20)}
        << 4 << QList<int>{1, 2, 3, 4, 20} << 13;
}

void TestGiochi::rememberDraws()
{
    QFETCH(bool, allArchives);
    QFETCH(int, n);
    QFETCH(QList<float>, draws);
    QFETCH(int, archive);
    QFETCH(QList<int>, pictures);
    QFETCH(int, drawsTaken);

    Prova p(draws);
    p.stato.ArchiveNumber = 4;
    p.stato.UseAllArchives = allArchives;
    GiocoRicorda gioco(p.stato, n);
    gioco.GeneraEsercizio();
    QCOMPARE(gioco.stato(), GiocoRicorda::Stato::Showing);
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.ExerciseArchive, archive);
    QList<int> shown;
    for (int i = 0; i < n; ++i)
        shown.append(gioco.immagine(i));
    QCOMPARE(shown, pictures);
    QCOMPARE(p.random.drawsTaken(), drawsTaken);
}

void TestGiochi::sequenceDraws_data()
{
    QTest::addColumn<bool>("allArchives");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("archive");
    QTest::addColumn<QList<int>>("pictures");

    QTest::newRow("fixed archive")
        << false << 2 << QList<float>{per(3, 20), per(4, 20)} << 4 << QList<int>{3, 4};
    QTest::newRow("archive drawn when all are used")
        << true << 3 << QList<float>{per(7, 10), per(20, 20), per(1, 20), per(9, 20)} << 7
        << QList<int>{20, 1, 9};
    QTest::newRow("drawn again while they repeat")
        << false << 3
        << QList<float>{per(5, 20), per(5, 20), per(6, 20), per(5, 20), per(6, 20), per(7, 20)} << 4
        << QList<int>{5, 6, 7};
}

void TestGiochi::sequenceDraws()
{
    QFETCH(bool, allArchives);
    QFETCH(int, n);
    QFETCH(QList<float>, draws);
    QFETCH(int, archive);
    QFETCH(QList<int>, pictures);

    Prova p(draws);
    p.stato.ArchiveNumber = 4;
    p.stato.UseAllArchives = allArchives;
    GiocoSequenza gioco(p.stato, n);
    gioco.caricamento();
    gioco.GeneraEsercizio();
    QCOMPARE(gioco.fase(), GiocoSequenza::Fase::Display);
    QCOMPARE(gioco.ExerciseArchive, archive);
    QCOMPARE(QList<int>(gioco.SequencePictures.begin(), gioco.SequencePictures.begin() + n),
             pictures);
    QCOMPARE(p.random.drawsTaken(), draws.size());
}

void TestGiochi::slots_data()
{
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QList<int>>("places"); // the slot of each choice

    QTest::newRow("in order") << QList<float>{0, 0, 0, 0} << QList<int>{0, 1, 2, 3};
    QTest::newRow("reversed") << QList<float>{0.9f, 0.6f, 0.3f, 0} << QList<int>{3, 2, 1, 0};
    // Slot 0 takes choice 3; then 3 is taken and the search wraps to 0, then on to 1 and 2.
    QTest::newRow("wrapping round")
        << QList<float>{0.9f, 0.9f, 0.9f, 0.9f} << QList<int>{1, 2, 3, 0};
    QTest::newRow("start inside the row")
        << QList<float>{0.3f, 0.3f, 0.3f, 0.3f} << QList<int>{3, 0, 1, 2};
}

void TestGiochi::slots()
{
    QFETCH(QList<float>, draws);
    QFETCH(QList<int>, places);
    ScriptedRandom random(draws);
    QCOMPARE(ScombiccheraPosti(random, 4), places);
    QCOMPARE(random.drawsTaken(), 4);
}

void TestGiochi::everyDrawGivesAPermutation()
{
    for (int n = 2; n <= 5; ++n) {
        int combinations = 1;
        for (int k = 0; k < n; ++k)
            combinations *= n;
        QSet<QList<int>> orders;
        for (int c = 0; c < combinations; ++c) {
            QList<float> draws;
            for (int k = 0, rest = c; k < n; ++k, rest /= n)
                draws.append((rest % n + 0.5f) / n);
            ScriptedRandom random(draws);
            QList<int> places = ScombiccheraPosti(random, n);
            QList<int> sorted = places;
            std::sort(sorted.begin(), sorted.end());
            QList<int> expected(n);
            std::iota(expected.begin(), expected.end(), 0);
            QCOMPARE(sorted, expected);
            orders.insert(places);
        }
        // Every order can come out, the sequence's own included.
        int permutations = 1;
        for (int k = 2; k <= n; ++k)
            permutations *= k;
        QCOMPARE(orders.size(), permutations);
    }
}

void TestGiochi::twoOrdersEquallyOften()
{
    ClockRandom random(20261214);
    int inOrder = 0;
    constexpr int kRuns = 20000;
    for (int i = 0; i < kRuns; ++i)
        inOrder += ScombiccheraPosti(random, 2) == QList<int>{0, 1};
    QVERIFY2(inOrder > kRuns * 0.47 && inOrder < kRuns * 0.53,
             qPrintable(QString::number(inOrder)));
}

void TestGiochi::slotLeftsOnAWideScreen()
{
    QCOMPARE(slotLeft(2000, 3360, 1), 5360);
    // 3840 px at 15 twips a pixel: a row far beyond 32767 twips stays whole.
    QCOMPARE(slotLeft(120, 10800, 4), 43320);
}

void TestGiochi::rememberStates()
{
    Prova p({per(9, 20), 0, 0, per(1, 20)});
    GiocoRicorda gioco(p.stato, 2);
    QCOMPARE(gioco.clic(0), Esito::Nulla); // the choices are hidden while showing
    gioco.GeneraEsercizio();
    QCOMPARE(gioco.clic(1), Esito::Nulla);
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.stato(), GiocoRicorda::Stato::Choosing);
    QCOMPARE(gioco.clic(0), Esito::Giusto);
    QCOMPARE(gioco.stato(), GiocoRicorda::Stato::Solved);
    QCOMPARE(p.stato.RightCount, 1);
    // Solved: further clicks do nothing.
    QCOMPARE(gioco.clic(0), Esito::Nulla);
    QCOMPARE(gioco.clic(1), Esito::Nulla);
    QCOMPARE(p.stato.RightCount, 1);
    QCOMPARE(p.stato.WrongCount, 0);
    QCOMPARE(gioco.clic(7), Esito::Nulla);
}

void TestGiochi::rememberWrongClickShowsTheSamePicturesAgain()
{
    // Target 9, slots, distractors 1, 2; after the wrong click only new slot draws.
    Prova p({per(9, 20), 0, 0, 0, per(1, 20), per(2, 20), 0.9f, 0.9f, 0.9f});
    GiocoRicorda gioco(p.stato, 3);
    gioco.GeneraEsercizio();
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.posti(), (QList<int>{0, 1, 2}));
    QCOMPARE(gioco.clic(2), Esito::Sbagliato);
    QVERIFY(gioco.RepeatFlag);
    QCOMPARE(gioco.stato(), GiocoRicorda::Stato::Showing);
    QCOMPARE(p.stato.WrongCount, 1);
    gioco.fineVisualizzazione();
    QCOMPARE(p.random.drawsTaken(), 9);
    QCOMPARE((QList<int>{gioco.immagine(0), gioco.immagine(1), gioco.immagine(2)}),
             (QList<int>{9, 1, 2}));
    QCOMPARE(gioco.posti(), (QList<int>{1, 2, 0}));
    QCOMPARE(gioco.clic(1), Esito::Sbagliato);
    QCOMPARE(p.stato.WrongCount, 2);
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.clic(0), Esito::Giusto);
    QCOMPARE(p.stato.RightCount, 1);
    // The next exercise draws anew.
    gioco.GeneraEsercizio();
    QVERIFY(!gioco.RepeatFlag);
}

void TestGiochi::sequenceRebuiltWithoutFault()
{
    Prova p(
        {per(3, 20), per(4, 20), per(5, 20), 0.9f, 0.9f, 0.9f, per(1, 20), per(2, 20), per(3, 20)});
    GiocoSequenza gioco(p.stato, 3);
    gioco.caricamento();
    gioco.GeneraEsercizio();
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.fase(), GiocoSequenza::Fase::Answer);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!gioco.spostata(i));
        QCOMPARE(gioco.clic(i), Esito::Giusto);
        QVERIFY(gioco.spostata(i));
    }
    QCOMPARE(gioco.fase(), GiocoSequenza::Fase::Complete);
    QCOMPARE(p.stato.RightCount, 3);
    QCOMPARE(p.stato.WrongCount, 0);
    // The next sequence is a new one.
    gioco.avanti();
    QCOMPARE(gioco.fase(), GiocoSequenza::Fase::Display);
    QCOMPARE(gioco.NextPosition, 0);
    QCOMPARE(p.random.drawsTaken(), 9);
}

void TestGiochi::sequenceWrongClickNearTheEndReplaysAll()
{
    // Five pictures; then only slot draws.
    QList<float> draws = {per(3, 20), per(4, 20), per(5, 20), per(6, 20), per(7, 20)};
    draws << QList<float>(15, 0) << per(1, 20) << per(2, 20) << per(8, 20) << per(9, 20)
          << per(10, 20);
    Prova p(draws);
    p.stato.ArchiveNumber = 6;
    GiocoSequenza gioco(p.stato, 5);
    gioco.caricamento();
    gioco.GeneraEsercizio();
    gioco.fineVisualizzazione();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(gioco.clic(i), Esito::Giusto);
    // Position 3 is next; the last choice is clicked instead.
    p.stato.ArchiveNumber = 2; // a replay keeps its archive
    const int taken = p.random.drawsTaken();
    QCOMPARE(gioco.clic(4), Esito::Sbagliato);
    QVERIFY(gioco.RepeatFlag);
    QCOMPARE(gioco.fase(), GiocoSequenza::Fase::Display);
    QCOMPARE(gioco.NextPosition, 0);
    QCOMPARE(p.random.drawsTaken(), taken); // nothing drawn for the replay
    QCOMPARE(gioco.ExerciseArchive, 6);
    QCOMPARE(QList<int>(gioco.SequencePictures.begin(), gioco.SequencePictures.end()),
             (QList<int>{3, 4, 5, 6, 7}));
    QCOMPARE(p.stato.RightCount, 3);
    QCOMPARE(p.stato.WrongCount, 1);
    // The child starts again at position 0.
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.clic(3), Esito::Sbagliato);
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.clic(0), Esito::Giusto);
    // The next sequence clears the repeat and draws anew.
    for (int i = 1; i < 5; ++i)
        QCOMPARE(gioco.clic(i), Esito::Giusto);
    gioco.avanti();
    QVERIFY(!gioco.RepeatFlag);
    QCOMPARE(gioco.ExerciseArchive, 2);
}

void TestGiochi::sequenceMovedChoiceAndDisplayIgnoreClicks()
{
    Prova p({per(3, 20), per(4, 20), 0});
    GiocoSequenza gioco(p.stato, 2);
    gioco.caricamento();
    gioco.GeneraEsercizio();
    QCOMPARE(gioco.clic(0), Esito::Nulla); // during the display
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.clic(0), Esito::Giusto);
    QCOMPARE(gioco.clic(0), Esito::Nulla); // moved into the row
    QCOMPARE(gioco.NextPosition, 1);
    QCOMPARE(p.stato.RightCount, 1);
    QCOMPARE(p.stato.WrongCount, 0);
    QCOMPARE(gioco.clic(1), Esito::Giusto);
    QCOMPARE(gioco.clic(1), Esito::Nulla); // complete
    QCOMPARE(p.stato.RightCount, 2);
    // A new load starts afresh: counts zeroed, no repeat.
    gioco.RepeatFlag = true;
    gioco.caricamento();
    QVERIFY(!gioco.RepeatFlag);
    QCOMPARE(p.stato.RightCount, 0);
}

// Space steps through the choices left to right on the screen, passing over what cannot be
// picked; nothing to step to during a display or once the exercise is done.
void TestGiochi::switchCursorFollowsTheSlots()
{
    // Slots 2, 3, 1, 0 for choices 0..3: on the screen c3, c2, c0, c1.
    Prova p({per(1, 20), per(2, 20), per(3, 20), per(4, 20), 0.9f, 0.6f, 0, 0});
    GiocoSequenza sequenza(p.stato, 4);
    sequenza.caricamento();
    sequenza.GeneraEsercizio();
    QCOMPARE(sequenza.sceltaDopo(-1), -1);
    sequenza.fineVisualizzazione();
    QCOMPARE(sequenza.posti(), QList<int>({2, 3, 1, 0}));
    const int dopo[] = {3, 2, 0, 1, 3};
    for (int slot = -1; slot < 4; ++slot)
        QCOMPARE(sequenza.sceltaDopo(slot), dopo[slot + 1]);
    QCOMPARE(sequenza.clic(0), Esito::Giusto);
    QCOMPARE(sequenza.sceltaDopo(1), 1); // c0 has moved into the row
    QCOMPARE(sequenza.sceltaDopo(3), 3);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(sequenza.clic(i), Esito::Giusto);
    QCOMPARE(sequenza.sceltaDopo(-1), -1);

    Prova q({per(9, 20), 0, 0, per(1, 20)});
    GiocoRicorda ricorda(q.stato, 2);
    ricorda.GeneraEsercizio();
    QCOMPARE(ricorda.sceltaDopo(-1), -1);
    ricorda.fineVisualizzazione();
    QCOMPARE(ricorda.sceltaDopo(-1), 0);
    QCOMPARE(ricorda.sceltaDopo(0), 1);
    QCOMPARE(ricorda.sceltaDopo(1), 0);
    QCOMPARE(ricorda.clic(0), Esito::Giusto);
    QCOMPARE(ricorda.sceltaDopo(0), -1);
}

void TestGiochi::switchCursorReachesTheLastChoiceLeft_data()
{
    QTest::addColumn<QList<float>>("draws"); // the pictures, then the slots
    QTest::addColumn<int>("spostate");       // choices moved into the row, in order
    QTest::addColumn<QList<int>>("dopo");    // the choice after slot -1, 0, 1 ...
    // Slots drawn 0, 0: choice i in slot i.
    QTest::newRow("two, the last in the last slot")
        << QList<float>{per(1, 20), per(2, 20), 0, 0} << 1 << QList<int>{1, 1, 1};
    QTest::newRow("three, the last in the last slot")
        << QList<float>{per(1, 20), per(2, 20), per(3, 20), 0, 0, 0} << 2 << QList<int>{2, 2, 2, 2};
    // Slots 2, 3, 1, 0: the screen shows c3, c2, c0, c1.
    QTest::newRow("four, the last in the first slot")
        << QList<float>{per(1, 20), per(2, 20), per(3, 20), per(4, 20), 0.9f, 0.6f, 0, 0} << 3
        << QList<int>{3, 3, 3, 3, 3};
    QTest::newRow("four, two left")
        << QList<float>{per(1, 20), per(2, 20), per(3, 20), per(4, 20), 0.9f, 0.6f, 0, 0} << 2
        << QList<int>{3, 2, 3, 3, 3};
}

// With one choice left, Space frames it from wherever the cursor stands, its own slot and the
// last one included.
void TestGiochi::switchCursorReachesTheLastChoiceLeft()
{
    QFETCH(QList<float>, draws);
    QFETCH(int, spostate);
    QFETCH(QList<int>, dopo);
    Prova p(draws);
    GiocoSequenza sequenza(p.stato, static_cast<int>(dopo.size()) - 1);
    sequenza.caricamento();
    sequenza.GeneraEsercizio();
    sequenza.fineVisualizzazione();
    for (int i = 0; i < spostate; ++i)
        QCOMPARE(sequenza.clic(i), Esito::Giusto);
    for (int slot = -1; slot < sequenza.n(); ++slot)
        QCOMPARE(sequenza.sceltaDopo(slot), dopo[slot + 1]);
}

void TestGiochi::countsStopAt32767()
{
    // Target 1, its slots and distractor 11; slots again; the next exercise likewise.
    Prova p({0, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0.5f});
    p.stato.RightCount = 32766;
    p.stato.WrongCount = 32767;
    GiocoRicorda gioco(p.stato, 2);
    gioco.GeneraEsercizio();
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.clic(1), Esito::Sbagliato);
    QCOMPARE(p.stato.WrongCount, 32767);
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.clic(0), Esito::Giusto);
    QCOMPARE(p.stato.RightCount, 32767);
    gioco.GeneraEsercizio();
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.clic(0), Esito::Giusto);
    QCOMPARE(p.stato.RightCount, 32767);
    gioco.azzeraConteggi();
    QCOMPARE(p.stato.RightCount, 0);
    QCOMPARE(p.stato.WrongCount, 0);
}

void TestGiochi::sounds_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<int>("drawsTaken");
    // Target, two slots, a distractor; slots again after the wrong click; the praise sound.
    QTest::newRow("on") << true
                        << QStringList{"/programma/suoni/no.wav", "/programma/suoni/si4.wav"} << 7;
    QTest::newRow("off") << false << QStringList{} << 6;
}

void TestGiochi::sounds()
{
    QFETCH(bool, soundOn);
    QFETCH(QStringList, played);
    QFETCH(int, drawsTaken);
    Prova p({per(1, 20), 0, 0, per(2, 20), 0, 0, 0.99f});
    p.stato.SoundOn = soundOn;
    GiocoRicorda gioco(p.stato, 2);
    gioco.GeneraEsercizio();
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.clic(1), Esito::Sbagliato);
    gioco.fineVisualizzazione();
    QCOMPARE(gioco.clic(0), Esito::Giusto);
    QCOMPARE(p.suoni.played, played);
    QCOMPARE(p.random.drawsTaken(), drawsTaken);
}

QTEST_GUILESS_MAIN(TestGiochi)
#include "tst_giochi.moc"
