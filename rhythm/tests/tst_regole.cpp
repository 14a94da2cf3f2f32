#include "rhythm/core/battolo.h"
#include "rhythm/core/esercizio.h"

#include "randomsource.h"
#include "sound.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace battolo;

// The program's rules over scripted draws: colour tables, sounds, counts, the tasks of the
// four exercise windows and their answers.
class TestRegole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourTables_data();
    void colourTables();
    void exerciseBackgroundsAvoidElementColours();
    void sounds_data();
    void sounds();
    void countsStopAt32767();
    void rowOfTwo_data();
    void rowOfTwo();
    void rowOfThree_data();
    void rowOfThree();
    void rowOfFour_data();
    void rowOfFour();
    void tableExamples_data();
    void tableExamples();
    void tableEveryDraw();
    void seededTasks_data();
    void seededTasks();
    void rowAnsweredToTheEnd_data();
    void rowAnsweredToTheEnd();
    void wrongAnswerKeepsTheBoxes();
    void tableWrongThenRight();
    void activationAndReset();
    void switchesFrameAndAnswer();
};

namespace {

// The draw r for which floor(n * r) is k.
float d(int k, int n)
{
    return (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
}

// The draw for element colour code k (1 red, 2 yellow, 3 green, 4 blue).
float colore(int k)
{
    return d(k - 1, 4);
}

// The draws that follow a script repeat its last one: 0.3 gives every random box a red
// square (shape floor(1.2) = 1, colour code floor(1.2) + 1 = 2, red in the boxes' order).
constexpr float kResto = 0.3f;

// The element colours by code 1 to 4 (&HBBGGRR): red, yellow, green, blue.
constexpr long long kElementi[4] = {0xFF, 0xFFFF, 0xC000, 0xFF0000};

// "R0": a red rectangle; Y yellow, G green, B blue; shapes 0 to 3.
QString nome(const Elemento &e)
{
    const auto *k = std::find(std::begin(kElementi), std::end(kElementi), e.colore);
    const QChar c = k == std::end(kElementi) ? u'?' : u"RYGB"[k - std::begin(kElementi)];
    return QString(c) + QString::number(e.forma);
}

struct Prova
{
    Prova(QList<float> draws, int numero) : random(std::move(draws)), esercizio(stato, numero) {}
    ScriptedRandom random;
    RecordingSoundSink suoni;
    Battolo stato{random, suoni, QStringLiteral("/programma")};
    Esercizio esercizio;

    QString caselle() const
    {
        QStringList out;
        for (int i = 0; i < Esercizio::kCaselle; ++i)
            out << nome(esercizio.casella(i));
        return out.join(u' ');
    }
    QString celle() const
    {
        QStringList out;
        for (int i = 0; i < esercizio.celle(); ++i)
            out << nome(esercizio.cella(i));
        return out.join(u' ');
    }
    QString visibili() const
    {
        QString out;
        for (int i = 0; i < esercizio.celle(); ++i)
            out += esercizio.cellaVisibile(i) ? u'x' : u'.';
        return out;
    }
    // The box holding what the next cell needs, as a child would find it.
    int casellaGiusta() const
    {
        const Elemento serve = esercizio.tabella() ? esercizio.cella(esercizio.HiddenCell())
                                                   : esercizio.cella(stato.NextPosition);
        for (int i = 0; i < Esercizio::kCaselle; ++i)
            if (esercizio.casella(i) == serve)
                return i;
        return -1;
    }
    int casellaSbagliata() const
    {
        const int giusta = casellaGiusta();
        for (int i = 0; i < Esercizio::kCaselle; ++i)
            if (!(esercizio.casella(i) == esercizio.casella(giusta)))
                return i;
        return -1;
    }
};

} // namespace

void TestRegole::colourTables_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<long long>("exercise");
    QTest::addColumn<long long>("title");
    // Both tables written out entry by entry (exercise, title), not taken from the program.
    const long long tabella[18][2] = {
        {0xC0C0FF, 0xC0C0FF}, {0x8080FF, 0x8080FF}, {0xC0C0FF, 0xC0C0FF}, {0x80C0FF, 0x80C0FF},
        {0x80FF, 0x80FF},     {0xC0FFFF, 0xFFFF00}, {0xC0C0FF, 0xFFFF},   {0x40C0, 0x40C0},
        {0x80FF80, 0x80FF80}, {0xFFC0C0, 0xC000},   {0xFFFFC0, 0xFFFFC0}, {0xFFFF00, 0xFFFF00},
        {0xFFC0C0, 0xFFC0C0}, {0xFFC0FF, 0xFFC0FF}, {0xFFC0FF, 0xFFC0FF}, {0xE0E0E0, 0xE0E0E0},
        {0xFFC0FF, 0xFFC0FF}, {0xFF00FF, 0xFF00FF},
    };
    for (int k = 1; k <= 18; ++k)
        QTest::addRow("entry %d", k) << d(k - 1, 18) << tabella[k - 1][0] << tabella[k - 1][1];
    // The ends of the draws: 0 and the largest float below 1.
    QTest::newRow("0 gives entry 1") << 0.0f << 0xC0C0FFLL << 0xC0C0FFLL;
    QTest::newRow("the last draw below 1 gives entry 18")
        << 0.99999994f << 0xFF00FFLL << 0xFF00FFLL;
}

