/*
 * Tests how Vascorel2 reads and writes its settings file, four lines holding the background
 * colour, the display speed, the archive number and whether all archives are used. Each test gets
 * a fresh temporary folder from init and builds a Vascorel2 on it with a scripted random source
 * and a recording sound sink. ReadSettings and WriteSettings are then called in turn, and the
 * file's bytes are compared. Other tests check that the file is found in any letter case, that a
 * write creates the settings folder or fails leaving the settings as they were, the colour table,
 * and how picture paths are named.
 */
#include "memory/core/vascorel2.h"

#include "oddfiles.h"
#include "testfiles.h"

#include "randomsource.h"
#include "sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vascorel2;

using vascorel2::Vascorel2;

// The settings file: its bytes read into the four settings and written back, the colour table.
class TestImpostazioni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readAndWriteBack_data();
    void readAndWriteBack();
    void fileFoundInAnyCase();
    void oddFileGivesDefaults_data();
    void oddFileGivesDefaults();
    void writeMakesTheRoot();
    void unwritableRootKeepsTheSettings();
    void colourTable();
    void picturePathsInAnyCase();

private:
    // Replaced in init before each test function and each data row, so every case starts on an
    // empty folder.
    std::unique_ptr<QTemporaryDir> m_temp;
    ScriptedRandom m_random{{}};
    RecordingSoundSink m_suoni;
};

// The colour ReadSettings falls back to; the defaults rows expect it written as " 16777152 ".
constexpr int kDefault = 16777152;

void TestImpostazioni::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
}

