/*
 * Tests the Windows-1252 text layer: conversion between bytes and characters in both directions,
 * line splitting, bounded reads and whole-file saves. Reads go through readStart; readWhole and
 * readLines ask it for one byte past their bound so they can tell a file that was cut from one
 * that just fits. writeLines writes a randomly named copy beside the target, syncs it to disk and
 * renames it over the target. Several cases use POSIX calls (fork, setrlimit, mkfifo, umask, stat)
 * to build the odd files and failures that these paths must survive.
 */
#include "oddfiles.h"
#include "smallfilesystem.h"
#include "textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <utility>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Each slot is one test case; a slot with a _data twin runs once for each row that twin adds.
class TestTextCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyByteRoundTrips();
    void knownCharacters();
    void bytes80To9F_data();
    void bytes80To9F();
    void unknownCharacterBecomesQuestionMark();
    void splitsEveryLineEnd_data();
    void splitsEveryLineEnd();
    void writesCrLfAndReadsBack();
    void missingFileGivesNothing();
    void readsOnlyTheStartOfARegularFile_data();
    void readsOnlyTheStartOfARegularFile();
    void linesCutByTheBoundAreLeftOut_data();
    void linesCutByTheBoundAreLeftOut();
    void fullDiskLeavesTheOldFileWhole_data();
    void fullDiskLeavesTheOldFileWhole();
    void writesOnlyPlainFiles_data();
    void writesOnlyPlainFiles();
    void wholeFileUpToTheBound_data();
    void wholeFileUpToTheBound();
    void smallFileTakesOnlyItsOwnBytes();
    void removesCopiesLeftByEarlierSaves_data();
    void removesCopiesLeftByEarlierSaves();
    void removesTheCopyOfASaveKilledMidway();
    void newFileTakesTheUsualPermissions();
};

void TestTextCodec::everyByteRoundTrips()
{
    // All 256 byte values in order. They come back only because each byte decodes to a distinct
    // character, including the five undefined ones kept as C1 controls.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    QCOMPARE(textcodec::toWindows1252(textcodec::fromWindows1252(all)), all);
}

void TestTextCodec::knownCharacters()
{
    // Bytes from 0xA0 to 0xFF map to the code point of the same value, while 0x80 to 0x9F go
    // through the table; this line mixes both kinds.
    QCOMPARE(textcodec::fromWindows1252("men\xF9 \x80"), QString::fromUtf16(u"menù €"));
    QCOMPARE(textcodec::toWindows1252(QString::fromUtf16(u"perché … “sì”")),
             QByteArray("perch\xE9 \x85 \x93s\xEC\x94"));
    QCOMPARE(textcodec::fromWindows1252("c\x92\xE8 l\x91"), QString::fromUtf16(u"c’è l‘"));
}

// One row per byte from 0x80 to 0x9F, named by the byte and its code point, so a failure names the
// exact table entry.
void TestTextCodec::bytes80To9F_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("codePoint");
    // The Windows-1252 table; the five bytes it leaves out stand for the C1 control of their
    // own value.
    const std::pair<int, int> table[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E},
        {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030},
        {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
        {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC},
        {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153}, {0x9D, 0x009D},
        {0x9E, 0x017E}, {0x9F, 0x0178}};
    for (const auto &[byte, codePoint] : table)
        QTest::addRow("0x%X U+%04X", byte, codePoint) << byte << codePoint;
}

void TestTextCodec::bytes80To9F()
{
    QFETCH(int, byte);
    QFETCH(int, codePoint);
    const QByteArray b(1, char(byte));
    // char16_t is enough because every code point in the table is below 0x10000.
    const QString c{QChar(char16_t(codePoint))};
    // Checked in both directions. encodeChar finds a character by a linear search of the table, so
    // a code point listed twice would always encode to the first byte.
    QCOMPARE(textcodec::fromWindows1252(b), c);
    QCOMPARE(textcodec::toWindows1252(c), b);
}

