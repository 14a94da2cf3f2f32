/*
 * Tests FileExists over one temporary folder holding an ordinary file, a read-only file, a hidden
 * file, two folders, a fifo and a broken link. Per the rows, only plain, non-hidden files count,
 * and the name matches without regard to case. A * or ? in the last part counts when some such
 * file fits it.
 */
#include "fileprobe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestFileProbe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void probes_data();
    void probes();

private:
    // Made once in initTestCase and shared by every row of probes.
    QTemporaryDir m_dir;
};

void TestFileProbe::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const auto touch = [&](const QString &name) {
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    touch("_predefinito.ini");
    touch("solalettura.txt");
    // Only the owner may read it; the row expects true, so the probe does not ask for write
    // access.
    QVERIFY(QFile::setPermissions(m_dir.filePath("solalettura.txt"), QFile::ReadOwner));
    touch(".nascosto.ini");
    QVERIFY(QDir(m_dir.path()).mkdir("cartella"));
    QVERIFY(QDir(m_dir.path()).mkdir("cartella.dir"));
    // A named pipe, which the rows expect to count as no file.
    QCOMPARE(mkfifo(QFile::encodeName(m_dir.filePath("tubo.ini")).constData(), 0600), 0);
    // rotto.ini points at manca.ini, which is never made, so the link dangles.
    QVERIFY(QFile::link(m_dir.filePath("manca.ini"), m_dir.filePath("rotto.ini")));
}

void TestFileProbe::probes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("ordinary file") << "_predefinito.ini" << true;
    QTest::newRow("other capitals") << "_PREDEFINITO.INI" << true;
    QTest::newRow("read-only file") << "solalettura.txt" << true;
    QTest::newRow("hidden file") << ".nascosto.ini" << false;
    QTest::newRow("folder") << "cartella" << false;
    QTest::newRow("missing") << "manca.ini" << false;
    QTest::newRow("missing folder on the way") << "manca/_predefinito.ini" << false;
    QTest::newRow("file used as a folder") << "_predefinito.ini/x" << false;
    QTest::newRow("fifo") << "tubo.ini" << false;
    QTest::newRow("broken link") << "rotto.ini" << false;
    QTest::newRow("wildcard matching a file") << "_pre*.INI" << true;
    QTest::newRow("question mark") << "_predefinit?.ini" << true;
    // Only the folder cartella.dir fits, so a wildcard must pass folders over just as a plain name
    // does.
    QTest::newRow("wildcard matching only a folder") << "cartella.d*" << false;
    QTest::newRow("wildcard matching only a hidden file") << "*.nascosto.ini" << false;
    QTest::newRow("wildcard matching nothing") << "*.lng" << false;
}

void TestFileProbe::probes()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QCOMPARE(FileExists(m_dir.filePath(name)), exists);
}

QTEST_GUILESS_MAIN(TestFileProbe)
#include "tst_fileprobe.moc"
