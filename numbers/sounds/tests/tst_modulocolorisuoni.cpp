/*
 * Tests the sounds and colours module with scripted draws. Each float r fed to ScriptedRandom
 * becomes a choice, and the tests check which colour or wave that choice gives, including at the
 * edges between choices. Other cases check that no.wav takes no draw and that the switch off stops
 * both playing and drawing, while colours still draw. They also check that the switch is read at
 * each call and that the sounds folder is found without regard to case. A long run checks that
 * every colour stays in the table and that the pink comes up about twice as often.
 */
#include "numbers/sounds/modulocolorisuoni.h"

#include "randomsource.h"
#include "sound.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// The colour table as the program shows it, entry 1 first.
const QList<long long> tabella{0xC0C0FF, 0x8080FF, 0xFF,     0x80C0FF, 0x80FF,   0xC0FFFF,
                               0xFFFF,   0x40C0,   0x80FF80, 0xC000,   0xFFFFC0, 0xFFFF00,
                               0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFF0000, 0xFF00FF};

// The smallest draw r with 18 r >= k: where the choice moves from entry k to entry k + 1.
float confine(int k)
{
    float r = static_cast<float>(k) / 18.0f;
    // Starts at k/18 in float and steps down until 18 r, computed in double, falls below k; the
    // next float up is then the first draw that reaches k.
    while (static_cast<double>(r) * 18 >= k)
        r = std::nextafter(r, 0.0f);
    return std::nextafter(r, 1.0f);
}

} // namespace

class TestModuloColoriSuoni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourFromDraw_data();
    void colourFromDraw();
    void rightSoundFromDraw_data();
    void rightSoundFromDraw();
    void wrongSound();
    void switchOffPlaysAndDrawsNothing();
    void switchReadAtEachCall();
    void soundFolderFoundWithoutRegardToCase();
    void manyDrawsStayInTheTable();
};

void TestModuloColoriSuoni::colourFromDraw_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<long long>("colore");
    QTest::newRow("0") << 0.0f << tabella.first();
    for (int k = 1; k < 18; ++k) {
        const float r = confine(k);
        // Just below the edge the draw still picks entry k (tabella index k - 1), and at the edge
        // it moves on. For k = 1, the colour changes from 0xC0C0FF to 0x8080FF.
        QTest::addRow("just below %d/18", k) << std::nextafter(r, 0.0f) << tabella.at(k - 1);
        QTest::addRow("at %d/18", k) << r << tabella.at(k);
    }
    QTest::newRow("0.9999999") << 0.9999999f << tabella.last();
    // The largest float below 1 must still land on entry 18, not past the end of the table.
    QTest::newRow("largest draw") << std::nextafter(1.0f, 0.0f) << tabella.last();
}

void TestModuloColoriSuoni::colourFromDraw()
{
    QFETCH(float, r);
    QFETCH(long long, colore);
    bool suoni = true;
    ScriptedRandom caso({r});
    RecordingSoundSink canale;
    ModuloColoriSuoni m(suoni, caso, canale, "/programma");
    QCOMPARE(m.RandomBackColor(), colore);
    QCOMPARE(caso.drawsTaken(), 1);
    QVERIFY(canale.played.isEmpty());
}

void TestModuloColoriSuoni::rightSoundFromDraw_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("suono");
    QTest::newRow("0") << 0.0f << "si1.wav";
    QTest::newRow("just below 1/4") << std::nextafter(0.25f, 0.0f) << "si1.wav";
    // Four waves split the draws into quarters, so 0.25 gives 1 + 1, si2.wav.
    QTest::newRow("1/4") << 0.25f << "si2.wav";
    QTest::newRow("1/2") << 0.5f << "si3.wav";
    QTest::newRow("just below 3/4") << std::nextafter(0.75f, 0.0f) << "si3.wav";
    QTest::newRow("3/4") << 0.75f << "si4.wav";
    QTest::newRow("0.9999999") << 0.9999999f << "si4.wav";
}

void TestModuloColoriSuoni::rightSoundFromDraw()
{
    QFETCH(float, r);
    QFETCH(QString, suono);
    bool suoni = true;
    ScriptedRandom caso({r});
    RecordingSoundSink canale;
    ModuloColoriSuoni m(suoni, caso, canale, "/programma");
    m.PlayRightSound();
    QCOMPARE(canale.played, QStringList{"/programma/suoni/" + suono});
    QCOMPARE(caso.drawsTaken(), 1);
}