// In each row, "file" is what lies on disk before the read, the next four columns are the values
// expected after it, and "written" is what WriteSettings must then produce.
void TestImpostazioni::readAndWriteBack_data()
{
    QTest::addColumn<QByteArray>("file"); // "<none>": no settings file
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("archive");
    QTest::addColumn<bool>("allArchives");
    QTest::addColumn<QByteArray>("written");

    // The written layout: the colour with a blank on each side, speed and archive with a leading
    // blank only, then "falso" or "vero", each line ended by CRLF.
    const QByteArray defaults = " 16777152 \r\n 10\r\n 1\r\nfalso\r\n";
    QTest::newRow("no file: defaults")
        << QByteArray("<none>") << kDefault << 10 << 1 << false << defaults;
    QTest::newRow("round trip") << QByteArray(" 255 \r\n 3\r\n 7\r\nvero\r\n") << 255 << 3 << 7
                                << true << QByteArray(" 255 \r\n 3\r\n 7\r\nvero\r\n");
    // Reading accepts numbers without blanks; writing puts the blanks back.
    QTest::newRow("without blanks") << QByteArray("255\r\n3\r\n7\r\nfalso\r\n") << 255 << 3 << 7
                                    << false << QByteArray(" 255 \r\n 3\r\n 7\r\nfalso\r\n");
    QTest::newRow("blanks around falso")
        << QByteArray(" 0 \r\n 20\r\n 10\r\n  falso \r\n") << 0 << 20 << 10 << false
        << QByteArray(" 0 \r\n 20\r\n 10\r\nfalso\r\n");
    // Bare LF line ends are read too; the rewritten file uses CRLF.
    QTest::newRow("LF only") << QByteArray("65535\n5\n2\nfalso\n") << 65535 << 5 << 2 << false
                             << QByteArray(" 65535 \r\n 5\r\n 2\r\nfalso\r\n");
    // Only "falso" reads as false: "FALSO", any other word and an empty fourth line all read as
    // true and are written back as "vero".
    QTest::newRow("FALSO means all archives")
        << QByteArray(" 255 \r\n 3\r\n 7\r\nFALSO\r\n") << 255 << 3 << 7 << true
        << QByteArray(" 255 \r\n 3\r\n 7\r\nvero\r\n");
    QTest::newRow("any other word means all archives")
        << QByteArray(" 255 \r\n 3\r\n 7\r\nno\r\n") << 255 << 3 << 7 << true
        << QByteArray(" 255 \r\n 3\r\n 7\r\nvero\r\n");
    QTest::newRow("empty line 4 means all archives")
        << QByteArray(" 255 \r\n 3\r\n 7\r\n\r\n") << 255 << 3 << 7 << true
        << QByteArray(" 255 \r\n 3\r\n 7\r\nvero\r\n");
    // With only three lines, all four settings fall back to the defaults, not just the fourth.
    QTest::newRow("missing line 4: defaults")
        << QByteArray(" 255 \r\n 3\r\n 7\r\n") << kDefault << 10 << 1 << false << defaults;
    QTest::newRow("empty file: defaults")
        << QByteArray("") << kDefault << 10 << 1 << false << defaults;
    // One bad number fails the whole read: the valid colour 255 on the first line is not kept
    // either.
    QTest::newRow("text as speed: defaults") << QByteArray(" 255 \r\n12abc\r\n 7\r\nvero\r\n")
                                             << kDefault << 10 << 1 << false << defaults;
    QTest::newRow("text as colour: defaults") << QByteArray("azzurro\r\n 3\r\n 7\r\nvero\r\n")
                                              << kDefault << 10 << 1 << false << defaults;
    // Unlike 11 below, which is clamped to 10, 40000 is not clamped; it fails the read and gives
    // the defaults.
    QTest::newRow("archive beyond 16 bits: defaults")
        << QByteArray(" 255 \r\n 3\r\n 40000\r\nvero\r\n") << kDefault << 10 << 1 << false
        << defaults;
    // In-range values that can be parsed are clamped instead: speed to 1..20, archive to 1..10,
    // colour to 0..16777215 (for example, -1 becomes 0 and 99999999 becomes 16777215).
    QTest::newRow("speed 0 clamped to 1")
        << QByteArray(" 255 \r\n 0\r\n 7\r\nvero\r\n") << 255 << 1 << 7 << true
        << QByteArray(" 255 \r\n 1\r\n 7\r\nvero\r\n");
    QTest::newRow("speed 25 clamped to 20")
        << QByteArray(" 255 \r\n 25\r\n 7\r\nvero\r\n") << 255 << 20 << 7 << true
        << QByteArray(" 255 \r\n 20\r\n 7\r\nvero\r\n");
    QTest::newRow("archive 11 clamped to 10")
        << QByteArray(" 255 \r\n 3\r\n 11\r\nvero\r\n") << 255 << 3 << 10 << true
        << QByteArray(" 255 \r\n 3\r\n 10\r\nvero\r\n");
    QTest::newRow("archive -2 clamped to 1")
        << QByteArray(" 255 \r\n 3\r\n-2\r\nvero\r\n") << 255 << 3 << 1 << true
        << QByteArray(" 255 \r\n 3\r\n 1\r\nvero\r\n");
    QTest::newRow("colour -1 clamped to black")
        << QByteArray("-1 \r\n 3\r\n 7\r\nvero\r\n") << 0 << 3 << 7 << true
        << QByteArray(" 0 \r\n 3\r\n 7\r\nvero\r\n");
    QTest::newRow("colour beyond white clamped")
        << QByteArray(" 99999999 \r\n 3\r\n 7\r\nvero\r\n") << 0xFFFFFF << 3 << 7 << true
        << QByteArray(" 16777215 \r\n 3\r\n 7\r\nvero\r\n");
    // The colour is not snapped to a table entry: 1193046 is kept and written back as it is.
    QTest::newRow("colour in no table entry kept")
        << QByteArray(" 1193046 \r\n 3\r\n 7\r\nvero\r\n") << 0x123456 << 3 << 7 << true
        << QByteArray(" 1193046 \r\n 3\r\n 7\r\nvero\r\n");
    // Lines after the fourth are ignored on reading and are dropped on writing.
    QTest::newRow("lines after the fourth ignored")
        << QByteArray(" 255 \r\n 3\r\n 7\r\nfalso\r\naltro\r\n") << 255 << 3 << 7 << false
        << QByteArray(" 255 \r\n 3\r\n 7\r\nfalso\r\n");
}

