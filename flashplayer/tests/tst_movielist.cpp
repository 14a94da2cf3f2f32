#include "movielist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using movielist::Entry;

Q_DECLARE_METATYPE(QList<Entry>)

namespace {

// The fixture tree: folders, a folder named like a movie, movies in mixed case, a dot-file,
// a text file and a sub-subfolder.
void makeTree(const QString &root)
{
    QDir dir(root);
    for (const char *folder : {"zoo", "Animali", "Animali/mare", "x.swf", ".nascosta"})
        dir.mkpath(QLatin1String(folder));
    for (const char *file : {"uno.swf", "B.SWF", "notes.txt", ".hidden", "leggimi", "a.b.swf",
                             "Animali/gatto.swf", "Animali/Cane.SWF", "Animali/note.txt"}) {
        QFile f(dir.filePath(QLatin1String(file)));
        f.open(QIODevice::WriteOnly);
    }
}

} // namespace

class TestMovieList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { makeTree(m_tree.path()); }
    void listFolder_data();
    void listFolder();
    void pathParts_data();
    void pathParts();

private:
    QTemporaryDir m_tree;
};

void TestMovieList::listFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QList<Entry>>("expected");

    QTest::newRow("root, everything")
        << ""
        << "*.*" << QList<Entry>{{"Animali", true},    {"x.swf", true},   {"zoo", true},
                                 {"a.b.swf", false},   {"B.SWF", false},  {"leggimi", false},
                                 {"notes.txt", false}, {"uno.swf", false}};
    QTest::newRow("root, movies only")
        << ""
        << "*.swf"
        << QList<Entry>{{"x.swf", true}, {"a.b.swf", false}, {"B.SWF", false}, {"uno.swf", false}};
    QTest::newRow("subfolder, everything")
        << "Animali"
        << "*.*"
        << QList<Entry>{
               {"mare", true}, {"Cane.SWF", false}, {"gatto.swf", false}, {"note.txt", false}};
    QTest::newRow("subfolder, movies only: its subfolder hides")
        << "Animali"
        << "*.swf" << QList<Entry>{{"Cane.SWF", false}, {"gatto.swf", false}};
    QTest::newRow("missing folder") << "nessuna"
                                    << "*.*" << QList<Entry>{};
}

void TestMovieList::listFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, mask);
    QFETCH(QList<Entry>, expected);
    const QList<Entry> got = movielist::listFolder(QDir(m_tree.path()).filePath(folder), mask);
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i].name, expected[i].name);
        QCOMPARE(got[i].isFolder, expected[i].isFolder);
    }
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
    QTest::newRow("only the extension") << "/p/swf/.swf"
                                        << ".swf"
                                        << ".swf";
    QTest::newRow("colon is a name character") << "/p/swf/c:d.swf"
                                               << "c:d.swf"
                                               << ".swf";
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

QTEST_GUILESS_MAIN(TestMovieList)
#include "tst_movielist.moc"
