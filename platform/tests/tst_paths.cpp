/*
 * Checks the path helpers: join, case-insensitive resolution of a name and of each step of a
 * relative path against what exists on disk, listing by pattern, the file-name check and the
 * settings root. Resolution returns the spelling found on disk, and keeps the given spelling where
 * nothing matches, so a path to a file still to be made stays usable. Each disk test works in its
 * own QTemporaryDir, which is made empty and removed with the object.
 */
#include "paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPaths : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void join_data();
    void join();
    void resolvesWithoutRegardToCase();
    void resolvesEachStepOfAPath();
    void listsMatchingNamesInOrder();
    void safeFileNames_data();
    void safeFileNames();
    void settingsRootFromEnvironment();
};

void TestPaths::join_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/a/b"
                           << "c.ini"
                           << "/a/b/c.ini";
    // The folder already ends in a separator, so join adds none and no double slash appears.
    QTest::newRow("root already ends in a separator") << "/"
                                                      << "c.ini"
                                                      << "/c.ini";
    QTest::newRow("trailing separator") << "/a/"
                                        << "c"
                                        << "/a/c";
}

void TestPaths::join()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(paths::join(folder, name), expected);
}

static void touch(const QString &path)
{
    QFile f(path);
    // The file is left empty; only its name matters to the tests.
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void TestPaths::resolvesWithoutRegardToCase()
{
    QTemporaryDir dir;
    touch(dir.filePath("_predefinito.ini"));
    // The name comes back spelled as it is on disk, whatever the case asked for.
    QCOMPARE(paths::resolve(dir.path(), "_predefinito.INI"), dir.filePath("_predefinito.ini"));
    QCOMPARE(paths::resolve(dir.path(), "_PREDEFINITO.ini"), dir.filePath("_predefinito.ini"));
    // A name with no match on disk comes back joined as given.
    QCOMPARE(paths::resolve(dir.path(), "nuovo.ini"), dir.filePath("nuovo.ini"));
}

void TestPaths::resolvesEachStepOfAPath()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("Suoni/Voci"));
    touch(dir.filePath("Suoni/Voci/SI.wav"));
    QCOMPARE(paths::resolvePath(dir.path(), "suoni/voci/si.WAV"),
             dir.filePath("Suoni/Voci/SI.wav"));
    // A missing step keeps the name given, for a file still to be made.
    QCOMPARE(paths::resolvePath(dir.path(), "SUONI/nuova/x.wav"),
             dir.filePath("Suoni/nuova/x.wav"));
    // An empty relative path resolves to the folder itself.
    QCOMPARE(paths::resolvePath(dir.path(), ""), dir.path());
}

void TestPaths::listsMatchingNamesInOrder()
{
    QTemporaryDir dir;
    for (const char *n : {"b.lng", "A.LNG", "c.txt", "a2.lng"})
        touch(dir.filePath(n));
    QVERIFY(QDir(dir.path()).mkdir("folder.lng"));
    // The pattern matches without regard to case (A.LNG) and skips c.txt. By default it also
    // leaves out the folder folder.lng.
    QCOMPARE(paths::list(dir.path(), "*.lng"), (QStringList{"A.LNG", "a2.lng", "b.lng"}));
    // Adding QDir::Dirs brings in the folder whose name matches.
    QCOMPARE(paths::list(dir.path(), "*.lng", QDir::Files | QDir::Dirs),
             (QStringList{"A.LNG", "a2.lng", "b.lng", "folder.lng"}));
}

void TestPaths::safeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "Classe1" << true;
    QTest::newRow("accented with blank") << "Laura è" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot dot") << ".." << false;
    // Any leading dot is refused, not only "." and "..".
    QTest::newRow("leading dot") << ".nascosto" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "..\\x" << false;
    QTest::newRow("control") << "a\tb" << false;
}

void TestPaths::safeFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(paths::isSafeFileName(name), safe);
}

void TestPaths::settingsRootFromEnvironment()
{
    qputenv("TRALVI_SETTINGS_ROOT", "/tmp/xyz");
    QCOMPARE(paths::settingsRoot(), QString("/tmp/xyz"));
    // The variable is removed before the second check, so settingsRoot falls back to its default,
    // a path ending in that folder name.
    qunsetenv("TRALVI_SETTINGS_ROOT");
    QVERIFY(paths::settingsRoot().endsWith("ImpostazioniProgrammiTralvi"));
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