void TestModuloColoriSuoni::wrongSound()
{
    bool suoni = true;
    ScriptedRandom caso({0.5f});
    RecordingSoundSink canale;
    // The trailing slash on the folder must still give a single slash in the path.
    ModuloColoriSuoni m(suoni, caso, canale, "/programma/");
    m.PlayWrongSound();
    m.PlayWrongSound();
    QCOMPARE(canale.played, QStringList(2, "/programma/suoni/no.wav"));
    QCOMPARE(caso.drawsTaken(), 0);
}

void TestModuloColoriSuoni::switchOffPlaysAndDrawsNothing()
{
    bool suoni = false;
    ScriptedRandom caso({0.9f});
    RecordingSoundSink canale;
    ModuloColoriSuoni m(suoni, caso, canale, "/programma");
    m.PlayRightSound();
    m.PlayWrongSound();
    QVERIFY(canale.played.isEmpty());
    QCOMPARE(caso.drawsTaken(), 0);
    // The background is drawn whatever the switch says.
    QCOMPARE(m.RandomBackColor(), 0xFF0000);
    QCOMPARE(caso.drawsTaken(), 1);
}

void TestModuloColoriSuoni::switchReadAtEachCall()
{
    bool suoni = false;
    ScriptedRandom caso({0.3f, 0.8f});
    RecordingSoundSink canale;
    ModuloColoriSuoni m(suoni, caso, canale, "/p");
    m.PlayRightSound();
    suoni = true;
    // The first call, made while off, used no draw. So 0.3 gives 1 + 1, si2.wav, and 0.8 gives 1 +
    // 3, si4.wav.
    m.PlayRightSound();
    m.PlayRightSound();
    m.PlayWrongSound();
    suoni = false;
    m.PlayWrongSound();
    QCOMPARE(canale.played,
             (QStringList{"/p/suoni/si2.wav", "/p/suoni/si4.wav", "/p/suoni/no.wav"}));
}

void TestModuloColoriSuoni::soundFolderFoundWithoutRegardToCase()
{
    QTemporaryDir cartella;
    QVERIFY(QDir(cartella.path()).mkpath("SUONI"));
    QFile f(cartella.filePath("SUONI/No.WAV"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    bool suoni = true;
    ScriptedRandom caso({0.0f});
    RecordingSoundSink canale;
    ModuloColoriSuoni m(suoni, caso, canale, cartella.path());
    m.PlayWrongSound();
    // Draw 0 gives si1.wav. No such file exists on disk, yet its path is still built inside the
    // folder as found, SUONI.
    m.PlayRightSound();
    QCOMPARE(canale.played,
             (QStringList{cartella.filePath("SUONI/No.WAV"), cartella.filePath("SUONI/si1.wav")}));
}

void TestModuloColoriSuoni::manyDrawsStayInTheTable()
{
    bool suoni = true;
    ClockRandom caso(20031);
    RecordingSoundSink canale;
    ModuloColoriSuoni m(suoni, caso, canale, "/programma");
    QHash<long long, int> volte;
    for (int i = 0; i < 180000; ++i)
        ++volte[m.RandomBackColor()];
    for (auto it = volte.cbegin(); it != volte.cend(); ++it)
        QVERIFY2(tabella.contains(it.key()), qPrintable(QString::number(it.key(), 16)));
    // 17 different colours; the pink doubled, each other about 10,000 times.
    QCOMPARE(volte.size(), 17);
    // 180000 draws over 18 entries give about 10,000 each, so the bounds of 1.85 to 2.15 and 9400
    // to 10600 allow for chance around 2 and 10,000.
    const double rapporto = static_cast<double>(volte.value(0xFFC0FF)) / volte.value(0xFF);
    QVERIFY2(rapporto > 1.85 && rapporto < 2.15, qPrintable(QString::number(rapporto)));
    for (long long c : tabella)
        if (c != 0xFFC0FF)
            QVERIFY(volte.value(c) > 9400 && volte.value(c) < 10600);
}

QTEST_GUILESS_MAIN(TestModuloColoriSuoni)
#include "tst_modulocolorisuoni.moc"
