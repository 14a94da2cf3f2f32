/*
 * Tests small numeric and timing helpers against fixed expectations: rounding of halves to even,
 * floor and integer division, colour integers, random draws, twip conversions, reading and
 * printing numbers, counts that stop at a limit, and a timer that stays idle at interval 0. Each
 * data table lists edge values next to ordinary ones, such as exact halves, the 16-bit limits and
 * the empty string.
 */
#include "randomsource.h"
#include "sequentialtext.h"
#include "twips.h"
#include "vbcolor.h"
#include "vbmath.h"
#include "vbnumbers.h"
#include "vbtimer.h"
#include "windowtesting.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestVbBasics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundsHalvesToEven_data();
    void roundsHalvesToEven();
    void intPartAndQuotient();
    void colours_data();
    void colours();
    void randomStaysBelowOne();
    void betweenUsesTheWholePart();
    void scriptedRandomRepeatsLastDraw();
    void twipsAtDefaultDpi();
    void settingsLineValues_data();
    void settingsLineValues();
    void printedNumbers();
    void numberTexts_data();
    void numberTexts();
    void countsStopAtTheLimit_data();
    void countsStopAtTheLimit();
    void timerAtIntervalZeroStaysStill_data();
    void timerAtIntervalZeroStaysStill();
};

void TestVbBasics::roundsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<long long>("expected");
    // Exact halves go to the even neighbour, in either sign; anything off the half rounds to the
    // nearer integer.
    QTest::newRow("0.5 to 0") << 0.5 << 0LL;
    QTest::newRow("1.5 to 2") << 1.5 << 2LL;
    QTest::newRow("2.5 to 2") << 2.5 << 2LL;
    QTest::newRow("-2.5 to -2") << -2.5 << -2LL;
    QTest::newRow("2.51 to 3") << 2.51 << 3LL;
    QTest::newRow("1234.4999 to 1234") << 1234.4999 << 1234LL;
}

void TestVbBasics::roundsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(long long, expected);
    QCOMPARE(vb::round(value), expected);
}

void TestVbBasics::intPartAndQuotient()
{
    QCOMPARE(vb::intPart(2.9), 2LL);
    // intPart takes the floor, so -2.1 gives -3, not -2.
    QCOMPARE(vb::intPart(-2.1), -3LL);
    QCOMPARE(vb::intDiv(7, 2), 3LL);
    // intDiv truncates toward zero: -3.5 gives -3, where the floor would give -4.
    QCOMPARE(vb::intDiv(-7, 2), -3LL);
    // Operands are rounded (to even) before the division.
    QCOMPARE(vb::intDiv(10.5, 2), 5LL);
    // 11.5 rounds to 12 and 12 / 2 = 6, while 10.5 rounds to 10 and 10 / 2 = 5.
    QCOMPARE(vb::intDiv(11.5, 2), 6LL);
}

void TestVbBasics::colours_data()
{
    QTest::addColumn<long long>("vbColour");
    QTest::addColumn<QColor>("colour");
    // Red sits in the low byte, green in the next and blue in the third: 0xC0FFFF gives (255, 255,
    // 192).
    QTest::newRow("red") << 0xFFLL << QColor(255, 0, 0);
    QTest::newRow("blue") << 0xFF0000LL << QColor(0, 0, 255);
    QTest::newRow("path green") << 0xC000LL << QColor(0, 192, 0);
    QTest::newRow("background") << 0xC0FFFFLL << QColor(255, 255, 192);
}

void TestVbBasics::colours()
{
    QFETCH(long long, vbColour);
    QFETCH(QColor, colour);
    QCOMPARE(vb::toQColor(vbColour), colour);
    QCOMPARE(vb::fromQColor(colour), vbColour);
}

void TestVbBasics::randomStaysBelowOne()
{
    // Seed 42; 100000 draws must all fall in [0, 1).
    ClockRandom random(42);
    for (int i = 0; i < 100000; ++i) {
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
    }
}

void TestVbBasics::betweenUsesTheWholePart()
{
    ScriptedRandom random({0.0f, 0.999999f, 0.5f});
    // These results match low plus the whole part of draw × (high − low + 1): 0.999999 × 4 gives
    // 3, so 4, and 0.5 × 4 gives 2.
    QCOMPARE(random.between(1, 4), 1);
    QCOMPARE(random.between(1, 4), 4);
    QCOMPARE(random.between(0, 3), 2);
}

void TestVbBasics::scriptedRandomRepeatsLastDraw()
{
    ScriptedRandom random({0.25f, 0.75f});
    QCOMPARE(random.next(), 0.25f);
    QCOMPARE(random.next(), 0.75f);
    // Once the script runs out, its last value repeats; drawsTaken counts the repeats too.
    QCOMPARE(random.next(), 0.75f);
    QCOMPARE(random.drawsTaken(), 3);
}

void TestVbBasics::twipsAtDefaultDpi()
{
    QCOMPARE(twips::perPixel(), 15.0);
    // At 15 twips per pixel, 5325 / 15 = 355 exactly.
    QCOMPARE(twips::toPixelsRounded(5325), 355);
    QCOMPARE(twips::fromPixels(10), 150.0);
}

