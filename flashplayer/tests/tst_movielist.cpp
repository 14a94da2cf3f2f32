/*
 * Tests the movie-list helpers against a real tree of files built once in a temporary folder:
 * listing a folder under a mask while keeping to a root, deciding whether a path lies strictly
 * inside that root, and splitting a path into file name and extension. initTestCase builds the
 * tree before any data-driven slot runs, and every slot resolves its relative paths against that
 * same folder through at(). The listing check joins each name with a trailing slash for folders,
 * so both the order and the folder flag take part in the comparison.
 */
#include "flashplayer/core/movielist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace cercavox9x;

using movielist::Entry;

// QTest can only use QList<Entry> as a data column and with QFETCH once it is registered as a
// metatype.
Q_DECLARE_METATYPE(QList<Entry>)

namespace {

// Creates an empty file, or truncates one that exists; any failure ends the whole run, since every
// later row depends on the fixture being complete.
void touch(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
}

// The fixture: a movie root "swf" with folders, a folder named like a movie, movies in mixed
// case, a dot-file, a text file, a sub-subfolder, a pipe and links that stay inside it or lead
// out of it; beside it the sibling folder "swf2", whose name begins like the root's.
void makeTree(const QString &top)
{
    // mkpath also creates the missing parents, so "swf" and "Animali" exist before the files below
    // are touched.
    QDir dir(top);
    for (const char *folder :
         {"swf/zoo", "swf/Animali/mare", "swf/x.swf", "swf/.nascosta", "swf2/dentro"})
        dir.mkpath(QLatin1String(folder));
    // Names are relative to "swf"; "Animali/..." entries depend on the folders made just above.
    for (const char *file : {"uno.swf", "B.SWF", "notes.txt", ".hidden", "leggimi", "a.b.swf",
                             "Animali/gatto.swf", "Animali/Cane.SWF", "Animali/note.txt"})
        touch(dir.filePath(QStringLiteral("swf/") + QLatin1String(file)));
    touch(dir.filePath(QStringLiteral("swf2/altro.swf")));
    const struct
    {
        const char *link;
        const char *target;
    } links[] = {
        {"alias", "Animali"},                // a folder inside the root
        {"dentro.swf", "Animali/gatto.swf"}, // a movie inside the root
        {"etc", "/etc"},                     // a folder far outside
        {"gemello", "../swf2"},              // the sibling folder
        {"fuori.swf", "../swf2/altro.swf"},  // a movie in the sibling folder
        {"zero.swf", "/dev/zero"},           // a device
        {"rotto.swf", "nessuno.swf"},        // dangling
        {"radice", "."},                     // the root itself
    };
    // Relative link targets resolve from the link's own folder: "../swf2" from swf/gemello reaches
    // the sibling, and "." from swf/radice is the root itself.
    for (const auto &l : links) {
        if (symlink(l.target,
                    qPrintable(dir.filePath(QStringLiteral("swf/") + QLatin1String(l.link)))) != 0)
            qFatal("cannot link %s", l.link);
    }
    // A named pipe ending in ".swf", which the listing rows below expect to leave out.
    if (mkfifo(qPrintable(dir.filePath(QStringLiteral("swf/tubo.swf"))), 0600) != 0)
        qFatal("cannot make a pipe");
}

} // namespace

class TestMovieList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before all the slots, so every row shares one tree.
    void initTestCase() { makeTree(m_tree.path()); }
    void listFolder_data();
    void listFolder();
    void isInside_data();
    void isInside();
    void pathParts_data();
    void pathParts();

private:
    // QDir::filePath returns an absolute argument unchanged and joins a relative one to the
    // temporary folder.
    QString at(const QString &relative) const { return QDir(m_tree.path()).filePath(relative); }

    // Created with the object and removed with it, along with the links and the pipe inside it.
    QTemporaryDir m_tree;
};

