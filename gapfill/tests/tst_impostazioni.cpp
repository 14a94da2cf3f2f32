/*
 * Tests the settings file lacunetto2.ini that Lacunetto reads and writes through ReadSettings and
 * WriteSettings. Each test compares the Impostazioni part of the state with the expected values.
 * Every test gets a fresh temporary folder from init and builds its state through statoIn, so the
 * folder always passes through NormalizeSettingsFolder first. Reading is checked line by line
 * against data rows, and also against a 64 KiB bound and against huge or odd files, where oddfiles
 * measures peak memory and bytes read. Writing is checked for its exact bytes, for keeping the
 * file's own capitals, and for leaving the old file alone when the write fails.
 */
#include "gapfill/core/impostazioni.h"
#include "gapfill/core/lacunetto.h"
#include "oddfiles.h"
#include "smallfilesystem.h"
#include "testfiles.h"

#include "fonts.h"

#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace lacunetto;

// The settings file: its exact bytes, its reading, damaged files, failed writes.
class TestImpostazioni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void read_data();
    void read();
    void writesTheExactBytes();
    void roundTrip();
    void missingFileGivesTheDefaults();
    void fileNameFoundWithoutRegardToCase();
    void backslashSeparatesFolders_data();
    void backslashSeparatesFolders();
    void hugeFileIsReadOnlyAsFarAsNeeded();
    void theBoundCutsTheFile_data();
    void theBoundCutsTheFile();
    void oddFileGivesTheDefaults_data();
    void oddFileGivesTheDefaults();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void lowerCaseArialIsSubstituted();

private:
    Lacunetto statoIn(const QString &cartella) const;
    // Replaced before each test, so every test starts in an empty folder; the previous
    // QTemporaryDir, with its contents, is removed when the pointer lets it go.
    std::unique_ptr<QTemporaryDir> m_temp;
};

namespace {

// Default-constructed settings. Written out they give "arial", 12, "arial", 12 and "suoni attivi",
// as writesTheExactBytes checks, and every row expecting "all defaults" compares against them.
const Impostazioni kPredefinite;

} // namespace

void TestImpostazioni::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
}

// Every test builds its state here, so the folder always goes through NormalizeSettingsFolder
// before ReadSettings or WriteSettings sees it, including the Windows-style folders of
// backslashSeparatesFolders.
Lacunetto TestImpostazioni::statoIn(const QString &cartella) const
{
    Lacunetto stato;
    stato.SettingsFolder = cartella;
    stato.NormalizeSettingsFolder();
    return stato;
}