// Presets non-default values, reads, checks them, writes, compares the bytes, then reads the
// written file with a second instance to show the round trip gives the same four values.
void TestImpostazioni::readAndWriteBack()
{
    QFETCH(QByteArray, file);
    QFETCH(int, colour);
    QFETCH(int, speed);
    QFETCH(int, archive);
    QFETCH(bool, allArchives);
    QFETCH(QByteArray, written);

    const QString radice = m_temp->path();
    const QString percorso = radice + "/vascorel2.INI";
    if (file != "<none>")
        testfiles::writeFile(percorso, file);
    // An empty program folder and the temporary folder as the settings root.
    Vascorel2 stato(m_random, m_suoni, QString(), radice);
    // Values a failed read must not leave behind.
    stato.BackColorSetting = 1;
    stato.DisplaySpeed = 2;
    stato.ArchiveNumber = 3;
    stato.UseAllArchives = true;
    stato.ReadSettings();
    QCOMPARE(stato.BackColorSetting, colour);
    QCOMPARE(stato.DisplaySpeed, speed);
    QCOMPARE(stato.ArchiveNumber, archive);
    QCOMPARE(stato.UseAllArchives, allArchives);
    if (file == "<none>")
        QVERIFY(!QFile::exists(percorso)); // reading writes nothing

    QVERIFY(stato.WriteSettings());
    QCOMPARE(testfiles::readFile(percorso), written);
    // A second instance, so nothing read earlier lingers in it: its values come only from the
    // rewritten file.
    Vascorel2 riletto(m_random, m_suoni, QString(), radice);
    riletto.ReadSettings();
    QCOMPARE(riletto.BackColorSetting, colour);
    QCOMPARE(riletto.DisplaySpeed, speed);
    QCOMPARE(riletto.ArchiveNumber, archive);
    QCOMPARE(riletto.UseAllArchives, allArchives);
}

void TestImpostazioni::fileFoundInAnyCase()
{
    const QString radice = m_temp->path();
    // Upper-case name and lower-case extension, unlike the "vascorel2.INI" the other tests use.
    testfiles::writeFile(radice + "/VASCOREL2.ini", " 255 \r\n 3\r\n 7\r\nfalso\r\n");
    Vascorel2 stato(m_random, m_suoni, QString(), radice);
    stato.ReadSettings();
    QCOMPARE(stato.DisplaySpeed, 3);
    stato.DisplaySpeed = 4;
    QVERIFY(stato.WriteSettings());
    // The same file is rewritten; no second one appears beside it.
    QCOMPARE(QDir(radice).entryList(QDir::Files), QStringList{"VASCOREL2.ini"});
    QCOMPARE(testfiles::readFile(radice + "/VASCOREL2.ini"),
             QByteArray(" 255 \r\n 4\r\n 7\r\nfalso\r\n"));
}

void TestImpostazioni::oddFileGivesDefaults_data()
{
    oddfiles::addRows();
}

// Only the start of a plain file is read (textcodec::readStart's bound): the program starts at
// once with the defaults, and the lines at the end of the huge file are never reached.
void TestImpostazioni::oddFileGivesDefaults()
{
    QFETCH(QString, kind);
    const QString radice = m_temp->path();
    QVERIFY(oddfiles::make(kind, radice + "/vascorel2.INI", " 255 \r\n 3\r\n 7\r\nvero\r\n"));
    Vascorel2 stato(m_random, m_suoni, QString(), radice);
    // A speed other than the default, so a read that left the fields untouched would show 2 here
    // instead of 10.
    stato.DisplaySpeed = 2;
    stato.ReadSettings();
    QCOMPARE(stato.BackColorSetting, kDefault);
    QCOMPARE(stato.DisplaySpeed, 10);
    QCOMPARE(stato.ArchiveNumber, 1);
    QCOMPARE(stato.UseAllArchives, false);
}