void TestMovieList::listFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QList<Entry>>("expected");

    // Folders come first and each group is sorted without regard to case; links leading out of the
    // root, broken links, the device, the pipe and dot-files are absent, while the links "alias"
    // and "dentro.swf", which stay inside, are listed.
    QTest::newRow("root, everything inside it, each once")
        << "swf"
        << "*.*" << QList<Entry>{{"alias", true},       {"Animali", true},  {"x.swf", true},
                                 {"zoo", true},         {"a.b.swf", false}, {"B.SWF", false},
                                 {"dentro.swf", false}, {"leggimi", false}, {"notes.txt", false},
                                 {"uno.swf", false}};
    // The mask applies to folders as well and ignores case: "x.swf" and "B.SWF" match, while
    // "zoo", "Animali" and "alias" do not.
    QTest::newRow("root, movies only") << "swf"
                                       << "*.swf"
                                       << QList<Entry>{{"x.swf", true},
                                                       {"a.b.swf", false},
                                                       {"B.SWF", false},
                                                       {"dentro.swf", false},
                                                       {"uno.swf", false}};
    QTest::newRow("subfolder, everything")
        << "swf/Animali"
        << "*.*"
        << QList<Entry>{
               {"mare", true}, {"Cane.SWF", false}, {"gatto.swf", false}, {"note.txt", false}};
    QTest::newRow("subfolder, movies only: its subfolder hides")
        << "swf/Animali"
        << "*.swf" << QList<Entry>{{"Cane.SWF", false}, {"gatto.swf", false}};
    // "swf2" holds a movie, but it lies outside the root "swf".
    QTest::newRow("a folder outside the root shows nothing") << "swf2"
                                                             << "*.*" << QList<Entry>{};
    QTest::newRow("missing folder") << "swf/nessuna"
                                    << "*.*" << QList<Entry>{};
}

void TestMovieList::listFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, mask);
    QFETCH(QList<Entry>, expected);
    // The root is always "swf", whichever folder is listed.
    const QList<Entry> got = movielist::listFolder(at(folder), mask, at("swf"));
    QStringList gotNames, expectedNames;
    for (const Entry &e : got)
        gotNames.append(e.name + (e.isFolder ? "/" : ""));
    for (const Entry &e : expected)
        expectedNames.append(e.name + (e.isFolder ? "/" : ""));
    QCOMPARE(gotNames, expectedNames);
}

void TestMovieList::isInside_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");

    QTest::newRow("movie") << "swf/uno.swf" << true;
    QTest::newRow("subfolder") << "swf/Animali" << true;
    QTest::newRow("movie in a subfolder") << "swf/Animali/gatto.swf" << true;
    QTest::newRow("link to a movie inside") << "swf/dentro.swf" << true;
    // Only paths below the root count, not the root itself.
    QTest::newRow("the root itself") << "swf" << false;
    QTest::newRow("link to the root itself") << "swf/radice" << false;
    // "swf2" begins with the characters "swf", so a bare string-prefix test would wrongly accept
    // it.
    QTest::newRow("sibling folder") << "swf2" << false;
    QTest::newRow("movie in the sibling folder") << "swf2/altro.swf" << false;
    // The path starts with "swf/" as written, but resolves to the sibling folder.
    QTest::newRow("climbing into the sibling folder") << "swf/../swf2/altro.swf" << false;
    QTest::newRow("link to the sibling folder") << "swf/gemello" << false;
    QTest::newRow("link far outside") << "swf/etc" << false;
    QTest::newRow("link to a device") << "swf/zero.swf" << false;
    QTest::newRow("dangling link") << "swf/rotto.swf" << false;
    QTest::newRow("missing") << "swf/nessuno.swf" << false;
    QTest::newRow("nothing") << "" << false;
}

void TestMovieList::isInside()
{
    QFETCH(QString, path);
    QFETCH(bool, inside);
    // An empty row passes a null string rather than at(""), which would be the temporary folder
    // itself.
    QCOMPARE(movielist::isInside(path.isEmpty() ? QString() : at(path), at("swf")), inside);
}

void TestMovieList::pathParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");

    QTest::newRow("movie") << "/p/swf/uno.swf"
                           << "uno.swf"
                           << ".swf";
    QTest::newRow("capitals") << "/p/swf/B.SWF"
                              << "B.SWF"
                              << ".SWF";
    QTest::newRow("more dots") << "/p/swf/a.b.swf"
                               << "a.b.swf"
                               << ".swf";
    // A name made only of a dot and letters counts wholly as its extension.
    QTest::newRow("only the extension") << "/p/swf/.swf"
                                        << ".swf"
                                        << ".swf";
    QTest::newRow("colon is a name character") << "/p/swf/c:d.swf"
                                               << "c:d.swf"
                                               << ".swf";
    // A dot in a folder name gives no extension to the file below it.
    QTest::newRow("dot in a folder only") << "/p/s.d/leggimi"
                                          << "leggimi"
                                          << "";
    QTest::newRow("nothing selected") << ""
                                      << ""
                                      << "";
}

void TestMovieList::pathParts()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QCOMPARE(movielist::fileNameOf(path), name);
    QCOMPARE(movielist::extensionOf(path), extension);
}

// Runs without a GUI application, since nothing here shows a window.
QTEST_GUILESS_MAIN(TestMovieList)
#include "tst_movielist.moc"