void TestRegole::colourTables()
{
    QFETCH(float, draw);
    QFETCH(long long, exercise);
    QFETCH(long long, title);
    ScriptedRandom random({draw, draw});
    RecordingSoundSink suoni;
    Battolo stato(random, suoni, QString());
    QCOMPARE(stato.CaricaColori(Variante::Esercizio), exercise);
    QCOMPARE(stato.CaricaColori(Variante::Titolo), title);
    QCOMPARE(random.drawsTaken(), 2);
}

void TestRegole::exerciseBackgroundsAvoidElementColours()
{
    const QSet<long long> elementi(std::begin(kElementi), std::end(kElementi));
    const auto &esercizio = Battolo::tabellaColori(Variante::Esercizio);
    const auto &titolo = Battolo::tabellaColori(Variante::Titolo);
    for (std::size_t i = 0; i < esercizio.size(); ++i) {
        QVERIFY2(!elementi.contains(esercizio[i]), qPrintable(QString::number(i + 1)));
        // Only entries 7 and 10 of the title table are element colours.
        QCOMPARE(elementi.contains(titolo[i]), i + 1 == 7 || i + 1 == 10);
    }
    // The repeats stay: three entries of one pink weigh three times.
    QCOMPARE(std::count(esercizio.begin(), esercizio.end(), 0xC0C0FF), 3);
    QCOMPARE(std::count(esercizio.begin(), esercizio.end(), 0xFFC0FF), 3);
    QCOMPARE(std::count(esercizio.begin(), esercizio.end(), 0xFFC0C0), 2);
}

void TestRegole::sounds_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("file");
    QTest::newRow("0 gives si1") << 0.0f << "si1.wav";
    QTest::newRow("0.3 gives si2") << 0.3f << "si2.wav";
    QTest::newRow("0.6 gives si3") << 0.6f << "si3.wav";
    QTest::newRow("the last draw gives si4") << 0.99999994f << "si4.wav";
}

void TestRegole::sounds()
{
    QFETCH(float, draw);
    QFETCH(QString, file);
    ScriptedRandom random({draw});
    RecordingSoundSink suoni;
    // A program folder that does not exist: the sink still gets the path and plays nothing.
    Battolo stato(random, suoni, QStringLiteral("/nessuna/cartella"));
    stato.PlayRightSound();
    QCOMPARE(random.drawsTaken(), 1);
    stato.PlayWrongSound();
    QCOMPARE(random.drawsTaken(), 1);
    QCOMPARE(suoni.played,
             QStringList({"/nessuna/cartella/suoni/" + file, "/nessuna/cartella/suoni/no.wav"}));
}

