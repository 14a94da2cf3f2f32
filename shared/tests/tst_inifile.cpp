/*
 * Tests ReadIni and WriteIni in a fresh temporary folder for each test. Up to 64000 bytes, ReadIni
 * parses by sections, case-blind, trimming blanks and one pair of quotes, and cuts values at 511.
 * A larger file is scanned line by line for the exact key. Past 4 MiB, or for a fifo or device, it
 * gives no value at all. WriteIni rewrites the whole file in Windows-1252 with CR LF lines,
 * replacing or adding one key. It refuses input that would change the file's structure, and
 * refuses links and odd files; on refusal or failure the file stays as it was.
 */
#include "inifile.h"
#include "oddfiles.h"
#include "smallfilesystem.h"
#include "textcodec.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using OptionalText = std::optional<QString>;
// Lets std::optional<QString> be a QTest column, so a row can expect failure (no value) apart from
// an empty string.
Q_DECLARE_METATYPE(OptionalText)

namespace {

// QVERIFY and QCOMPARE return only from this helper, so a failed write marks the test failed while
// the caller carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads back as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// `lines` followed by comment lines that bring the file to exactly `size` bytes.
QByteArray padded(const QByteArray &lines, qsizetype size)
{
    QByteArray out = lines;
    // Each whole comment line is 200 bytes (';', 197 letters, CR LF). For 36 bytes of lines padded
    // to 64000, the loop adds 319 lines, reaching 63836, and the last line gets 64000 - 63836 - 3
    // = 161 letters. `lines` must leave at least 3 bytes free.
    while (out.size() + 200 < size)
        out += ";" + QByteArray(197, 'p') + "\r\n";
    out += ";" + QByteArray(size - out.size() - 3, 'p') + "\r\n";
    Q_ASSERT(out.size() == size);
    return out;
}

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsSmallFiles_data();
    void readsSmallFiles();
    void longValues_data();
    void longValues();
    void sizeBoundary_data();
    void sizeBoundary();
    void scansLargeFiles_data();
    void scansLargeFiles();
    void missingFileFailsDistinctFromEmpty();
    void largeFileIsReadOnceWhileUnchanged();
    void fileChangedBetweenReads_data();
    void fileChangedBetweenReads();
    void fileNameWithoutRegardToCase();
    void damagedFiles_data();
    void damagedFiles();
    void specialFileDoesNotHang();
    void oddFilesAreNeitherReadNorWritten_data();
    void oddFilesAreNeitherReadNorWritten();
    void languageFileUpToTheBound_data();
    void languageFileUpToTheBound();
    void writerKeepsOtherLines_data();
    void writerKeepsOtherLines();
    void writerCreatesFile();
    void writerRoundTripsWindows1252();
    void writerRefuses_data();
    void writerRefuses();
    void writerLeavesHugeFileAlone();
    void writerOnAFullDiskKeepsTheOldFile();
    void writerRefusesALink();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniFile::init()
{
    // init runs before every test function, so no file from one test is seen by the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestIniFile::readsSmallFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QByteArray plain = "[FormMenu]\r\nCommand1.Caption=Esci\r\n";
    QTest::newRow("quoted") << QByteArray("[FormMenu]\r\nCommand1.Caption=\"Esci\"\r\n")
                            << "FormMenu"
                            << "Command1.Caption"
                            << "Esci";
    QTest::newRow("unquoted") << plain << "FormMenu"
                              << "Command1.Caption"
                              << "Esci";
    QTest::newRow("blanks around =")
        << QByteArray("[FormMenu]\r\n  Command1.Caption \t=  \"Esci\"  \r\n") << "FormMenu"
        << "Command1.Caption"
        << "Esci";
    QTest::newRow("blanks inside quotes kept")
        << QByteArray("[FormMenu]\r\nCommand1.Caption=\" Esci \"\r\n") << "FormMenu"
        << "Command1.Caption"
        << " Esci ";
    QTest::newRow("single quotes")
        << QByteArray("[FormMenu]\r\nCommand1.Caption='Esci'\r\n") << "FormMenu"
        << "Command1.Caption"
        << "Esci";
    QTest::newRow("only one pair of quotes")
        << QByteArray("[FormMenu]\r\nCommand1.Caption=\"\"Esci\"\"\r\n") << "FormMenu"
        << "Command1.Caption"
        << "\"Esci\"";
    QTest::newRow("unmatched quote kept")
        << QByteArray("[FormMenu]\r\nCommand1.Caption=\"Esci\r\n") << "FormMenu"
        << "Command1.Caption"
        << "\"Esci";
    QTest::newRow("section and key in other capitals") << plain << "FORMMENU"
                                                       << "command1.CAPTION"
                                                       << "Esci";
    QTest::newRow("section name between blanks")
        << QByteArray("[ FormMenu ]\r\nCommand1.Caption=Esci\r\n") << "FormMenu"
        << "Command1.Caption"
        << "Esci";
    // Every row must give a value, so a missing key here gives an empty string rather than
    // failure.
    QTest::newRow("missing key") << plain << "FormMenu"
                                 << "Command2.Caption" << QString();
    QTest::newRow("key of another section")
        << QByteArray("[Strings]\r\n0001=Ciao\r\n[FormMenu]\r\n") << "FormMenu"
        << "0001" << QString();
    QTest::newRow("key before every section")
        << QByteArray("0001=Ciao\r\n[Strings]\r\n") << "Strings"
        << "0001" << QString();
    QTest::newRow("key without =") << QByteArray("[Strings]\r\n0001\r\n") << "Strings"
                                   << "0001" << QString();
    QTest::newRow("empty value") << QByteArray("[Strings]\r\n0001=\r\n") << "Strings"
                                 << "0001" << QString();
    // When a key appears twice, the first one wins.
    QTest::newRow("first of two keys")
        << QByteArray("[Strings]\r\n0001=uno\r\n0001=due\r\n") << "Strings"
        << "0001"
        << "uno";
    // A section name repeated in other capitals continues the same section.
    QTest::newRow("repeated section")
        << QByteArray("[Strings]\r\n0001=uno\r\n[Altro]\r\n[STRINGS]\r\n0002=due\r\n") << "Strings"
        << "0002"
        << "due";
    // A lone LF and a lone CR each end a line, and the last line needs no end at all.
    QTest::newRow("LF and CR line ends")
        << QByteArray("[A]\n0001=uno\r[Strings]\n0001=due") << "Strings"
        << "0001"
        << "due";
    // The file is read as Windows-1252, so 0x80 to 0x9F are printable characters there, not
    // control codes.
    QTest::newRow("bytes 0x80 to 0x9F")
        << QByteArray("[Strings]\r\n0001=\x80 \x85 \x8A\x9F \x93s\xEC\x94\r\n") << "Strings"
        << "0001" << QString::fromUtf16(u"€ … ŠŸ “sì”");
    QTest::newRow("accented section in other capitals")
        << QByteArray("[Citt\xE0]\r\nx=1\r\n") << QString::fromUtf16(u"CITTÀ") << "x"
        << "1";
    // 0xA0 is not trimmed as a blank.
    QTest::newRow("no-break space is text")
        << QByteArray("[Strings]\r\n0001=a\xA0\r\n") << "Strings"
        << "0001" << QString::fromUtf16(u"a\u00A0");
    // The explicit length 23 keeps the NUL inside the array; the value stops at it.
    QTest::newRow("NUL ends the value")
        << QByteArray("[Strings]\r\n0001=ab\0cd\r\n", 23) << "Strings"
        << "0001"
        << "ab";
}

void TestIniFile::readsSmallFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString path = m_dir->filePath("it.lng");
    writeFile(path, content);
    const auto value = ReadIni(path, section, key);
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
}

