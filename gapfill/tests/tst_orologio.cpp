/*
 * Tests the exercise clock. SecondiToStringa turns a count of seconds into zero-padded hours,
 * minutes and seconds, shows negatives as zero and lets the hours grow past two digits. Orologio
 * counts whole elapsed seconds from a millisecond source passed in at construction, so the test
 * moves time by changing a captured variable.
 */
#include "gapfill/core/orologio.h"

#include <QTest>

using namespace lacunetto;

// The exercise clock and its "hh:mm:ss" text.
class TestOrologio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data();
    void text();
    void countsWholeSecondsFromTheLastStart();
};

void TestOrologio::text_data()
{
    QTest::addColumn<double>("secondi");
    QTest::addColumn<QString>("testo");
    QTest::newRow("zero") << 0.0 << "00:00:00";
    QTest::newRow("negative") << -5.0 << "00:00:00";
    QTest::newRow("59 s") << 59.0 << "00:00:59";
    QTest::newRow("65 s") << 65.0 << "00:01:05";
    QTest::newRow("one hour") << 3600.0 << "01:00:00";
    // 100000 s is 27 h (97200 s), 46 min (2760 s) and 40 s, so the hours run past a day and do not
    // wrap.
    QTest::newRow("100000 s") << 100000.0 << "27:46:40";
    QTest::newRow("hours take three digits") << 360061.0 << "100:01:01";
}

void TestOrologio::text()
{
    QFETCH(double, secondi);
    QFETCH(QString, testo);
    QCOMPARE(SecondiToStringa(secondi), testo);
}

void TestOrologio::countsWholeSecondsFromTheLastStart()
{
    qint64 adesso = 86'399'000; // a moment before midnight: the clock does not care
    Orologio orologio([&] { return adesso; });
    QCOMPARE(orologio.TempoTrascorsoStringa(), QString("00:00:00"));
    // 1999 ms after the start reads as 1 second, because the fraction is dropped rather than
    // rounded.
    adesso += 1999;
    QCOMPARE(orologio.TempoTrascorso(), 1);
    // The total is now 66000 ms, which is exactly 66 s and shows as 00:01:06.
    adesso += 64'001;
    QCOMPARE(orologio.TempoTrascorsoStringa(), QString("00:01:06"));
    // riparti takes the current reading as the new start, so the 66 s counted so far no longer
    // show.
    orologio.riparti();
    QCOMPARE(orologio.TempoTrascorso(), 0);
    adesso += 3'600'000;
    QCOMPARE(orologio.TempoTrascorsoStringa(), QString("01:00:00"));
}

QTEST_GUILESS_MAIN(TestOrologio)
#include "tst_orologio.moc"