void TestRegole::countsStopAt32767()
{
    Prova p({}, 1);
    p.stato.RightCount = 32766;
    p.stato.WrongCount = 32766;
    for (int i = 0; i < 2; ++i) {
        p.stato.contaEsatto();
        p.stato.contaErrato();
    }
    QCOMPARE(p.stato.RightCount, 32767);
    QCOMPARE(p.stato.WrongCount, 32767);
    p.stato.azzeraConteggi();
    QCOMPARE(p.stato.RightCount, 0);
    QCOMPARE(p.stato.WrongCount, 0);
}

// Rows: the draws of one task, then what the row and the five boxes show.
static void colonneFila()
{
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<long long>("background");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<int>("drawsTaken");
}

static void verificaFila(int numero, const QString &visibiliAttese, int primaNascosta)
{
    QFETCH(QList<float>, draws);
    QFETCH(long long, background);
    QFETCH(QString, cells);
    QFETCH(QString, boxes);
    QFETCH(int, drawsTaken);
    Prova p(draws, numero);
    p.esercizio.NewTask();
    QCOMPARE(p.esercizio.sfondo(), background);
    QCOMPARE(p.celle(), cells);
    QCOMPARE(p.visibili(), visibiliAttese);
    QCOMPARE(p.stato.NextPosition, primaNascosta);
    QCOMPARE(p.caselle(), boxes);
    QCOMPARE(p.random.drawsTaken(), drawsTaken);
}

void TestRegole::rowOfTwo_data()
{
    colonneFila();
    // Background, colours A B, shapes A B, boxes a b, then shape and colour of each other box.
    QTest::newRow("apart: A in 1, B in 3")
        << QList<float>{0,       colore(1), colore(4), d(0, 4), d(3, 4), d(1, 5), d(3, 5),
                        d(1, 4), d(0, 4),   d(2, 4),   d(2, 4), d(3, 4), d(3, 4)}
        << 0xC0C0FFLL << "R0 B3 R0 B3 R0 B3 R0 B3 R0 B3"
        << "Y1 R0 G2 B3 B3" << 13;
    QTest::newRow("same box 4: A wraps to 0")
        << QList<float>{d(17, 18), colore(2), colore(3), d(1, 4), d(2, 4), d(4, 5), d(4, 5), kResto}
        << 0xFF00FFLL << "Y1 G2 Y1 G2 Y1 G2 Y1 G2 Y1 G2"
        << "Y1 R1 R1 R1 G2" << 13;
    QTest::newRow("same box 2: A moves to 3")
        << QList<float>{d(9, 18), colore(2), colore(3), d(1, 4), d(2, 4), d(2, 5), d(2, 5), kResto}
        << 0xFFC0C0LL << "Y1 G2 Y1 G2 Y1 G2 Y1 G2 Y1 G2"
        << "R1 R1 G2 Y1 R1" << 13;
    QTest::newRow("same colour, other shape: stands")
        << QList<float>{0, colore(3), colore(3), d(0, 4), d(3, 4), d(0, 5), d(1, 5), kResto}
        << 0xC0C0FFLL << "G0 G3 G0 G3 G0 G3 G0 G3 G0 G3"
        << "G0 G3 R1 R1 R1" << 13;
    QTest::newRow("A equals B: drawn again, new background")
        << QList<float>{0,         colore(1), colore(1), d(2, 4), d(2, 4), d(15, 18), colore(1),
                        colore(4), d(2, 4),   d(2, 4),   d(0, 5), d(1, 5), kResto}
        << 0xE0E0E0LL << "R2 B2 R2 B2 R2 B2 R2 B2 R2 B2"
        << "R2 B2 R1 R1 R1" << 18;
}

void TestRegole::rowOfTwo()
{
    verificaFila(1, QStringLiteral("xxx......."), 3);
}