void TestTextCodec::unknownCharacterBecomesQuestionMark()
{
    // One byte is written per UTF-16 unit, so an unmapped character becomes a single '?' and the
    // bytes around it keep their places.
    QCOMPARE(textcodec::toWindows1252(QString::fromUtf16(u"a\u4E2Db")), QByteArray("a?b"));
}

// CR LF counts as one line end, and a lone CR or LF each ends a line. A final line end adds no
// empty line, but two line ends in a row give an empty line between them.
void TestTextCodec::splitsEveryLineEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("lf") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("cr") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("blank lines kept") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    // For empty text the splitting loop never runs and start (0) is not below the size, so no line
    // is added.
    QTest::newRow("empty") << "" << QStringList{};
}

void TestTextCodec::splitsEveryLineEnd()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(textcodec::splitLines(text), lines);
}

void TestTextCodec::writesCrLfAndReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    // Every line is followed by CR LF, the empty last one too. Blanks inside a line are kept.
    QVERIFY(textcodec::writeLines(path, {"così", " 3 ", ""}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("cos\xEC\r\n 3 \r\n\r\n"));
    // The trailing CR LF after the empty line adds no further line, so reading gives back exactly
    // the list that was written.
    QCOMPARE(*textcodec::readLines(path), (QStringList{"così", " 3 ", ""}));
}

void TestTextCodec::missingFileGivesNothing()
{
    // Reading fails at openRegular's isFile check. Writing fails because the copy can't be created
    // in a missing folder on any of its ten tries.
    QVERIFY(!textcodec::readLines("/nonexistent/x.txt").has_value());
    QVERIFY(!textcodec::writeLines("/nonexistent/x.txt", {"a"}));
}

void TestTextCodec::readsOnlyTheStartOfARegularFile_data()
{
    // The rows and their "kind" column come from oddfiles.
    oddfiles::addRows();
}

// What is read is bounded, whatever stands there: the memory a reader takes stays small, and
// a fifo or a device never blocks it or feeds it for ever.
void TestTextCodec::readsOnlyTheStartOfARegularFile()
{
    QFETCH(QString, kind);
    // Only the plain file is read.
    const bool read = kind == "huge";
    QTemporaryDir dir;
    const QString path = dir.filePath("vascorel2.INI");
    QVERIFY(oddfiles::make(kind, path, "16777215\r\n 5 \r\n 1 \r\nfalso\r\n"));
    // openRegular checks the kind both before and after opening, so anything but a regular file
    // gives nullopt instead of a read.
    const std::optional<QByteArray> start = textcodec::readStart(path, textcodec::kSettingsBytes);
    QCOMPARE(start.has_value(), read);
    const std::optional<QStringList> lines = textcodec::readLines(path);
    QCOMPARE(lines.has_value(), read);
    if (read) {
        // The hole reads as zero bytes; the lines at the end are beyond the bound.
        QCOMPARE(*start, QByteArray(textcodec::kSettingsBytes, '\0'));
        // The zeros form one line with no line end, which the bound cuts, so readLines drops it
        // and nothing is left.
        QCOMPARE(*lines, QStringList{});
    }
}

void TestTextCodec::linesCutByTheBoundAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // The bound is 8 bytes.
    QTest::newRow("within the bound") << QByteArray("ab\r\ncd\r\n") << QStringList{"ab", "cd"};
    // 9 bytes read means the file was cut. The first 8 are "ab\r\ncdef", which ends in neither CR
    // nor LF, so "cdef" is dropped.
    QTest::newRow("a line cut") << QByteArray("ab\r\ncdefgh\r\n") << QStringList{"ab"};
    QTest::newRow("cut right after a line end")
        << QByteArray("abcdef\r\ngh") << QStringList{"abcdef"};
    // The first 8 bytes end with CR, which already ends the line. The LF past the bound is never
    // seen.
    QTest::newRow("cut between CR and LF") << QByteArray("abcdefg\r\nh") << QStringList{"abcdefg"};
    // The only line is cut, so the list is empty rather than holding 8 x's.
    QTest::newRow("one long line") << QByteArray(100, 'x') << QStringList{};
}

