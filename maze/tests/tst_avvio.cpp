/*
 * Tests the program's start-up (`Main`) and the settings-folder step
 * (`cartelle::EnsureSettingsFolders`) against a fresh temporary directory for each test. `init`
 * points `TRALVI_SETTINGS_ROOT` at a not-yet-existing "Impostazioni" folder inside that directory,
 * and captures every message box instead of showing it. `ambiente` supplies the language texts and
 * records each id asked for, so tests can check which texts were read and in what order. `cleanup`
 * undoes the responder and the variable so nothing leaks into the next test.
 */
#include "maze/core/avvio.h"
#include "maze/core/trivanti.h"

#include "messagebox.h"
#include "singleinstance.h"
#include "smallfilesystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace trivanti;

// Start-up: the second copy, the settings folders with their readme, the default profile.
class TestAvvio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void firstStartMakesBothFolders();
    void missingProfileFolderRewritesTheReadme();
    void existingFoldersWriteNothing();
    void readmeWithoutLanguageFile();
    void loadsTheDefaultUsersProfile();
    void secondCopyRefused();
    void secondCopyFoundByTheLock();
    void settingsRootThatCannotBeMade();
    void fullDiskKeepsTheReadme();
    void readmeThatIsALinkIsLeftAlone();

private:
    // Builds the start-up environment: the flag says whether another copy is running, and the text
    // callback logs each id into m_richiesti before answering from kTesti.
    AmbienteAvvio ambiente(bool altraCopia = false);
    QString radice() const { return m_temp->filePath("Impostazioni"); }

    std::unique_ptr<QTemporaryDir> m_temp;
    QStringList m_richiesti; // language ids asked for
    // Every message box raised during a test, each one answered with vbOK.
    QList<vb::MsgBoxCall> m_messaggi;
};

namespace {

// Texts served per id; any other id, such as 0002 or 0021, comes back as an empty QString.
const QHash<QString, QString> kTesti = {
    {"0001", "Trivanti è già in esecuzione."},
    {"0004", "Impostazioni dei programmi"},
    {"0005", "Cancellare un file può aiutare"},
    {"0006", "Non cancellare questo file."},
};

// The readme expected from the texts of 0004, 0005 and 0006, each separated by CRLF, a space,
// CRLF, and ending in CRLF, with the accented letter of 0005 stored as one byte.
const QByteArray kLeggimi = "Impostazioni dei programmi\r\n \r\nCancellare un file pu\xF2 aiutare"
                            "\r\n \r\nNon cancellare questo file.\r\n";

// Returns "<missing>" for an unreadable file, so a comparison with expected bytes fails instead of
// matching an empty result.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A fixture that cannot be written in full stops the whole run.
void scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
        qFatal("cannot write the fixture");
}

} // namespace

void TestAvvio::init()
{
    // A new directory per test, so each starts without any settings folder.
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    qputenv("TRALVI_SETTINGS_ROOT", radice().toUtf8());
    m_richiesti.clear();
    m_messaggi.clear();
    // Answering at once keeps a message box from blocking the test, and the log lets tests assert
    // that none was shown.
    vb::setMsgBoxResponder([this](const vb::MsgBoxCall &call) {
        m_messaggi.append(call);
        return int(vb::vbOK);
    });
}

void TestAvvio::cleanup()
{
    vb::setMsgBoxResponder(nullptr);
    qunsetenv("TRALVI_SETTINGS_ROOT");
}

AmbienteAvvio TestAvvio::ambiente(bool altraCopia)
{
    // The first member is the second-copy flag, the second the text callback.
    return {altraCopia, [this](const QString &id) {
                m_richiesti.append(id);
                return kTesti.value(id);
            }};
}

void TestAvvio::firstStartMakesBothFolders()
{
    Trivanti stato;
    // A non-default level shows that Main replaces the state with the profile defaults.
    stato.Livello = 9;
    QCOMPARE(Main(stato, ambiente()), EsitoAvvio::Avviato);
    QVERIFY(QFileInfo(radice()).isDir());
    QVERIFY(QFileInfo(radice() + "/trivanti").isDir());
    QCOMPARE(leggi(radice() + "/leggimi.txt"), kLeggimi);
    // Written twice with the same texts, then the two strings that load the language.
    QCOMPARE(m_richiesti,
             (QStringList{"0004", "0005", "0006", "0004", "0005", "0006", "0002", "0021"}));
    QCOMPARE(stato.NomeUtente, QString("_predefinito"));
    QCOMPARE(stato.FileProfilo, radice() + "/trivanti/_predefinito.INI");
    QCOMPARE(static_cast<const Profilo &>(stato), Profilo{});
    QCOMPARE(stato.Livello, 3);
    QVERIFY(stato.SuoniAttivi);
    QCOMPARE(stato.ModalitaInput, 0);
    QVERIFY(m_messaggi.isEmpty());
}

void TestAvvio::missingProfileFolderRewritesTheReadme()
{
    QVERIFY(QDir().mkpath(radice()));
    scrivi(radice() + "/leggimi.txt", "vecchio\r\n");
    Trivanti stato;
    QCOMPARE(Main(stato, ambiente()), EsitoAvvio::Avviato);
    QVERIFY(QFileInfo(radice() + "/trivanti").isDir());
    QCOMPARE(leggi(radice() + "/leggimi.txt"), kLeggimi);
    // The root already exists, so the readme is written once rather than twice as on a first
    // start.
    QCOMPARE(m_richiesti.count("0004"), 1);
}