void TestIniFile::longValues_data()
{
    QTest::addColumn<qsizetype>("fileSize");
    QTest::addColumn<int>("expectedLength");
    // A 600-letter value comes back as its first 511 letters from a small file, but whole from a
    // 70000-byte file, since the line scan has no such cut.
    QTest::newRow("small file cuts at 511") << qsizetype(2000) << 511;
    QTest::newRow("large file gives it whole") << qsizetype(70000) << 600;
}

void TestIniFile::longValues()
{
    QFETCH(qsizetype, fileSize);
    QFETCH(int, expectedLength);
    QByteArray value;
    for (int i = 0; i < 600; ++i)
        value.append(char('a' + i % 26));
    const QString path = m_dir->filePath("it.lng");
    writeFile(path, padded("[Strings]\r\n0001=\"" + value + "\"\r\n", fileSize));
    QCOMPARE(ReadIni(path, "Strings", "0001"), QString::fromLatin1(value.left(expectedLength)));
}

void TestIniFile::sizeBoundary_data()
{
    QTest::addColumn<qsizetype>("fileSize");
    QTest::addColumn<QString>("expected");
    // Without quotes the scan of a large file drops the first and last letter.
    QTest::newRow("64000 bytes: by sections") << qsizetype(64000) << "Esci";
    // At one byte over 64000 the unquoted Esci comes back as sc.
    QTest::newRow("64001 bytes: line scan") << qsizetype(64001) << "sc";
}

