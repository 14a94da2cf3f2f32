/*
 * Tests the start-up routine Main and the exit question EsciDalProgramma on a Lacunetto state,
 * each test in a fresh temporary folder. An environment variable set in init points the default
 * settings root inside that folder, and cleanup removes it. Each run gets an AmbienteAvvio whose
 * message box records text, style and title in m_messaggi and answers m_risposta, and whose file
 * test looks at the disk. The checks cover folder and readme creation, folders and settings from
 * the command line, refusal of a second copy, and the settings written at the exit question.
 */
#include "gapfill/core/avvio.h"
#include "gapfill/core/lacunetto.h"
#include "testfiles.h"

#include "singleinstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lacunetto;

// Start-up: the second copy, the folders, the readme, the settings; the exit question.
class TestAvvio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstStartMakesTheRootAndItsReadme();
    void readmeOnlyWhenMissing_data();
    void readmeOnlyWhenMissing();
    void settingsFolderFromTheCommandLine_data();
    void settingsFolderFromTheCommandLine();
    void readsTheSettingsFromTheChosenFolder();
    void secondCopyRefused();
    void exitQuestion_data();
    void exitQuestion();

private:
    // altraCopia tells Main whether another copy already runs.
    AmbienteAvvio ambiente(const QStringList &argomenti = {}, bool altraCopia = false);
    QString radice() const { return m_temp->filePath("config/Impostazioni"); }

    std::unique_ptr<QTemporaryDir> m_temp;
    QList<std::tuple<QString, int, QString>> m_messaggi;
    // The message box's answer; 6 is Yes at the exit question.
    int m_risposta = 6;
};

namespace {

const QByteArray kLeggimi =
    "Questa cartella contiene i file di impostazione dei programmi Tralvi.\r\n \r\n"
    "Se qualche programma presenta problemi di funzionamento pu\xF2 essere utile cancellare il "
    "file *.ini relativo al programma in questa cartella.\r\n \r\nNon cancellare questo file.\r\n";

} // namespace

void TestAvvio::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    qputenv("TRALVI_SETTINGS_ROOT", radice().toUtf8());
    m_messaggi.clear();
    m_risposta = 6;
}

void TestAvvio::cleanup()
{
    qunsetenv("TRALVI_SETTINGS_ROOT");
}

AmbienteAvvio TestAvvio::ambiente(const QStringList &argomenti, bool altraCopia)
{
    // Aggregate initialisation in declaration order: other copy, program folder, arguments,
    // message box, file test.
    return {altraCopia, m_temp->filePath("programma"), argomenti,
            [this](const QString &testo, int stile, const QString &titolo) {
                m_messaggi.append({testo, stile, titolo});
                return m_risposta;
            },
            [](const QString &percorso) { return QFileInfo(percorso).isFile(); }};
}

void TestAvvio::firstStartMakesTheRootAndItsReadme()
{
    Lacunetto stato;
    // With no arguments the settings go under the root and the texts under the program folder.
    QVERIFY(Main(stato, ambiente()));
    QCOMPARE(stato.MaxHoles, 120);
    QCOMPARE(stato.SettingsFolder, radice());
    QCOMPARE(stato.SettingsPath, radice() + "/");
    QCOMPARE(stato.SettingsFile, radice() + "/lacunetto2.ini");
    QCOMPARE(stato.TextsFolder, m_temp->filePath("programma/testilacunetto"));
    QCOMPARE(stato.StartText, QString());
    // The root lies in a configuration folder that did not exist either.
    QCOMPARE(testfiles::readFile(radice() + "/leggimi.txt"), kLeggimi);
    // A first start holds default settings and writes no settings file yet.
    QCOMPARE(static_cast<const Impostazioni &>(stato), Impostazioni{});
    QVERIFY(!QFile::exists(stato.SettingsFile));
    QVERIFY(m_messaggi.isEmpty());
}

void TestAvvio::readmeOnlyWhenMissing_data()
{
    QTest::addColumn<bool>("leggimiPresente");
    QTest::newRow("folder with a readme: left alone") << true;
    QTest::newRow("folder without a readme: written into it") << false;
}

void TestAvvio::readmeOnlyWhenMissing()
{
    QFETCH(bool, leggimiPresente);
    QVERIFY(QDir().mkpath(radice()));
    // An unrelated file in the folder must survive start-up.
    testfiles::writeFile(radice() + "/altro.ini", "x");
    if (leggimiPresente)
        testfiles::writeFile(radice() + "/leggimi.txt", "mio\r\n");
    Lacunetto stato;
    QVERIFY(Main(stato, ambiente()));
    QCOMPARE(testfiles::readFile(radice() + "/leggimi.txt"),
             leggimiPresente ? QByteArray("mio\r\n") : kLeggimi);
    QCOMPARE(testfiles::readFile(radice() + "/altro.ini"), QByteArray("x"));
}