void TestImpostazioni::read_data()
{
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<Impostazioni>("attese");
    // Fields in order: text font name and size, button font name and size, sounds on. The text
    // pair is the one written first in the file, as fileNameFoundWithoutRegardToCase shows through
    // TextFontSize.
    const Impostazioni comic{"Comic Sans MS", 14, "Verdana", 10, false};
    QTest::newRow("as written")
        << QByteArray("Comic Sans MS\r\n 14\r\nVerdana\r\n 10\r\nsuoni non attivi\r\n") << comic;
    QTest::newRow("LF only, no final line end")
        << QByteArray("Comic Sans MS\n14\nVerdana\n10\nsuoni non attivi") << comic;
    QTest::newRow("blanks and tabs before items are skipped")
        << QByteArray("  \tComic Sans MS\r\n\t 14 \r\n Verdana\r\n10\r\n   suoni attivi\r\n")
        << Impostazioni{"Comic Sans MS", 14, "Verdana", 10, true};
    QTest::newRow("a comma ends an item, the next one follows on the line")
        << QByteArray("Verdana, 9\r\ncourier new,11\r\nsuoni attivi\r\n")
        << Impostazioni{"Verdana", 9, "courier new", 11, true};
    QTest::newRow("fifth item in other capitals: sounds off")
        << QByteArray("a\r\n12\r\nb\r\n12\r\nSuoni Attivi\r\n")
        << Impostazioni{"a", 12, "b", 12, false};
    QTest::newRow("empty fifth line: sounds off")
        << QByteArray("a\r\n12\r\nb\r\n12\r\n\r\n") << Impostazioni{"a", 12, "b", 12, false};
    QTest::newRow("empty name lines give empty names")
        << QByteArray("\r\n12\r\n\r\n12\r\nsuoni attivi\r\n") << Impostazioni{"", 12, "", 12, true};
    // An empty or zero size does not spoil the file: only that size becomes 12, and the other
    // items are still read.
    QTest::newRow("empty size line: 0 is shown as 12")
        << QByteArray("a\r\n\r\nb\r\n 0\r\nsuoni attivi\r\n")
        << Impostazioni{"a", 12, "b", 12, true};
    QTest::newRow("negative size is shown as 12")
        << QByteArray("a\r\n-5\r\nb\r\n 9\r\nsuoni attivi\r\n")
        << Impostazioni{"a", 12, "b", 9, true};
    QTest::newRow("sizes 6 and 72, the dialog's smallest and largest, are kept")
        << QByteArray("a\r\n 6\r\nb\r\n 72\r\nsuoni attivi\r\n")
        << Impostazioni{"a", 6, "b", 72, true};
    // The kept range is 6 to 72. A size of 5 or 73 falls back to 12 on its own, while 70000
    // further down throws out the whole file.
    QTest::newRow("sizes 5 and 73, beyond the dialog's, are shown as 12")
        << QByteArray("a\r\n 5\r\nb\r\n 73\r\nsuoni attivi\r\n")
        << Impostazioni{"a", 12, "b", 12, true};
    QTest::newRow("size 105 (10.5 once taken for 105) is shown as 12")
        << QByteArray("a\r\n 105\r\nb\r\n 10\r\nsuoni attivi\r\n")
        << Impostazioni{"a", 12, "b", 10, true};
    // From here on, one bad item or a missing fifth line discards the whole file: every field,
    // sounds included, takes its default.
    QTest::newRow("four lines: all defaults")
        << QByteArray("Verdana\r\n 10\r\nVerdana\r\n 10\r\n") << kPredefinite;
    QTest::newRow("empty file: all defaults") << QByteArray() << kPredefinite;
    QTest::newRow("size 12.5: all defaults")
        << QByteArray("Verdana\r\n12.5\r\nVerdana\r\n10\r\nsuoni non attivi\r\n") << kPredefinite;
    QTest::newRow("size 70000: all defaults")
        << QByteArray("Verdana\r\n70000\r\nVerdana\r\n10\r\nsuoni non attivi\r\n") << kPredefinite;
    QTest::newRow("size in words: all defaults")
        << QByteArray("Verdana\r\ndodici\r\nVerdana\r\n10\r\nsuoni non attivi\r\n") << kPredefinite;
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\x01\r\x80,\n\x00", 8) << kPredefinite;
    // Byte 0xE8 alone comes back as the single character è, so names are not decoded as UTF-8;
    // writesTheExactBytes shows the same byte going out.
    QTest::newRow("Windows-1252 name")
        << QByteArray("Caff\xe8\r\n 12\r\narial\r\n 12\r\nsuoni attivi\r\n")
        << Impostazioni{"Caff\u00e8", 12, "arial", 12, true};
}

void TestImpostazioni::read()
{
    QFETCH(QByteArray, dati);
    QFETCH(Impostazioni, attese);
    const QString cartella = m_temp->path();
    testfiles::writeFile(cartella + "/lacunetto2.ini", dati);
    Lacunetto stato = statoIn(cartella);
    stato.SoundOn = !attese.SoundOn; // every value must come from the file
    // 99 lies outside 6 to 72, so a row that kept a size from before would fail. With SoundOn
    // flipped as well, the default rows also prove that ReadSettings resets the state rather than
    // leaving it.
    stato.TextFontSize = 99;
    stato.ReadSettings();
    QCOMPARE(static_cast<const Impostazioni &>(stato), attese);
}