void TestIniFile::sizeBoundary()
{
    QFETCH(qsizetype, fileSize);
    QFETCH(QString, expected);
    const QString path = m_dir->filePath("it.lng");
    writeFile(path, padded("[FormMenu]\r\nCommand1.Caption=Esci\r\n", fileSize));
    QCOMPARE(QFileInfo(path).size(), fileSize);
    QCOMPARE(ReadIni(path, "FormMenu", "Command1.Caption"), expected);
}

void TestIniFile::scansLargeFiles_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<OptionalText>("expected");
    QTest::newRow("first line wins, whatever its section")
        << QByteArray("[FormMenu]\r\n0003=\"menu\"\r\n[Strings]\r\n0003=\"testo\"\r\n") << "0003"
        << OptionalText("menu");
    // The scan skips the one character after the key without checking it is =, then drops the
    // first and last of what remains. For '00031="x"', that leaves '="x"', whose inside is '"x'.
    // The same rule turns ' = "Esci"' into ' "Esci'.
    QTest::newRow("key that only begins a longer one")
        << QByteArray("[Strings]\r\n00031=\"x\"\r\n0003=\"y\"\r\n") << "0003"
        << OptionalText("\"x");
    // Unlike the section reader, the scan compares keys with regard to case.
    QTest::newRow("other capitals do not match")
        << QByteArray("[Strings]\r\nCommand1.Caption=\"Esci\"\r\n") << "command1.caption"
        << OptionalText(QString());
    QTest::newRow("blanks are not trimmed")
        << QByteArray("[Strings]\r\nCommand1.Caption = \"Esci\"\r\n") << "Command1.Caption"
        << OptionalText(" \"Esci");
    QTest::newRow("two quotes: empty")
        << QByteArray("0001=\"\"\r\n") << "0001" << OptionalText(QString());
    // With fewer than two characters after the key there is nothing to strip, and the read fails
    // rather than giving "".
    QTest::newRow("one character: failure") << QByteArray("0001=x\r\n") << "0001" << OptionalText();
    QTest::newRow("nothing after =: failure")
        << QByteArray("0001=\r\n") << "0001" << OptionalText();
    QTest::newRow("key alone: failure") << QByteArray("0001\r\n") << "0001" << OptionalText();
    // A key on no line gives an empty value, not failure.
    QTest::newRow("no such line") << QByteArray("0001=\"a\"\r\n") << "0002"
                                  << OptionalText(QString());
}

void TestIniFile::scansLargeFiles()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, key);
    QFETCH(OptionalText, expected);
    const QString path = m_dir->filePath("it.lng");
    // 70000 bytes is above 64000, so every row goes through the line scan.
    writeFile(path, padded(lines, 70000));
    QCOMPARE(ReadIni(path, "Strings", key), expected);
}