void TestAvvio::settingsFolderFromTheCommandLine_data()
{
    QTest::addColumn<QString>("cartella"); // below the temporary folder
    QTest::addColumn<bool>("creata");
    // I= sets the settings folder and T= the texts folder.
    QTest::newRow("one new level is made") << "imp" << true;
    QTest::newRow("closing separator") << "imp/" << true;
    QTest::newRow("a missing parent is not made") << "manca/imp" << false;
}

void TestAvvio::settingsFolderFromTheCommandLine()
{
    QFETCH(QString, cartella);
    QFETCH(bool, creata);
    Lacunetto stato;
    QVERIFY(Main(stato, ambiente({"I=" + m_temp->filePath(cartella), "T=/testi"})));
    // A closing slash is dropped, so "imp/" gives the same folder as "imp".
    const QString attesa = m_temp->filePath(cartella).remove(QRegularExpression("/$"));
    QCOMPARE(stato.SettingsFolder, attesa);
    QCOMPARE(stato.TextsFolder, QString("/testi"));
    QCOMPARE(testfiles::readFile(attesa + "/leggimi.txt"),
             creata ? kLeggimi : QByteArray("<missing>"));
    // A chosen folder means the default root is never made.
    QVERIFY(!QFileInfo::exists(radice()));
}

void TestAvvio::readsTheSettingsFromTheChosenFolder()
{
    const QString cartella = m_temp->filePath("imp");
    QVERIFY(QDir().mkpath(cartella));
    testfiles::writeFile(cartella + "/lacunetto2.ini",
                         "Verdana\r\n 14\r\narial\r\n 10\r\nsuoni non attivi\r\n");
    Lacunetto stato;
    // The quoted first argument is counted; I= and S= pick the folder and the start text.
    QVERIFY(Main(stato, ambiente({"\"ignored\"", "I=" + cartella, "S=storia.txt"})));
    QCOMPARE(static_cast<const Impostazioni &>(stato),
             (Impostazioni{"Verdana", 14, "arial", 10, false}));
    QCOMPARE(stato.StartText, QString("storia.txt"));
    QCOMPARE(stato.CommandArgCount, 3);
}

void TestAvvio::secondCopyRefused()
{
    SingleInstance prima("lacunetto", m_temp->path());
    QVERIFY(prima.tryLock());
    SingleInstance seconda("lacunetto", m_temp->path());
    Lacunetto stato;
    // The second lock fails, so Main is told another copy runs; it shows one error and makes no
    // folder.
    QVERIFY(!Main(stato, ambiente({"I=" + m_temp->filePath("imp")}, !seconda.tryLock())));
    QCOMPARE(m_messaggi.size(), 1);
    QCOMPARE(m_messaggi[0],
             std::make_tuple(QString("E' già stata avviata una copia di questo programma!"), 16,
                             QString("Error")));
    QVERIFY(!QFileInfo::exists(m_temp->filePath("imp")));
    QVERIFY(!QFileInfo::exists(radice()));
}

void TestAvvio::exitQuestion_data()
{
    QTest::addColumn<int>("risposta");
    QTest::addColumn<bool>("finito");
    QTest::newRow("Yes ends the program") << 6 << true;
    QTest::newRow("No goes on") << 7 << false;
}

void TestAvvio::exitQuestion()
{
    QFETCH(int, risposta);
    QFETCH(bool, finito);
    Lacunetto stato;
    QVERIFY(Main(stato, ambiente()));
    stato.SoundOn = false;
    stato.ButtonFontSize = 20;
    m_risposta = risposta;
    int fine = 0;
    // The end callback runs only on Yes.
    QCOMPARE(EsciDalProgramma(stato, ambiente().MsgBox, [&] { ++fine; }), finito);
    QCOMPARE(fine, finito ? 1 : 0);
    QCOMPARE(m_messaggi.size(), 1);
    QCOMPARE(m_messaggi[0],
             std::make_tuple(QString("Vuoi uscire dal programma?"), 36, QString("Lacunetto")));
    // Both answers save the settings: the first font unchanged, the button size 20 set above, and
    // sound off.
    QCOMPARE(testfiles::readFile(stato.SettingsFile),
             QByteArray("arial\r\n 12\r\narial\r\n 20\r\nsuoni non attivi\r\n"));
}

QTEST_GUILESS_MAIN(TestAvvio)
#include "tst_avvio.moc"