void TestTextCodec::linesCutByTheBoundAreLeftOut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QCOMPARE(textcodec::readLines(path, 8), lines);
}

namespace {

// A failed open gives a marker text, so it can never compare equal to an expected content, not
// even an empty one.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Returns the intended bytes even when the open or write fails, so a caller's expected value never
// depends on whether the write worked.
QByteArray writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return bytes;
}

} // namespace

void TestTextCodec::fullDiskLeavesTheOldFileWhole_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<int>("lines");
    // Even with no byte free, writeLines fails at its write, flush or fsync. The copy is then
    // closed and removed by name.
    QTest::newRow("no byte free") << qint64(0) << 16;
    // Room for part of the new text: the write starts and fails half-way.
    QTest::newRow("one block free, a longer text") << qint64(4096) << 2000;
}

void TestTextCodec::fullDiskLeavesTheOldFileWhole()
{
    QFETCH(qint64, freeBytes);
    QFETCH(int, lines);
    SmallFileSystem disk;
    QVERIFY2(!disk.path().isEmpty(), "no small file system could be mounted");
    const QString path = disk.path() + "/_predefinito.ini";
    // 8 × 12 bytes = 96 bytes, written before the disk is filled, so the old file is complete.
    const QByteArray old = writeFile(path, QByteArray(" 3 \r\nFalse\r\n").repeated(8));
    QVERIFY(disk.fill(freeBytes));

    QStringList text;
    for (int i = 0; i < lines; ++i)
        text.append(QStringLiteral(" %1 ").arg(i));
    // The save fails before its rename, so the path still names the old file.
    QVERIFY(!textcodec::writeLines(path, text));
    QCOMPARE(contents(path), old);
    // No half-written temporary file is left behind.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({".riempitivo", "_predefinito.ini"}));
}

void TestTextCodec::writesOnlyPlainFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a file in another folder") << "outside";
    QTest::newRow("link to a file beside it") << "beside";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("a fifo") << "fifo";
}

void TestTextCodec::writesOnlyPlainFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir folder, elsewhere;
    // "outside" puts the link's target in another folder; every other kind puts it beside the
    // link.
    const QString target = (kind == "outside" ? elsewhere : folder).filePath("vero.ini");
    const QByteArray old = writeFile(target, "vecchio\r\n");
    const QString path = folder.filePath("LangSetting.ini");
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(kind == "dangling" ? elsewhere.filePath("nessuno.ini") : target, path));

    // writeLines refuses a link, or an existing entry that is not a plain file, before it creates
    // or removes anything.
    QVERIFY(!textcodec::writeLines(path, {"[Language]", "CurrentLanguage=English"}));
    QCOMPARE(contents(target), old);
    // Writing through the dangling link would have created this file.
    QVERIFY(!QFile::exists(elsewhere.filePath("nessuno.ini")));
    // The link is still a link, not replaced by a renamed copy, and the fifo is still a fifo.
    QCOMPARE(QFileInfo(path).isSymLink(), kind != "fifo");
}

void TestTextCodec::wholeFileUpToTheBound_data()
{
    QTest::addColumn<QString>("path");
    // The bound passed is the file's length minus this value, so 0 means the bound equals the
    // length.
    QTest::addColumn<int>("pastTheBound"); // how far the file's length is past the bound
    QTest::addColumn<bool>("read");
    QTest::newRow("at the bound") << QString() << 0 << true;
    // The file is one byte longer than the bound, so readWhole's size check rejects it before
    // reading.
    QTest::newRow("one byte past") << QString() << 1 << false;
    // Its size says 0 before it is read: a file that grew between the look and the read.
    QTest::newRow("grown to the bound") << "/proc/self/cmdline" << 0 << true;
    // A file of N bytes gets a bound of N - 1. The size check sees 0 and passes; readStart then
    // asks for N bytes, gets N, and N > N - 1 rejects it.
    QTest::newRow("grown one byte past") << "/proc/self/cmdline" << 1 << false;
}