void TestIniFile::missingFileFailsDistinctFromEmpty()
{
    // A missing file, a missing folder on the way and a folder itself all fail. An existing empty
    // file gives an empty value, so a caller can tell the two cases apart.
    QCOMPARE(ReadIni(m_dir->filePath("nessuno.lng"), "Strings", "0001"), OptionalText());
    QCOMPARE(ReadIni(m_dir->filePath("manca/nessuno.lng"), "Strings", "0001"), OptionalText());
    QCOMPARE(ReadIni(m_dir->path(), "Strings", "0001"), OptionalText());
    const QString empty = m_dir->filePath("vuoto.lng");
    writeFile(empty, QByteArray());
    QCOMPARE(ReadIni(empty, "Strings", "0001"), OptionalText(QString()));
}

// Translating a window asks its language file for three or four texts a control: a large file
// is read once for all of them, and again only once it has changed.
void TestIniFile::largeFileIsReadOnceWhileUnchanged()
{
    const qsizetype size = 1024 * 1024;
    const QString path = m_dir->filePath("English.lng");
    const QByteArray lines = "[FormMenu]\r\nFrame1.Caption=\"Choose the level\"\r\n"
                             "mnuLanguages.Caption=\"Language\"\r\n";
    writeFile(path, padded(lines, size));
    const QDateTime changed = QFileInfo(path).lastModified();
    // oddfiles::bytesRead counts the bytes read. 300 reads of a 1 MiB file must add up to one full
    // read plus under 64 KiB.
    const qint64 before = oddfiles::bytesRead();
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(ReadIni(path, "FormMenu", "Frame1.Caption"), QString("Choose the level"));
        QCOMPARE(ReadIni(path, "FormMenu", "mnuLanguages.Caption"), QString("Language"));
        QCOMPARE(ReadIni(path, "FormMenu", QString("Label%1.Caption").arg(i)), QString());
    }
    QVERIFY2(oddfiles::bytesRead() - before < size + 64 * 1024,
             qPrintable(QString("%1 bytes read").arg(oddfiles::bytesRead() - before)));

    // The same size, changed a second later: read again.
    writeFile(path, padded(QByteArray(lines).replace("Choose", "Select"), size));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Setting the time by hand makes the new file differ from the old only in time, whatever the
    // clock's resolution.
    QVERIFY(file.setFileTime(changed.addSecs(1), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(ReadIni(path, "FormMenu", "Frame1.Caption"), QString("Select the level"));
}

void TestIniFile::fileChangedBetweenReads_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("later");
    // 'later' 0 puts the old time back, leaving only the size, or the fact that WriteIni wrote the
    // file, to show the change. 'Francese' has as many letters as 'Italiano', so the same-size
    // rows keep the size too.
    QTest::newRow("rewritten at once, another size") << "file"
                                                     << "English" << 0;
    QTest::newRow("rewritten later, the same size") << "file"
                                                    << "Francese" << 1;
    QTest::newRow("WriteIni at once, the same size") << "WriteIni"
                                                     << "Francese" << 0;
}

// A read sees the file as it is now: the lines kept from the last read serve only while its
// size and time of change stay the same, and never after WriteIni.
void TestIniFile::fileChangedBetweenReads()
{
    QFETCH(QString, how);
    QFETCH(QString, next);
    QFETCH(int, later);
    const QString path = m_dir->filePath("LangSetting.ini");
    writeFile(path, "[Language]\r\nCurrentLanguage=Italiano\r\n");
    const QDateTime changed = QFileInfo(path).lastModified();
    QCOMPARE(ReadIni(path, "Language", "CurrentLanguage"), OptionalText("Italiano"));
    // With the size and time unchanged, WriteIni itself must drop the lines kept from the last
    // read.
    if (how == QLatin1String("WriteIni"))
        QVERIFY(WriteIni(path, "Language", "CurrentLanguage", next));
    else
        writeFile(path, "[Language]\r\nCurrentLanguage=" + next.toLatin1() + "\r\n");
    // Within the time a clock tells apart, or a second later.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(changed.addSecs(later), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(ReadIni(path, "Language", "CurrentLanguage"), OptionalText(next));
}

void TestIniFile::fileNameWithoutRegardToCase()
{
    writeFile(m_dir->filePath("LangSetting.INI"), "[Language]\r\nCurrentLanguage=Inglese\r\n");
    // The file written as 'LangSetting.INI' is found under 'langsetting.ini'.
    QCOMPARE(ReadIni(m_dir->filePath("langsetting.ini"), "Language", "CurrentLanguage"),
             QString("Inglese"));
}

void TestIniFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QByteArray binary;
    quint32 x = 12345;
    for (int i = 0; i < 50000; ++i) {
        // A fixed linear congruential sequence whose top byte of each state is kept, so the binary
        // rows are the same on every run.
        x = x * 1103515245u + 12345u;
        binary.append(char(x >> 24));
    }
    QTest::newRow("binary, small") << binary;
    QTest::newRow("binary, large") << binary + binary;
    QTest::newRow("only NULs") << QByteArray(70000, '\0');
    QTest::newRow("cut inside a section name") << QByteArray("[Strings]\r\n0001=a\r\n[Str");
    // 3 MiB without a single line end: under the 4 MiB bound but far above what the section reader
    // takes.
    QTest::newRow("one huge line") << QByteArray(3 * 1024 * 1024, '[');
}

void TestIniFile::damagedFiles()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir->filePath("it.lng");
    writeFile(path, content);
    const auto value = ReadIni(path, "Strings", "0002");
    // Only a file within kProfileLimit must still give a value, and one no longer than kMaxValue;
    // a larger damaged file may fail.
    if (content.size() <= ini::kProfileLimit)
        QVERIFY(value && value->size() <= ini::kMaxValue);
    // Writing into a damaged file keeps every line that was there and adds the key.
    QVERIFY(WriteIni(path, "Strings", "0002", "nuovo"));
    const QString after = textcodec::fromWindows1252(readFile(path));
    QStringList lines = textcodec::splitLines(after);
    QVERIFY(lines.removeOne("0002=nuovo"));
    // WriteIni may have added a [Strings] header at the end. With it and the new key taken away,
    // exactly the old lines must remain.
    if (lines.size() > 0 && lines.last() == "[Strings]")
        lines.removeLast();
    QCOMPARE(lines, textcodec::splitLines(textcodec::fromWindows1252(content)));
    // The new value is checked by reading it back only where the section reader runs, since the
    // scan would strip its first and last letter.
    if (after.size() <= ini::kProfileLimit)
        QCOMPARE(ReadIni(path, "Strings", "0002"), QString("nuovo"));
}

void TestIniFile::specialFileDoesNotHang()
{
    const QString fifo = m_dir->filePath("fifo.ini");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A fifo is neither read nor written, so neither call waits for something at the other end.
    QCOMPARE(ReadIni(fifo, "Language", "CurrentLanguage"), OptionalText());
    QVERIFY(!WriteIni(fifo, "Language", "CurrentLanguage", "x"));
}

void TestIniFile::oddFilesAreNeitherReadNorWritten_data()
{
    // oddfiles::addRows supplies the kind column and its own rows; 'past' adds a regular file one
    // byte over kMaxFileBytes.
    oddfiles::addRows();
    QTest::newRow("a byte past the bound") << "past";
}

// A language file past the bound, a device or a fifo is no language file: every text keeps
// its design value (no value at all, not ""), and only a few bytes are read.
void TestIniFile::oddFilesAreNeitherReadNorWritten()
{
    QFETCH(QString, kind);
    const QString path = m_dir->filePath("English.lng");
    const QByteArray lines = "[Strings]\r\n0001=\"Hello\"\r\n";
    // ';' padding makes the file kMaxFileBytes + 1 bytes long, with the key line at its head.
    if (kind == "past")
        writeFile(path, lines + QByteArray(ini::kMaxFileBytes + 1 - lines.size(), ';'));
    else
        QVERIFY(oddfiles::make(kind, path, lines));
    const qint64 size = QFileInfo(path).size();
    const qint64 before = oddfiles::bytesRead();
    QCOMPARE(ReadIni(path, "Strings", "0001"), OptionalText());
    QCOMPARE(ReadIni(path, "Strings", "0002"), OptionalText());
    QVERIFY(!WriteIni(path, "Strings", "0001", "Hi"));
    // Under 64 KiB is read across all three calls, so none of these files is read through.
    QVERIFY2(oddfiles::bytesRead() - before < 64 * 1024,
             qPrintable(QString("%1 bytes read").arg(oddfiles::bytesRead() - before)));
    // The refused write left the file at its old size.
    QCOMPARE(QFileInfo(path).size(), size);
}