void TestVbBasics::settingsLineValues_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<std::optional<double>>("number");
    QTest::addColumn<std::optional<int>>("integer");
    using N = std::optional<double>;
    using I = std::optional<int>;
    // readNumber allows blanks around a number but rejects trailing text, the empty string, "inf"
    // and "nan". readInteger16 also rounds halves to even and rejects values outside the 16-bit
    // range.
    QTest::newRow("blanks around") << " 10 " << N(10) << I(10);
    QTest::newRow("no blanks") << "7" << N(7) << I(7);
    QTest::newRow("negative") << "-3" << N(-3) << I(-3);
    QTest::newRow("half to even") << "2.5" << N(2.5) << I(2);
    QTest::newRow("largest integer") << "32767" << N(32767) << I(32767);
    QTest::newRow("beyond 16 bits") << "40000" << N(40000) << I();
    QTest::newRow("below 16 bits") << "-32769" << N(-32769) << I();
    // A colour value reads as a number but doesn't fit 16 bits.
    QTest::newRow("colour") << " 16777152 " << N(16777152) << I();
    QTest::newRow("digits then text") << "12abc" << N() << I();
    QTest::newRow("empty") << "" << N() << I();
    QTest::newRow("infinity") << "inf" << N() << I();
    QTest::newRow("not a number") << "nan" << N() << I();
}

void TestVbBasics::settingsLineValues()
{
    QFETCH(QString, line);
    QFETCH(std::optional<double>, number);
    QFETCH(std::optional<int>, integer);
    QCOMPARE(seqtext::readNumber(line), number);
    QCOMPARE(seqtext::readInteger16(line), integer);
}

void TestVbBasics::printedNumbers()
{
    // Printing adds a blank after the number, and also a blank before it unless a minus sign takes
    // that place.
    QCOMPARE(seqtext::printNumber(16777152), QString(" 16777152 "));
    QCOMPARE(seqtext::printNumber(0), QString(" 0 "));
    QCOMPARE(seqtext::printNumber(-1), QString("-1 "));
}

void TestVbBasics::numberTexts_data()
{
    QTest::addColumn<long long>("n");
    QTest::addColumn<QString>("text");
    // str gives only the leading blank or minus, with no trailing blank, and holds 64-bit values.
    QTest::newRow("zero") << 0LL << " 0";
    QTest::newRow("positive") << 12LL << " 12";
    QTest::newRow("count limit") << 32767LL << " 32767";
    QTest::newRow("beyond 32 bits") << 16777152000LL << " 16777152000";
    QTest::newRow("negative: the minus takes the blank") << -3LL << "-3";
    QTest::newRow("lowest 16-bit") << -32768LL << "-32768";
}

void TestVbBasics::numberTexts()
{
    QFETCH(long long, n);
    QFETCH(QString, text);
    QCOMPARE(vb::str(n), text);
}

void TestVbBasics::countsStopAtTheLimit_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("first") << 0 << 1;
    QTest::newRow("reaches the limit") << 32766 << 32767;
    // The count stays at 32767 instead of wrapping.
    QTest::newRow("stays at the limit") << 32767 << 32767;
}

void TestVbBasics::countsStopAtTheLimit()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QCOMPARE(vb::nextCount(before), after);
}

void TestVbBasics::timerAtIntervalZeroStaysStill_data()
{
    // The first interval is set before the timer is enabled, the others after.
    QTest::addColumn<QList<int>>("intervals");
    QTest::newRow("enabled at 0") << QList<int>{0};
    QTest::newRow("set to 0 while ticking") << QList<int>{5, 0};
    // A negative interval behaves like 0 and reads back as 0.
    QTest::newRow("a negative interval") << QList<int>{-3};
}

void TestVbBasics::timerAtIntervalZeroStaysStill()
{
    QFETCH(QList<int>, intervals);
    VbTimer timer;
    QSignalSpy ticks(&timer, &VbTimer::timeout);
    timer.setInterval(intervals.first());
    timer.setEnabled(true);
    for (int ms : intervals.mid(1))
        timer.setInterval(ms);
    // A busy timer would tick at every turn of the event loop, as this one does: by its tenth
    // tick the other would have ticked too.
    QTimer turns;
    // A 0 ms QTimer counts turns of the event loop. Ten turns give the timer under test ten
    // chances to tick.
    int turned = 0;
    connect(&turns, &QTimer::timeout, this, [&turned] { ++turned; });
    turns.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(turned >= 10, windowtesting::kPatienceMs);
    turns.stop();
    QCOMPARE(ticks.count(), 0);
    QVERIFY(timer.enabled());
    QCOMPARE(timer.interval(), 0);
    // Still enabled: an interval above 0 starts it.
    timer.setInterval(5);
    // Up to a second for the first tick after the interval becomes 5 ms.
    QVERIFY(ticks.wait(1000));
}

QTEST_MAIN(TestVbBasics)
#include "tst_vbbasics.moc"