void TestTextCodec::wholeFileUpToTheBound()
{
    QFETCH(QString, path);
    QFETCH(int, pastTheBound);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QByteArray bytes;
    if (path.isEmpty()) {
        path = dir.filePath("t.lng");
        bytes = writeFile(path, "[Strings]\r\n0001=\"Ciao\"\r\n");
    } else {
        // Expected content: each argument of this process, followed by a NUL byte.
        for (const QString &argument : QCoreApplication::arguments())
            bytes += argument.toLocal8Bit() + '\0';
        // The reported size is 0, so only the check after the read can catch the length.
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    }
    const std::optional<QByteArray> whole = textcodec::readWhole(path, bytes.size() - pastTheBound);
    QCOMPARE(whole.has_value(), read);
    if (read)
        QCOMPARE(*whole, bytes);
}

// Six bytes read under a bound of 64 MiB hold a buffer of a few bytes, not of the bound.
void TestTextCodec::smallFileTakesOnlyItsOwnBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    writeFile(path, "12\r\n3\r\n");
    const std::optional<QByteArray> whole = textcodec::readWhole(path, 64 * 1024 * 1024);
    QVERIFY(whole);
    QCOMPARE(*whole, QByteArray("12\r\n3\r\n"));
    // readStart reserves the smaller of the file's size and the bound, so the buffer stays close
    // to the file's few bytes.
    QCOMPARE_LT(whole->capacity(), 1024);
    // Read without readWhole's extra byte, the start is held to the same small size.
    const std::optional<QByteArray> start = textcodec::readStart(path, 64 * 1024 * 1024);
    QVERIFY(start);
    QCOMPARE_LT(start->capacity(), 1024);
}

namespace {

// The name of the copy a save of `fileName` writes, with `letters` where its six letters go.
QString copyName(const QString &fileName, const QString &letters = "svZTkq")
{
    // Mirrors the name a save uses: the file's name, a dot, six ASCII letters and the mark.
    return fileName + "." + letters + ".tralvi-copia";
}

} // namespace

// A leftover must match the file's name exactly in case, then a dot, exactly six ASCII letters and
// the mark. It must also be a plain file, not a link, owned by the effective user. Every row but
// the first breaks one of these rules.
void TestTextCodec::removesCopiesLeftByEarlierSaves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    QTest::newRow("a copy left by a save") << copyName("_predefinito.INI") << "file" << true;
    QTest::newRow("a user's copy, .backup") << "_predefinito.INI.backup"
                                            << "file" << false;
    QTest::newRow("a user's copy, .BACKUP") << "_predefinito.INI.BACKUP"
                                            << "file" << false;
    QTest::newRow("a user's copy, .Vecchi") << "_predefinito.INI.Vecchi"
                                            << "file" << false;
    QTest::newRow("a user's copy in other capitals") << "_PREDEFINITO.ini.backup"
                                                     << "file" << false;
    // Six letters but no mark.
    QTest::newRow("six letters, as an older save named its copy") << "_predefinito.INI.svZTkq"
                                                                  << "file" << false;
    // The prefix comparison is case-sensitive.
    QTest::newRow("a copy's name in other capitals")
        << copyName("_PREDEFINITO.ini") << "file" << false;
    QTest::newRow("a digit among the letters")
        << copyName("_predefinito.INI", "svZTk1") << "file" << false;
    // Seven letters make the name one character too long for the length check.
    QTest::newRow("seven letters") << copyName("_predefinito.INI", "svZTkqa") << "file" << false;
    QTest::newRow("another file's copy") << copyName("mario.INI") << "file" << false;
    // Same length as a copy's name, but it doesn't end with the mark.
    QTest::newRow("a teacher's file of a copy's length") << "_predefinito.INI.Backup.dicembre2024"
                                                         << "file" << false;
    // isLeftoverOf rejects a link before anything else is looked at.
    QTest::newRow("a link with a copy's name") << copyName("_predefinito.INI") << "link" << false;
    // A folder is not a file, and the listing with QDir::Files leaves it out anyway.
    QTest::newRow("a folder with a copy's name")
        << copyName("_predefinito.INI") << "folder" << false;
}