void TestIniFile::languageFileUpToTheBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<OptionalText>("expected");
    // Exactly 4 MiB is accepted and read by the line scan, which gives Hello from the quoted
    // value.
    QTest::newRow("at the bound, 4 MiB") << qint64(4 * 1024 * 1024) << OptionalText("Hello");
    QTest::newRow("a byte past it") << qint64(4 * 1024 * 1024 + 1) << OptionalText();
}

// A language file of up to 4 MiB is read, one a byte larger is not.
void TestIniFile::languageFileUpToTheBound()
{
    QFETCH(qint64, size);
    QFETCH(OptionalText, expected);
    const QString path = m_dir->filePath("English.lng");
    const QByteArray lines = "[Strings]\r\n0001=\"Hello\"\r\n";
    writeFile(path, lines + QByteArray(size - lines.size(), ';'));
    QCOMPARE(QFileInfo(path).size(), size);
    QCOMPARE(ReadIni(path, "Strings", "0001"), expected);
}

void TestIniFile::writerKeepsOtherLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    // A comment holding 0x80 and 0x9F, a blank line, and blanks around a key elsewhere must all
    // come back byte for byte through the Windows-1252 rewrite.
    const QByteArray head = "; prova \x80\x9F\r\n\r\n[Language]\r\n";
    const QByteArray tail = "\r\n[Altro]\r\n  chiave = \"valore\" \r\n";
    // The replaced line keeps the key's capitals as they were found, but loses its blanks.
    QTest::newRow("existing key replaced")
        << head + "  currentlanguage = Francese \r\nAltro=1\r\n" + tail << "Language"
        << "CurrentLanguage" << head + "currentlanguage=Inglese\r\nAltro=1\r\n" + tail;
    // The new key goes after the section's last key line, before the blank line that comes ahead
    // of the next section.
    QTest::newRow("new key after the section's last line")
        << head + "Altro=1\r\n" + tail << "LANGUAGE"
        << "CurrentLanguage" << head + "Altro=1\r\nCurrentLanguage=Inglese\r\n" + tail;
    QTest::newRow("new section at the end")
        << QByteArray("[Altro]\r\nx=1\r\n") << "Language"
        << "CurrentLanguage"
        << QByteArray("[Altro]\r\nx=1\r\n[Language]\r\nCurrentLanguage=Inglese\r\n");
    // The last line gets its CR LF before the new key is added.
    QTest::newRow("last line without its end")
        << QByteArray("[Language]\r\nx=1") << "Language"
        << "CurrentLanguage" << QByteArray("[Language]\r\nx=1\r\nCurrentLanguage=Inglese\r\n");
    QTest::newRow("LF lines become CR LF")
        << QByteArray("[Language]\nCurrentLanguage=Francese\n[Altro]\n") << "Language"
        << "CurrentLanguage" << QByteArray("[Language]\r\nCurrentLanguage=Inglese\r\n[Altro]\r\n");
}

void TestIniFile::writerKeepsOtherLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    const QString path = m_dir->filePath("LangSetting.ini");
    writeFile(path, before);
    QVERIFY(WriteIni(path, section, key, "Inglese"));
    QCOMPARE(readFile(path), after);
    // Reading back shows the rewritten file still parses to the new value.
    QCOMPARE(ReadIni(path, section, key), QString("Inglese"));
}

void TestIniFile::writerCreatesFile()
{
    const QString path = m_dir->filePath("LangSetting.ini");
    QVERIFY(WriteIni(path, "Language", "CurrentLanguage", "Inglese"));
    QCOMPARE(readFile(path), QByteArray("[Language]\r\nCurrentLanguage=Inglese\r\n"));
    // The existing file is found without regard to case, not created a second time.
    QVERIFY(WriteIni(m_dir->filePath("LANGSETTING.INI"), "Language", "CurrentLanguage", "Tedesco"));
    // There is still only one file in the folder, and it keeps the capitals it was first written
    // with.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"LangSetting.ini"});
    QCOMPARE(readFile(path), QByteArray("[Language]\r\nCurrentLanguage=Tedesco\r\n"));
}