void TestRegole::rowOfThree_data()
{
    colonneFila();
    // Background, colours A B C, shapes A B C, box of A, then the two other boxes.
    const QList<float> compito = {0, colore(1), colore(2), colore(3), d(0, 4), d(2, 4), d(3, 4)};
    const QString fila = QStringLiteral("R0 Y2 G3 R0 Y2 G3 R0 Y2 G3 R0 Y2");
    const char *attese[] = {"R0 R1 Y2 R1 G3", "G3 R0 R1 Y2 R1", "R1 G3 R0 R1 Y2", "R1 Y2 G3 R0 R1",
                            "R1 R1 Y2 G3 R0"};
    for (int a = 0; a < 5; ++a)
        QTest::newRow(qPrintable(QStringLiteral("A in box %1").arg(a)))
            << compito + QList<float>{d(a, 5), kResto} << 0xC0C0FFLL << fila
            << QString::fromLatin1(attese[a]) << 12;
    QTest::newRow("A A B stands") << QList<float>{0,       colore(4), colore(4), colore(2), d(1, 4),
                                                  d(1, 4), d(1, 4),   d(0, 5),   kResto}
                                  << 0xC0C0FFLL << "B1 B1 Y1 B1 B1 Y1 B1 B1 Y1 B1 B1"
                                  << "B1 R1 B1 R1 Y1" << 12;
    QTest::newRow("A B A drawn again")
        << QList<float>{0,       colore(4), colore(2), colore(4), d(1, 4),   d(0, 4),
                        d(1, 4), d(1, 18),  colore(4), colore(2), colore(4), d(1, 4),
                        d(0, 4), d(3, 4),   d(0, 5),   kResto}
        << 0x8080FFLL << "B1 Y0 B3 B1 Y0 B3 B1 Y0 B3 B1 Y0"
        << "B1 R1 Y0 R1 B3" << 19;
}

void TestRegole::rowOfThree()
{
    verificaFila(2, QStringLiteral("xxxxx......"), 5);
}

void TestRegole::rowOfFour_data()
{
    colonneFila();
    QTest::newRow("A B C C, A in box 3")
        << QList<float>{d(4, 18), colore(3), colore(4), colore(1), d(3, 4),
                        d(0, 4),  d(2, 4),   d(3, 5),   kResto}
        << 0x80FFLL << "G3 B0 R2 R2 G3 B0 R2 R2 G3 B0 R2"
        << "R1 B0 R2 G3 R1" << 12;
    QTest::newRow("A B A A drawn again")
        << QList<float>{0,       colore(3), colore(4), colore(3), d(3, 4),   d(0, 4),
                        d(3, 4), d(4, 18),  colore(3), colore(4), colore(1), d(3, 4),
                        d(0, 4), d(2, 4),   d(3, 5),   kResto}
        << 0x80FFLL << "G3 B0 R2 R2 G3 B0 R2 R2 G3 B0 R2"
        << "R1 B0 R2 G3 R1" << 19;
}

void TestRegole::rowOfFour()
{
    verificaFila(3, QStringLiteral("xxxxx......"), 5);
}

void TestRegole::tableExamples_data()
{
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<QString>("boxes");
    // Background, first colour, step, first shape, orientation, hidden cell, box of the answer.
    QTest::newRow("red, step 2: red green blue; rectangle: oval circle; colour by column")
        << QList<float>{0, colore(1), d(1, 2), d(0, 4), d(0, 2), d(4, 9), d(2, 5), kResto}
        << "R0 G0 B0 R2 G2 B2 R3 G3 B3" << 4 << "R1 R1 G2 R1 R1";
    QTest::newRow("red, step 1: red yellow green; square: circle rectangle; colour by row")
        << QList<float>{0, colore(1), d(0, 2), d(1, 4), d(1, 2), d(0, 9), d(0, 5), kResto}
        << "R1 R3 R0 Y1 Y3 Y0 G1 G3 G0" << 0 << "R1 R1 R1 R1 R1";
    QTest::newRow("blue, step 1 wraps: blue red yellow; oval: rectangle square")
        << QList<float>{0, colore(4), d(0, 2), d(2, 4), d(0, 2), d(8, 9), d(4, 5), kResto}
        << "B2 R2 Y2 B0 R0 Y0 B1 R1 Y1" << 8 << "R1 R1 R1 R1 Y1";
    QTest::newRow("green, step 2 wraps: green red yellow; circle: square oval")
        << QList<float>{0, colore(3), d(1, 2), d(3, 4), d(1, 2), d(6, 9), d(1, 5), kResto}
        << "G3 G1 G2 R3 R1 R2 Y3 Y1 Y2" << 6 << "R1 Y3 R1 R1 R1";
}