void TestTextCodec::removesCopiesLeftByEarlierSaves()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir folder, elsewhere;
    const QString path = folder.filePath("_predefinito.INI");
    writeFile(path, "vecchio\r\n");
    const QString other = folder.filePath(name);
    const QString target = elsewhere.filePath("vero.ini");
    writeFile(target, "altrove\r\n");
    if (kind == "file")
        writeFile(other, " 3 \r\n");
    else if (kind == "link")
        QVERIFY(QFile::link(target, other));
    else
        QVERIFY(QDir(folder.path()).mkdir(name));

    // The save removes leftovers before it writes its own copy.
    QVERIFY(textcodec::writeLines(path, {"nuovo"}));
    QCOMPARE(contents(path), QByteArray("nuovo\r\n"));
    QCOMPARE(QFileInfo::exists(other), !removed);
    if (!removed && kind == "file")
        QCOMPARE(contents(other), QByteArray(" 3 \r\n"));
    // The file outside the folder keeps its content whatever was removed.
    QCOMPARE(contents(target), QByteArray("altrove\r\n"));
}

// A save killed while it writes its copy (here by the limit on a file's size) leaves the copy:
// the next save removes it, and nothing else.
void TestTextCodec::removesTheCopyOfASaveKilledMidway()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("vascorel2.INI");
    writeFile(path, "vecchio\r\n");
    const QStringList backups{"vascorel2.INI.backup", "vascorel2.INI.Vecchi"};
    for (const QString &backup : backups)
        writeFile(folder.filePath(backup), "copia del maestro\r\n");

    // The child sets a file size limit of 1024 bytes and saves 1000 × 5 = 5000 bytes. Passing the
    // limit raises SIGXFSZ, whose default action ends the process. _exit is reached only if the
    // limit was never hit, and it skips the parent's exit handlers.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Both the soft and the hard limit are 1024 bytes.
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        textcodec::writeLines(path, QStringList(1000, " 3 "));
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGXFSZ);
    const QStringList left =
        QDir(folder.path()).entryList({"vascorel2.INI.*.tralvi-copia"}, QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    // The copy stopped at exactly the limit, and the rename never ran.
    QCOMPARE(QFileInfo(folder.filePath(left.first())).size(), 1024);
    QCOMPARE(contents(path), QByteArray("vecchio\r\n"));

    // Before it writes, this save removes the killed save's copy. The two other copies don't match
    // the name pattern, so they stay.
    QVERIFY(textcodec::writeLines(path, {"nuovo"}));
    QCOMPARE(contents(path), QByteArray("nuovo\r\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"vascorel2.INI", "vascorel2.INI.backup", "vascorel2.INI.Vecchi"}));
}

// A file made by a save is as any other new file of the user's, not private to the program; a
// file that was there keeps its permissions.
void TestTextCodec::newFileTakesTheUsualPermissions()
{
    QTemporaryDir folder;
    // A fixed umask makes the new file's mode predictable; the old mask is restored before the
    // checks.
    const mode_t mask = ::umask(022);
    const QString made = folder.filePath("nuovo.ini");
    QVERIFY(textcodec::writeLines(made, {"a"}));
    const QString kept = folder.filePath("vecchio.ini");
    writeFile(kept, "b\r\n");
    // The existing file is set to owner-only permissions, which the save copies onto its new file
    // before the rename.
    QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(textcodec::writeLines(kept, {"c"}));
    ::umask(mask);
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(made).constData(), &info), 0);
    // The new file gets the default creation mode minus umask 022, giving 0644.
    QCOMPARE(info.st_mode & 0777, mode_t(0644));
    QCOMPARE(::stat(QFile::encodeName(kept).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0600));
}

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