void TestAvvio::existingFoldersWriteNothing()
{
    QVERIFY(QDir().mkpath(radice() + "/trivanti"));
    Trivanti stato;
    QCOMPARE(Main(stato, ambiente()), EsitoAvvio::Avviato);
    QVERIFY(!QFileInfo::exists(radice() + "/leggimi.txt"));
    // With both folders present, only the two language texts are read.
    QCOMPARE(m_richiesti, (QStringList{"0002", "0021"}));
}

void TestAvvio::readmeWithoutLanguageFile()
{
    Trivanti stato;
    const AmbienteAvvio senzaTesti{false, [](const QString &) { return QString(); }};
    QCOMPARE(Main(stato, senzaTesti), EsitoAvvio::Avviato);
    // Even with no texts, the separators and the final CRLF are still written.
    QCOMPARE(leggi(radice() + "/leggimi.txt"), QByteArray("\r\n \r\n\r\n \r\n\r\n"));
}

void TestAvvio::loadsTheDefaultUsersProfile()
{
    QVERIFY(QDir().mkpath(radice() + "/trivanti"));
    // Numbers padded with spaces and True/False lines, one value per CRLF line; the test checks
    // the first value and the last two.
    scrivi(radice() + "/trivanti/_predefinito.ini",
           " 14 \r\nTrue\r\nTrue\r\nTrue\r\n 0 \r\n 49152 \r\n 12648447 \r\n 255 \r\n"
           " 8438015 \r\n 255 \r\n 1 \r\nFalse\r\nFalse\r\nFalse\r\n 2 \r\n 8 \r\n");
    Trivanti stato;
    QCOMPARE(Main(stato, ambiente()), EsitoAvvio::Avviato);
    QCOMPARE(stato.Livello, 14);
    QVERIFY(stato.Maiuscolo);
    QVERIFY(!stato.SuoniAttivi);
    QCOMPARE(stato.ModalitaInput, 2);
    QCOMPARE(stato.VelocitaScansione, 8);
}

void TestAvvio::secondCopyRefused()
{
    Trivanti stato;
    stato.Livello = 9;
    QCOMPARE(Main(stato, ambiente(true)), EsitoAvvio::GiaInEsecuzione);
    // Nothing happens here (the window layer shows the message): no folder, no profile read.
    QVERIFY(m_messaggi.isEmpty());
    QVERIFY(!QFileInfo::exists(radice()));
    QCOMPARE(stato.Livello, 9);
    // No profile path means Main never got as far as loading a profile.
    QVERIFY(stato.FileProfilo.isEmpty());
}

void TestAvvio::secondCopyFoundByTheLock()
{
    // Both locks share a name and directory, so once the first holds it the second's tryLock
    // fails, and that result becomes the flag.
    SingleInstance prima("trivanti", m_temp->path());
    SingleInstance seconda("trivanti", m_temp->path());
    QVERIFY(prima.tryLock());
    Trivanti stato;
    QCOMPARE(Main(stato, ambiente(!seconda.tryLock())), EsitoAvvio::GiaInEsecuzione);
}

void TestAvvio::settingsRootThatCannotBeMade()
{
    // The root would have to lie inside a file.
    scrivi(m_temp->filePath("file"), "x");
    qputenv("TRALVI_SETTINGS_ROOT", m_temp->filePath("file/Impostazioni").toUtf8());
    // The folder step reports failure, yet Main below still starts with a default profile.
    QVERIFY(!cartelle::EnsureSettingsFolders([](const QString &) { return QString(); }));
    Trivanti stato;
    stato.Livello = 9;
    QCOMPARE(Main(stato, ambiente()), EsitoAvvio::Avviato);
    QCOMPARE(static_cast<const Profilo &>(stato), Profilo{});
    stato.Livello = 5;
    // Saving fails and leaves the in-memory level untouched.
    QVERIFY(!stato.SaveProfile());
    QCOMPARE(stato.Livello, 5);
}

void TestAvvio::fullDiskKeepsTheReadme()
{
    SmallFileSystem disco;
    QVERIFY2(!disco.path().isEmpty(), "no small file system could be mounted");
    qputenv("TRALVI_SETTINGS_ROOT", disco.path().toUtf8());
    scrivi(disco.path() + "/leggimi.txt", "vecchio\r\n");
    // The disk is filled after the old readme exists, so the rewrite must fail.
    QVERIFY(disco.fill());
    // The profile folder is missing, so the readme is written again: the disk is full.
    QVERIFY(!cartelle::EnsureSettingsFolders(ambiente().GetLangString));
    QCOMPARE(leggi(disco.path() + "/leggimi.txt"), QByteArray("vecchio\r\n"));
}

void TestAvvio::readmeThatIsALinkIsLeftAlone()
{
    QVERIFY(QDir().mkpath(radice()));
    const QString altrove = m_temp->filePath("altrove.txt");
    scrivi(altrove, "non mio\r\n");
    // The readme is a link to a file outside the root: the step fails, but it still creates the
    // profile folder and leaves the target's bytes unchanged.
    QVERIFY(QFile::link(altrove, radice() + "/leggimi.txt"));
    QVERIFY(!cartelle::EnsureSettingsFolders(ambiente().GetLangString));
    QVERIFY(QFileInfo(radice() + "/trivanti").isDir());
    QCOMPARE(leggi(altrove), QByteArray("non mio\r\n"));
}

QTEST_GUILESS_MAIN(TestAvvio)
#include "tst_avvio.moc"