void TestImpostazioni::writesTheExactBytes()
{
    Lacunetto stato = statoIn(m_temp->path());
    // Each size is written after one space and è as the single byte 0xE8, with every line ending
    // in CRLF; the second write shows the bytes of the defaults.
    static_cast<Impostazioni &>(stato) = {"Comic Sans MS", 14, "Caff\u00e8", 9, false};
    QVERIFY(stato.WriteSettings());
    QCOMPARE(testfiles::readFile(m_temp->filePath("lacunetto2.ini")),
             QByteArray("Comic Sans MS\r\n 14\r\nCaff\xe8\r\n 9\r\nsuoni non attivi\r\n"));
    static_cast<Impostazioni &>(stato) = {};
    QVERIFY(stato.WriteSettings());
    QCOMPARE(testfiles::readFile(m_temp->filePath("lacunetto2.ini")),
             QByteArray("arial\r\n 12\r\narial\r\n 12\r\nsuoni attivi\r\n"));
}

void TestImpostazioni::roundTrip()
{
    Lacunetto scritto = statoIn(m_temp->path());
    // 72 and 6 are the two ends of the kept range, so both must survive the trip unchanged.
    static_cast<Impostazioni &>(scritto) = {"DejaVu Sans", 72, "Liberation Mono", 6, false};
    QVERIFY(scritto.WriteSettings());
    Lacunetto letto = statoIn(m_temp->path());
    letto.ReadSettings();
    QCOMPARE(static_cast<const Impostazioni &>(letto), static_cast<const Impostazioni &>(scritto));
}

void TestImpostazioni::missingFileGivesTheDefaults()
{
    Lacunetto stato = statoIn(m_temp->path());
    // Values far from the defaults, so a read that found no file but left the state alone would be
    // caught.
    static_cast<Impostazioni &>(stato) = {"x", 3, "y", 4, false};
    stato.ReadSettings();
    QCOMPARE(static_cast<const Impostazioni &>(stato), kPredefinite);
    // A folder of that name is no settings file.
    QVERIFY(QDir(m_temp->path()).mkdir("lacunetto2.ini"));
    // Set away from its default again, so the second read has to restore it too.
    stato.SoundOn = false;
    stato.ReadSettings();
    QCOMPARE(static_cast<const Impostazioni &>(stato), kPredefinite);
}

void TestImpostazioni::fileNameFoundWithoutRegardToCase()
{
    // The existing file differs from lacunetto2.ini only in capitals. It must be found for reading
    // and rewritten in place, leaving one file under its own name rather than a second, lowercase
    // one.
    testfiles::writeFile(m_temp->filePath("Lacunetto2.INI"),
                         "a\r\n 8\r\nb\r\n 9\r\nsuoni attivi\r\n");
    Lacunetto stato = statoIn(m_temp->path());
    stato.ReadSettings();
    QCOMPARE(stato.TextFontSize, 8);
    stato.TextFontSize = 20;
    QVERIFY(stato.WriteSettings());
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::Files), QStringList{"Lacunetto2.INI"});
    QVERIFY(testfiles::readFile(m_temp->filePath("Lacunetto2.INI")).startsWith("a\r\n 20\r\n"));
}

void TestImpostazioni::backslashSeparatesFolders_data()
{
    QTest::addColumn<QString>("cartella"); // as given, from the current folder
    QTest::addColumn<QString>("file");     // the settings file already there
    // The file paths use "/", and mkpath creates them under the current folder, which the test
    // sets to the temporary folder.
    QTest::newRow("C:\\dati") << "C:\\dati"
                              << "C:/dati/lacunetto2.ini";
    QTest::newRow("closing backslash") << "C:\\dati\\"
                                       << "C:/dati/lacunetto2.ini";
    QTest::newRow("name in other capitals") << "C:\\dati"
                                            << "C:/dati/LACUNETTO2.ini";
    QTest::newRow("both separators") << "C:/dati\\imp"
                                     << "C:/dati/imp/Lacunetto2.INI";
}