void TestImpostazioni::writeMakesTheRoot()
{
    // Neither "a" nor "b" exists yet; WriteSettings has to create the whole path.
    const QString radice = m_temp->filePath("a/b/Impostazioni");
    Vascorel2 stato(m_random, m_suoni, QString(), radice);
    // No ReadSettings first, so a freshly built state already holds the defaults the file
    // receives.
    QVERIFY(stato.WriteSettings());
    QCOMPARE(testfiles::readFile(radice + "/vascorel2.INI"),
             QByteArray(" 16777152 \r\n 10\r\n 1\r\nfalso\r\n"));
}

void TestImpostazioni::unwritableRootKeepsTheSettings()
{
    // The root would have to lie inside a file.
    testfiles::writeFile(m_temp->filePath("file"), "x");
    // A path under an existing plain file, so no folder can be created there.
    Vascorel2 stato(m_random, m_suoni, QString(), m_temp->filePath("file/Impostazioni"));
    stato.DisplaySpeed = 7;
    // A failed write reports false and leaves the held speed and the blocking file unchanged.
    QVERIFY(!stato.WriteSettings());
    QCOMPARE(stato.DisplaySpeed, 7);
    QCOMPARE(testfiles::readFile(m_temp->filePath("file")), QByteArray("x"));
}

void TestImpostazioni::colourTable()
{
    const std::pair<const char *, int> tabella[] = {
        {"Bianco", 0xFFFFFF},        {"Rosa Chiaro", 0xC0C0FF},    {"Rosa Scuro", 0x8080FF},
        {"Rosso", 0x0000FF},         {"Arancio Chiaro", 0x80C0FF}, {"Arancio Vivo", 0x0080FF},
        {"Giallo Chiaro", 0xC0FFFF}, {"Giallo Vivo", 0x00FFFF},    {"Marrone Chiaro", 0x0040C0},
        {"Verde Chiaro", 0x80FF80},  {"Verde Vivo", 0x00C000},     {"Azzurro Chiaro", 0xFFFFC0},
        {"Azzurro Vivo", 0xFFFF00},  {"Lilla", 0xFFC0C0},          {"Viola Chiaro", 0xFFC0FF},
        {"Viola Vivo", 0xFFC0FF},    {"Grigio Chiaro", 0xE0E0E0},  {"BluVivo", 0xFF0000},
        {"Viola Intenso", 0xFF00FF}, {"Nero", 0x000000},
    };
    Vascorel2 stato(m_random, m_suoni, QString(), m_temp->path());
    stato.FillColorTables();
    // The loop indexes tabella up to Vascorel2::kColours, so the table must list that many
    // entries, in order.
    for (int i = 0; i < Vascorel2::kColours; ++i) {
        QCOMPARE(stato.ColorNames[i], QString::fromUtf8(tabella[i].first));
        QCOMPARE(stato.ColorValues[i], tabella[i].second);
    }
    // Entry 11, "Azzurro Chiaro", is the default background colour.
    QCOMPARE(stato.ColorValues[11], Vascorel2::kDefaultBackColor);
}

void TestImpostazioni::picturePathsInAnyCase()
{
    const QString programma = m_temp->path();
    QVERIFY(QDir().mkpath(programma + "/ArchiviImmagini/3"));
    // The picture exists with an upper-case extension, and picturePath returns it as it lies on
    // disk.
    testfiles::writeFile(programma + "/ArchiviImmagini/3/12.JPG", "x");
    // A program folder and an empty settings root, the reverse of the other tests.
    Vascorel2 stato(m_random, m_suoni, programma, QString());
    QCOMPARE(stato.picturePath(3, 12), programma + "/ArchiviImmagini/3/12.JPG");
    // A missing picture is named where it would lie.
    QCOMPARE(stato.picturePath(3, 13), programma + "/ArchiviImmagini/3/13.jpg");
}

QTEST_GUILESS_MAIN(TestImpostazioni)
#include "tst_impostazioni.moc"