void TestRegole::tableExamples()
{
    QFETCH(QList<float>, draws);
    QFETCH(QString, cells);
    QFETCH(int, hidden);
    QFETCH(QString, boxes);
    Prova p(draws, 4);
    p.esercizio.NewTask();
    QCOMPARE(p.celle(), cells);
    QCOMPARE(p.esercizio.HiddenCell(), hidden);
    QString visibili(9, u'x');
    visibili[hidden] = u'.';
    QCOMPARE(p.visibili(), visibili);
    QCOMPARE(p.caselle(), boxes);
    QCOMPARE(p.random.drawsTaken(), 15);
}

// Every combination of the table's draws: three colours and three shapes that differ, every
// pair once, rows and columns each holding one colour or one shape, the answer in its box.
void TestRegole::tableEveryDraw()
{
    for (int c = 1; c <= 4; ++c)
        for (int passo = 0; passo < 2; ++passo)
            for (int s = 0; s < 4; ++s)
                for (int o = 0; o < 2; ++o)
                    for (int h = 0; h < 9; ++h)
                        for (int a = 0; a < 5; ++a) {
                            const QString caso = QStringLiteral("%1 %2 %3 %4 %5 %6")
                                                     .arg(c)
                                                     .arg(passo)
                                                     .arg(s)
                                                     .arg(o)
                                                     .arg(h)
                                                     .arg(a);
                            Prova p({0, colore(c), d(passo, 2), d(s, 4), d(o, 2), d(h, 9), d(a, 5),
                                     0.9f},
                                    4);
                            p.esercizio.NewTask();
                            QSet<QString> viste;
                            QSet<long long> colori;
                            QSet<int> formeUsate;
                            for (int i = 0; i < 9; ++i) {
                                viste.insert(nome(p.esercizio.cella(i)));
                                colori.insert(p.esercizio.cella(i).colore);
                                formeUsate.insert(p.esercizio.cella(i).forma);
                            }
                            QVERIFY2(viste.size() == 9 && colori.size() == 3 &&
                                         formeUsate.size() == 3,
                                     qPrintable(caso));
                            // The shape one step after the first never shows.
                            QVERIFY2(!formeUsate.contains((s + 1) % 4), qPrintable(caso));
                            QCOMPARE(p.stato.PatternShape[1], s);
                            QCOMPARE(p.stato.PatternColor[1], kElementi[c - 1]);
                            for (int r = 0; r < 3; ++r) {
                                const Elemento &primo = p.esercizio.cella(3 * r);
                                for (int k = 1; k < 3; ++k) {
                                    const Elemento &e = p.esercizio.cella(3 * r + k);
                                    QVERIFY2(o == 0 ? e.forma == primo.forma
                                                    : e.colore == primo.colore,
                                             qPrintable(caso));
                                }
                            }
                            QCOMPARE(p.esercizio.HiddenCell(), h);
                            QVERIFY(!p.esercizio.cellaVisibile(h));
                            QCOMPARE(p.stato.PatternColor[4], p.esercizio.cella(h).colore);
                            QCOMPARE(p.stato.PatternShape[4], p.esercizio.cella(h).forma);
                            QCOMPARE(p.esercizio.casella(a), p.esercizio.cella(h));
                        }
}

void TestRegole::seededTasks_data()
{
    QTest::addColumn<int>("numero");
    QTest::newRow("row of two") << 1;
    QTest::newRow("row of three") << 2;
    QTest::newRow("row of four") << 3;
    QTest::newRow("table") << 4;
}