// A settings folder written the Windows way, read from the folder the program runs in: the
// settings file and the readme are the ones inside it, and nothing lands beside them.
void TestImpostazioni::backslashSeparatesFolders()
{
    QFETCH(QString, cartella);
    QFETCH(QString, file);
    const QString primaDelTest = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_temp->path()));
    // The guard restores the current folder even when a QVERIFY returns early, so later tests are
    // not left in the temporary folder.
    const auto ritorno = qScopeGuard([&] { QDir::setCurrent(primaDelTest); });
    const QString dentro = QFileInfo(file).path();
    QVERIFY(QDir().mkpath(dentro));
    testfiles::writeFile(file, "a\r\n 8\r\nb\r\n 9\r\nsuoni attivi\r\n");
    Lacunetto stato = statoIn(cartella);
    stato.ReadSettings();
    QCOMPARE(static_cast<const Impostazioni &>(stato), (Impostazioni{"a", 8, "b", 9, true}));
    stato.TextFontSize = 20;
    QVERIFY(stato.WriteSettings());
    QVERIFY(stato.WriteReadme());
    QCOMPARE(testfiles::readFile(file), QByteArray("a\r\n 20\r\nb\r\n 9\r\nsuoni attivi\r\n"));
    QStringList trovati;
    // Walks every entry under the temporary folder, hidden ones included; any stray file, such as
    // one whose name holds a literal backslash, would show up in the list.
    QDirIterator tutti(QStringLiteral("."), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (tutti.hasNext())
        trovati.append(QDir().relativeFilePath(tutti.next()));
    trovati.sort();
    QStringList attesi = {file, dentro + "/leggimi.txt"};
    // Adds each folder from dentro up to the top. For "C:/dati/imp" the loop adds "C:/dati/imp",
    // "C:/dati" and "C:", then stops because QFileInfo("C:").path() gives ".".
    for (QString su = dentro; su != "."; su = QFileInfo(su).path())
        attesi.append(su);
    attesi.sort();
    QCOMPARE(trovati, attesi);
}

void TestImpostazioni::hugeFileIsReadOnlyAsFarAsNeeded()
{
    // A first line of 65546 bytes pushes the other lines past the 64 KiB bound, so the file reads
    // as too short and gives the defaults.
    QByteArray nome(65536 + 10, 'x');
    testfiles::writeFile(m_temp->filePath("lacunetto2.ini"),
                         nome + "\r\n 12\r\nb\r\n 9\r\nsuoni attivi\r\n");
    Lacunetto stato = statoIn(m_temp->path());
    stato.ReadSettings();
    QCOMPARE(static_cast<const Impostazioni &>(stato), kPredefinite);

    testfiles::writeFile(m_temp->filePath("lacunetto2.ini"),
                         "a\r\n 8\r\nb\r\n 9\r\nsuoni attivi\r\n" + QByteArray(20'000'000, 'z'));
    // The peak is reset before the baseline is taken, so the difference measures only this
    // ReadSettings over a file of about 20 MB.
    QVERIFY(oddfiles::resetPeak());
    const long prima = oddfiles::peakMegabytes();
    stato.ReadSettings();
    QCOMPARE(static_cast<const Impostazioni &>(stato), (Impostazioni{"a", 8, "b", 9, true}));
    // Its start only: the rest is never taken in.
    QVERIFY2(oddfiles::peakMegabytes() - prima < 8,
             qPrintable(QString::number(oddfiles::peakMegabytes())));
}

void TestImpostazioni::theBoundCutsTheFile_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("suoni");
    // The bound is 65536 bytes: a file of exactly that size is read whole, and its last line
    // "suoni attivi" turns sounds on.
    QTest::newRow("64 KiB: all of it") << 65536 << true;
    // The last byte lies beyond: the fifth line reads "suoni attiv".
    QTest::newRow("one byte more: cut") << 65537 << false;
}

// A file of `byte` bytes that ends with the fifth line, "suoni attivi", and no line end.
void TestImpostazioni::theBoundCutsTheFile()
{
    QFETCH(int, byte);
    QFETCH(bool, suoni);
    const QByteArray resto = "\r\n 8\r\nb\r\n 9\r\nsuoni attivi";
    // resto is 25 bytes, so the name takes 65511 x's for 65536 and 65512 for 65537. Either way the
    // bound can cut only into the last line, and the name and both sizes are still read.
    const QByteArray nome(byte - resto.size(), 'x');
    testfiles::writeFile(m_temp->filePath("lacunetto2.ini"), nome + resto);
    Lacunetto stato = statoIn(m_temp->path());
    stato.ReadSettings();
    QCOMPARE(static_cast<const Impostazioni &>(stato),
             (Impostazioni{QString::fromLatin1(nome), 8, "b", 9, suoni}));
}

