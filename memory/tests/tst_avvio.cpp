/*
 * Tests Main, the start-up routine, on a Vascorel2 whose settings root lies in a fresh temporary
 * folder. The data rows check that Main makes the root and its readme only when they are missing.
 * Another test checks that Main reads the settings, builds the colour table and turns sounds on.
 * When AmbienteAvvio reports a second copy, Main must return false and do nothing else. The last
 * test checks the texts and styles of the two messages.
 */
#include "memory/core/avvio.h"
#include "memory/core/vascorel2.h"

#include "testfiles.h"

#include "fileprobe.h"
#include "randomsource.h"
#include "singleinstance.h"
#include "sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vascorel2;

// Start-up: the second copy, the readme of the settings root, the settings read once.
class TestAvvio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void settingsRoot_data();
    void settingsRoot();
    void readsTheSettingsAndSwitchesSoundsOn();
    void secondCopyFoundByTheLock();
    void messages();

private:
    // init does not make this folder, so each test decides whether the root exists.
    QString radice() const { return m_temp->filePath("Impostazioni"); }

    std::unique_ptr<QTemporaryDir> m_temp;
    // An empty script; start-up must take no draw, as drawsTaken checks.
    ScriptedRandom m_random{{}};
    RecordingSoundSink m_suoni;
};

namespace {

// The readme's expected bytes, compared whole, CRLF ends included.
const QByteArray kLeggimi =
    "Questa cartella contiene le impostazioni dei programmi Tralvi.\r\n \r\n"
    "Se qualche programma presenta problemi di funzionamento pu\xF2 essere utile cancellare il "
    "file *.ini relativo al programma in quata cartella.\r\n \r\nNon cancellare questo file.\r\n";

// altraCopia says whether another copy already holds the lock; the probe is the real file check.
AmbienteAvvio ambiente(bool altraCopia = false)
{
    return {altraCopia, &FileExists};
}

} // namespace

// A fresh temporary folder for every test and every data row, so no root carries over.
void TestAvvio::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
}

void TestAvvio::settingsRoot_data()
{
    QTest::addColumn<bool>("rootExists");
    QTest::addColumn<QByteArray>("readme"); // "<none>": no readme before start
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no root: made with its readme") << false << QByteArray("<none>") << kLeggimi;
    QTest::newRow("root without readme: readme written")
        << true << QByteArray("<none>") << kLeggimi;
    QTest::newRow("readme present: never rewritten")
        << true << QByteArray("vecchio\r\n") << QByteArray("vecchio\r\n");
}

void TestAvvio::settingsRoot()
{
    QFETCH(bool, rootExists);
    QFETCH(QByteArray, readme);
    QFETCH(QByteArray, expected);
    if (rootExists) {
        QVERIFY(QDir().mkpath(radice()));
        testfiles::writeFile(radice() + "/altro.ini", "resta");
    }
    // A readme already present, under a mixed-case name, must be kept as it is.
    if (readme != "<none>")
        testfiles::writeFile(radice() + "/Leggimi.TXT", readme);

    Vascorel2 stato(m_random, m_suoni, QString(), radice());
    QVERIFY(Main(stato, ambiente()));
    const QString percorso = readme != "<none>" ? "/Leggimi.TXT" : "/leggimi.txt";
    QCOMPARE(testfiles::readFile(radice() + percorso), expected);
    // Start-up writes no settings file and leaves other files alone.
    QVERIFY(!QFile::exists(radice() + "/vascorel2.INI"));
    if (rootExists)
        QCOMPARE(testfiles::readFile(radice() + "/altro.ini"), QByteArray("resta"));
}

void TestAvvio::readsTheSettingsAndSwitchesSoundsOn()
{
    QVERIFY(QDir().mkpath(radice()));
    // Saved in the form WriteSettings writes, leading spaces included, and under a lower-case name
    // that Main still reads.
    testfiles::writeFile(radice() + "/vascorel2.ini", " 255 \r\n 3\r\n 7\r\nvero\r\n");
    Vascorel2 stato(m_random, m_suoni, QString(), radice());
    // Switched off before start, to show that Main turns it on.
    stato.SoundOn = false;
    QVERIFY(Main(stato, ambiente()));
    QVERIFY(stato.SoundOn);
    QCOMPARE(stato.BackColorSetting, 255);
    QCOMPARE(stato.DisplaySpeed, 3);
    QCOMPARE(stato.ArchiveNumber, 7);
    QVERIFY(stato.UseAllArchives);
    // A filled name shows the colour table was built.
    QCOMPARE(stato.ColorNames[3], QString("Rosso"));
    QCOMPARE(m_random.drawsTaken(), 0);
}

void TestAvvio::secondCopyFoundByTheLock()
{
    SingleInstance prima("vascorel2", m_temp->path());
    // Both use one lock folder: while the first holds the lock, the second's tryLock fails and
    // ambiente reports another copy.
    SingleInstance seconda("vascorel2", m_temp->path());
    QVERIFY(prima.tryLock());
    Vascorel2 stato(m_random, m_suoni, QString(), radice());
    stato.SoundOn = false;
    QVERIFY(!Main(stato, ambiente(!seconda.tryLock())));
    // Nothing else happens: no folder, no readme, no settings, no colour table.
    QVERIFY(!QFileInfo::exists(radice()));
    QVERIFY(!stato.SoundOn);
    // An empty first name shows FillColorTables never ran.
    QVERIFY(stato.ColorNames[0].isEmpty());
}

void TestAvvio::messages()
{
    const Messaggio copia = messaggioCopiaAvviata();
    QCOMPARE(copia.testo, QString("E' già stata avviata una copia di questo programma!"));
    // 16 and 64 are the error and information styles in the MsgBox numbering.
    QCOMPARE(copia.stile, 16);
    QCOMPARE(copia.titolo, QString("Error"));

    const Messaggio crediti = messaggioCrediti();
    QCOMPARE(crediti.stile, 64);
    QCOMPARE(crediti.titolo, QString("Vascorel 2"));
    const QStringList righe = crediti.testo.split("\r\n");
    QCOMPARE(righe.size(), 7);
    // The fourth text line is nothing but dashes.
    QCOMPARE(righe[3], QString(righe[3].size(), u'-'));
    QVERIFY(righe[4].contains("Twemoji"));
    QVERIFY(righe[5].startsWith("https://"));
    QVERIFY(righe[6].contains("CC BY 4.0"));
}

QTEST_GUILESS_MAIN(TestAvvio)
#include "tst_avvio.moc"