void TestIniFile::writerRoundTripsWindows1252()
{
    const QString path = m_dir->filePath("it.lng");
    // €, Œ and the curved quotes are held in the 0x80 to 0x9F range, so they go out as single
    // bytes and come back equal.
    const QString text = QString::fromUtf16(u"Perché “sì” € Œ");
    QVERIFY(WriteIni(path, "Strings", "0001", text));
    QCOMPARE(readFile(path), QByteArray("[Strings]\r\n0001=Perch\xE9 \x93s\xEC\x94 \x80 \x8C\r\n"));
    QCOMPARE(ReadIni(path, "Strings", "0001"), text);
}

void TestIniFile::writerRefuses_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Written as given, each row would add a line, a section or a broken key, so WriteIni must
    // refuse before touching the file.
    QTest::newRow("line break in the value") << "Language"
                                             << "CurrentLanguage"
                                             << "x\r\n[Strings]\r\n0001=y";
    QTest::newRow("NUL in the value") << "Language"
                                      << "CurrentLanguage" << QString(QChar(0));
    QTest::newRow("bracket in the section") << "Lang]uage"
                                            << "CurrentLanguage"
                                            << "x";
    QTest::newRow("= in the key") << "Language"
                                  << "Current=Language"
                                  << "x";
    QTest::newRow("key that reads as a section") << "Language"
                                                 << "[Strings]"
                                                 << "x";
    // A key made only of blanks counts as empty.
    QTest::newRow("empty key") << "Language"
                               << " "
                               << "x";
}

void TestIniFile::writerRefuses()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString path = m_dir->filePath("LangSetting.ini");
    const QByteArray before = "[Language]\r\nCurrentLanguage=Francese\r\n";
    writeFile(path, before);
    QVERIFY(!WriteIni(path, section, key, value));
    QCOMPARE(readFile(path), before);
    // A missing folder on the way is not created.
    QVERIFY(
        !WriteIni(m_dir->filePath("manca/LangSetting.ini"), "Language", "CurrentLanguage", "x"));
}

void TestIniFile::writerLeavesHugeFileAlone()
{
    const QString path = m_dir->filePath("enorme.lng");
    // 10 bytes past the bound: neither read, nor changed by the write.
    const QByteArray huge = QByteArray(ini::kMaxFileBytes + 10, 'x');
    writeFile(path, huge);
    QCOMPARE(ReadIni(path, "Strings", "0001"), OptionalText());
    QVERIFY(!WriteIni(path, "Strings", "0001", "y"));
    QCOMPARE(QFileInfo(path).size(), huge.size());
}

void TestIniFile::writerOnAFullDiskKeepsTheOldFile()
{
    // fill() uses up the small file system, so the rewrite runs out of space. The old file must
    // stay whole and still read as before.
    SmallFileSystem disk;
    QVERIFY2(!disk.path().isEmpty(), "no small file system could be mounted");
    const QString path = disk.path() + "/LangSetting.ini";
    const QByteArray before = "[Language]\r\nCurrentLanguage=Italiano\r\n";
    writeFile(path, before);
    QVERIFY(disk.fill());
    QVERIFY(!WriteIni(path, "Language", "CurrentLanguage", "English"));
    QCOMPARE(readFile(path), before);
    QCOMPARE(ReadIni(path, "Language", "CurrentLanguage"), OptionalText("Italiano"));
}

void TestIniFile::writerRefusesALink()
{
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("altro.ini");
    const QByteArray before = "[Language]\r\nCurrentLanguage=Italiano\r\n";
    writeFile(target, before);
    const QString path = m_dir->filePath("LangSetting.ini");
    // QFile::link makes LangSetting.ini a symbolic link to a file in another folder. WriteIni
    // refuses it, and the target keeps its bytes.
    QVERIFY(QFile::link(target, path));
    QVERIFY(!WriteIni(path, "Language", "CurrentLanguage", "English"));
    QCOMPARE(readFile(target), before);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