// 10,000 tasks from a seeded generator: no pattern that reads as a shorter one, and every
// element of the task on a box of its own.
void TestRegole::seededTasks()
{
    QFETCH(int, numero);
    ClockRandom random(20260214u + static_cast<unsigned>(numero));
    RecordingSoundSink suoni;
    Battolo stato(random, suoni, QString());
    Esercizio e(stato, numero);
    QSet<int> hidden;
    for (int n = 0; n < 10000; ++n) {
        e.NewTask();
        const Elemento a{stato.PatternColor[1], stato.PatternShape[1]};
        const Elemento b{stato.PatternColor[2], stato.PatternShape[2]};
        const Elemento c{stato.PatternColor[3], stato.PatternShape[3]};
        if (numero == 1)
            QVERIFY(!(a == b));
        else
            QVERIFY(!(a == c));
        QSet<int> caselle;
        const int elementi = numero == 1 ? 2 : numero == 4 ? 1 : 3;
        for (int k = 1; k <= elementi; ++k) {
            const Elemento cercato =
                numero == 4 ? Elemento{stato.PatternColor[4], stato.PatternShape[4]}
                            : Elemento{stato.PatternColor[static_cast<std::size_t>(k)],
                                       stato.PatternShape[static_cast<std::size_t>(k)]};
            int trovata = -1;
            for (int i = 0; i < Esercizio::kCaselle && trovata < 0; ++i)
                if (e.casella(i) == cercato && !caselle.contains(i))
                    trovata = i;
            QVERIFY(trovata >= 0);
            caselle.insert(trovata);
        }
        if (numero == 4)
            hidden.insert(e.HiddenCell());
    }
    if (numero == 4)
        QCOMPARE(hidden.size(), 9);
}

void TestRegole::rowAnsweredToTheEnd_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("answers");
    // A task up to the box of A (the other boxes and every later arrangement take kResto),
    // the praise, then the next task.
    const auto compito = [](int numero, QList<float> inizio, int risposte) {
        const int perRiempire = numero == 1 ? 8 : 5;
        const int casuali = numero == 1 ? 6 : 4;
        QList<float> seguito(casuali + risposte * perRiempire + 1, kResto);
        QList<float> prossimo = {d(5, 18), colore(2), colore(3), colore(4),
                                 d(1, 4),  d(2, 4),   d(3, 4)};
        if (numero == 1)
            prossimo = {d(5, 18), colore(2), colore(3), d(1, 4), d(2, 4)};
        return inizio + seguito + prossimo + QList<float>{kResto};
    };
    QTest::newRow("row of two")
        << 1 << compito(1, {0, colore(1), colore(4), d(0, 4), d(3, 4), d(0, 5), d(3, 5)}, 7) << 7;
    const QList<float> tre = {0,       colore(1), colore(2), colore(3),
                              d(0, 4), d(2, 4),   d(3, 4),   d(0, 5)};
    QTest::newRow("row of three") << 2 << compito(2, tre, 6) << 6;
    QTest::newRow("row of four") << 3 << compito(3, tre, 6) << 6;
}