void TestImpostazioni::oddFileGivesTheDefaults_data()
{
    oddfiles::addRows();
}

// Only the start of a plain file is read: the start never blocks, and the lines at the end of
// the huge file lie beyond the bound.
void TestImpostazioni::oddFileGivesTheDefaults()
{
    QFETCH(QString, kind);
    QVERIFY(oddfiles::make(kind, m_temp->filePath("lacunetto2.ini"),
                           "a\r\n 8\r\nb\r\n 9\r\nsuoni non attivi\r\n"));
    Lacunetto stato = statoIn(m_temp->path());
    // Non-default values, so that matching kPredefinite proves the read reset them.
    static_cast<Impostazioni &>(stato) = {"x", 3, "y", 4, false};
    QVERIFY(oddfiles::resetPeak());
    const long prima = oddfiles::peakMegabytes();
    const qint64 letti = oddfiles::bytesRead();
    // A negative count fails the test here, before any difference is taken from it.
    QVERIFY(letti >= 0);
    stato.ReadSettings();
    QCOMPARE(static_cast<const Impostazioni &>(stato), kPredefinite);
    const qint64 presi = oddfiles::bytesRead() - letti;
    // At most its start: 64 KiB, the byte that tells a longer file and a few hundred bytes of
    // /proc.
    QVERIFY2(presi < 65 * 1024, qPrintable(QString::number(presi)));
    QVERIFY2(oddfiles::peakMegabytes() - prima < 8,
             qPrintable(QString::number(oddfiles::peakMegabytes())));
}

void TestImpostazioni::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("caso");
    QTest::newRow("missing folder") << "manca";
    // Mounted read-only: no one can write there, root neither.
    QTest::newRow("read-only folder") << "sola lettura";
    QTest::newRow("settings file a link") << "collegamento";
}

void TestImpostazioni::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, caso);
    const QString cartella = m_temp->filePath("imp");
    QVERIFY(QDir().mkdir(cartella));
    const QByteArray vecchio = "vecchio\r\n 10\r\nvecchio\r\n 10\r\nsuoni attivi\r\n";
    // In the link case the old contents live outside the folder, in altrove.ini, and
    // lacunetto2.ini is made a symbolic link to that file.
    const QString file =
        caso == "collegamento" ? m_temp->filePath("altrove.ini") : cartella + "/lacunetto2.ini";
    testfiles::writeFile(file, vecchio);
    if (caso == "collegamento")
        QVERIFY(QFile::link(file, cartella + "/lacunetto2.ini"));
    // For "manca" the settings folder is a subfolder that does not exist, so reading falls back to
    // arial and the write has no folder to go to.
    Lacunetto stato = statoIn(caso == "manca" ? cartella + "/manca" : cartella);
    stato.ReadSettings();
    // A link is read like the file it names.
    QCOMPARE(stato.TextFontName, QString(caso == "manca" ? "arial" : "vecchio"));
    stato.TextFontName = "nuovo";
    std::optional<ReadOnlyMount> solaLettura;
    if (caso == "sola lettura") {
        solaLettura.emplace(cartella);
        QVERIFY(solaLettura->isMounted());
    }
    QVERIFY(!stato.WriteSettings());
    // Ends the ReadOnlyMount before the checks below read the folder back.
    solaLettura.reset();
    QCOMPARE(testfiles::readFile(file), vecchio);
    // Only an entry named lacunetto2.ini may remain: the write created no missing subfolder and
    // left no other file beside it.
    QCOMPARE(QDir(cartella).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{"lacunetto2.ini"});
}

void TestImpostazioni::lowerCaseArialIsSubstituted()
{
    // Once the substitutions are installed, the default text font name, lowercase "arial", must
    // resolve to Liberation Sans.
    installFontSubstitutions();
    const QFontInfo info(QFont(kPredefinite.TextFontName, kPredefinite.TextFontSize));
    QCOMPARE(info.family(), QString("Liberation Sans"));
}

QTEST_MAIN(TestImpostazioni)
#include "tst_impostazioni.moc"