// Right answers uncover the row silently and move the elements to new boxes; only the last
// one counts, plays the praise and ends the task.
void TestRegole::rowAnsweredToTheEnd()
{
    QFETCH(int, numero);
    QFETCH(QList<float>, draws);
    QFETCH(int, answers);
    Prova p(draws, numero);
    p.stato.RightCount = 4;
    p.esercizio.attivazione();
    QCOMPARE(p.esercizio.testoEsatti(), QString("0"));
    const int prima = p.stato.NextPosition;
    for (int n = 1; n <= answers; ++n) {
        const int giusta = p.casellaGiusta();
        QVERIFY(giusta >= 0);
        const int presi = p.random.drawsTaken();
        const Esito esito = p.esercizio.Label3_Click(giusta);
        QCOMPARE(p.stato.NextPosition, prima + n);
        QVERIFY(p.esercizio.cellaVisibile(prima + n - 1));
        QVERIFY(p.esercizio.contenta());
        if (n < answers) {
            QCOMPARE(esito, Esito::Giusto);
            QCOMPARE(p.suoni.played, QStringList());
            QCOMPARE(p.stato.RightCount, 4);
            QVERIFY(p.esercizio.caselleAttive());
            QVERIFY(!p.esercizio.avantiAttivo());
            // A new arrangement: the box draws of one RiempiBottoni.
            QCOMPARE(p.random.drawsTaken() - presi, numero == 1 ? 8 : 5);
        } else {
            QCOMPARE(esito, Esito::Completo);
        }
    }
    QCOMPARE(p.stato.NextPosition, p.esercizio.celle());
    QCOMPARE(p.visibili(), QString(p.esercizio.celle(), u'x'));
    QCOMPARE(p.stato.RightCount, 5);
    QCOMPARE(p.esercizio.testoEsatti(), QString(" 5"));
    QCOMPARE(p.suoni.played, QStringList({"/programma/suoni/si2.wav"}));
    QVERIFY(!p.esercizio.caselleAttive());
    QVERIFY(p.esercizio.avantiAttivo());
    // Disabled boxes take no answer.
    QCOMPARE(p.esercizio.Label3_Click(0), Esito::Ignorato);
    QCOMPARE(p.stato.WrongCount, 0);

    p.esercizio.BottoneAvanti_Click();
    QVERIFY(p.esercizio.caselleAttive());
    QVERIFY(!p.esercizio.avantiAttivo());
    QCOMPARE(p.esercizio.sfondo(), 0xC0FFFFLL);
    QCOMPARE(p.stato.NextPosition, prima);
    QCOMPARE(p.esercizio.cella(0), (Elemento{kElementi[1], 1}));
    QVERIFY(!p.esercizio.cellaVisibile(prima));
    QCOMPARE(p.esercizio.testoEsatti(), QString(" 5"));
}

// A wrong answer counts and sounds, and leaves the boxes and the next cell as they were; a
// box showing another element of the pattern is wrong too.
void TestRegole::wrongAnswerKeepsTheBoxes()
{
    Prova p({0, colore(1), colore(4), d(0, 4), d(3, 4), d(0, 5), d(3, 5), kResto}, 1);
    p.esercizio.carica();
    QVERIFY(!p.esercizio.contenta());
    p.esercizio.attivazione();
    const QString caselle = p.caselle();
    QCOMPARE(caselle, QString("R0 R1 R1 B3 R1"));
    // Cell 3 wants B: A's box and a random one are both wrong.
    for (const int box : {0, 1}) {
        QCOMPARE(p.esercizio.Label3_Click(box), Esito::Sbagliato);
        QVERIFY(!p.esercizio.contenta());
        QCOMPARE(p.caselle(), caselle);
        QCOMPARE(p.stato.NextPosition, 3);
        QVERIFY(!p.esercizio.cellaVisibile(3));
    }
    QCOMPARE(p.stato.WrongCount, 2);
    QCOMPARE(p.esercizio.testoErrati(), QString(" 2"));
    QCOMPARE(p.suoni.played, QStringList({"/programma/suoni/no.wav", "/programma/suoni/no.wav"}));
    QCOMPARE(p.esercizio.Label3_Click(3), Esito::Giusto);
    QVERIFY(p.esercizio.contenta());
}

void TestRegole::tableWrongThenRight()
{
    // Red green blue by column, rectangle oval circle by row; the centre (G2) hidden, in box 2;
    // every other box a red square.
    Prova p({0, colore(1), d(1, 2), d(0, 4), d(0, 2), d(4, 9), d(2, 5), kResto}, 4);
    p.esercizio.attivazione();
    QCOMPARE(p.esercizio.Label3_Click(0), Esito::Sbagliato);
    QCOMPARE(p.caselle(), QString("R1 R1 G2 R1 R1"));
    QVERIFY(!p.esercizio.cellaVisibile(4));
    QCOMPARE(p.esercizio.testoErrati(), QString(" 1"));
    QCOMPARE(p.esercizio.Label3_Click(2), Esito::Completo);
    QVERIFY(p.esercizio.cellaVisibile(4));
    QVERIFY(p.esercizio.contenta());
    QCOMPARE(p.stato.RightCount, 1);
    QCOMPARE(p.esercizio.testoEsatti(), QString(" 1"));
    QCOMPARE(p.suoni.played, QStringList({"/programma/suoni/no.wav", "/programma/suoni/si2.wav"}));
    QVERIFY(p.esercizio.avantiAttivo());
    QCOMPARE(p.esercizio.Label3_Click(2), Esito::Ignorato);
}

// Activation writes the bare 0 and leaves the counts; the reset zeroes both and the task goes on.
void TestRegole::activationAndReset()
{
    Prova p({0, colore(1), colore(4), d(0, 4), d(3, 4), d(0, 5), d(3, 5), kResto}, 1);
    QCOMPARE(p.esercizio.testoEsatti(), QString("quantiesatti"));
    p.stato.RightCount = 3;
    p.stato.WrongCount = 2;
    p.esercizio.attivazione();
    QCOMPARE(p.esercizio.testoEsatti(), QString("0"));
    QCOMPARE(p.esercizio.testoErrati(), QString("0"));
    QCOMPARE(p.stato.RightCount, 3);
    QCOMPARE(p.stato.WrongCount, 2);
    QCOMPARE(p.esercizio.Label3_Click(0), Esito::Sbagliato);
    QCOMPARE(p.esercizio.testoErrati(), QString(" 3"));
    const QString caselle = p.caselle();
    p.esercizio.MenuAzzera_Click();
    QCOMPARE(p.stato.RightCount, 0);
    QCOMPARE(p.stato.WrongCount, 0);
    QCOMPARE(p.esercizio.testoEsatti(), QString("0"));
    QCOMPARE(p.esercizio.testoErrati(), QString("0"));
    QCOMPARE(p.caselle(), caselle);
    QCOMPARE(p.stato.NextPosition, 3);
}

// Space frames the boxes in turn and round again, Enter answers with the framed one; any
// answer hides the frame, and a complete task takes neither switch.
void TestRegole::switchesFrameAndAnswer()
{
    Prova p({0, colore(1), colore(4), d(0, 4), d(3, 4), d(0, 5), d(3, 5), kResto}, 1);
    p.esercizio.attivazione();
    QCOMPARE(p.esercizio.cursore(), -1);
    QCOMPARE(p.esercizio.Enter(), Esito::Ignorato);
    QList<int> visti;
    for (int n = 0; n < 6; ++n) {
        p.esercizio.Space();
        visti << p.esercizio.cursore();
    }
    QCOMPARE(visti, QList<int>({0, 1, 2, 3, 4, 0}));
    // Box 0 holds A, cell 3 wants B.
    QCOMPARE(p.esercizio.Enter(), Esito::Sbagliato);
    QCOMPARE(p.esercizio.cursore(), -1);
    for (int n = 0; n < 4; ++n)
        p.esercizio.Space();
    QCOMPARE(p.esercizio.Enter(), Esito::Giusto);
    QCOMPARE(p.esercizio.cursore(), -1);
    p.esercizio.Space();
    QCOMPARE(p.esercizio.cursore(), 0);
    // A click answers too and hides the frame.
    p.esercizio.Label3_Click(p.casellaGiusta());
    QCOMPARE(p.esercizio.cursore(), -1);
    while (p.esercizio.caselleAttive())
        p.esercizio.Label3_Click(p.casellaGiusta());
    p.esercizio.Space();
    QCOMPARE(p.esercizio.cursore(), -1);
    QCOMPARE(p.esercizio.Enter(), Esito::Ignorato);
}

QTEST_GUILESS_MAIN(TestRegole)
#include "tst_regole.moc"
