/*
 * Drives SettingsWarning::afterSave with the result of a real settings write and checks the
 * message box it raises. init gives each test a fresh temporary folder, which also serves as the
 * language folder. It also installs a responder that records each vb::MsgBox call and answers
 * vbOK, so no box is shown. cleanup removes the responder and clears the language. The data-driven
 * test builds each fault on disk, resolves the file name as the programs do, and then compares the
 * prompt, style and title. The last test checks that repeated failures show one warning only.
 */
#include "languagesupport.h"
#include "messagebox.h"
#include "paths.h"
#include "settingswarning.h"
#include "smallfilesystem.h"
#include "testfiles.h"
#include "textcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The warning after a save that failed for real, through the settings writer: it names the
// folder when the folder is the fault, else the file that could not be written.
class TestSettingsWarning : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void namesWhatCouldNotBeWritten_data();
    void namesWhatCouldNotBeWritten();
    void onlyTheFirstFailureIsShown();

private:
    // This is recreated in init, so each test writes into its own empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds every MsgBox call made while the responder is set, in order.
    QList<vb::MsgBoxCall> m_shown;
};

void TestSettingsWarning::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_shown.clear();
    vb::setMsgBoxResponder([this](const vb::MsgBoxCall &call) {
        m_shown.append(call);
        // Answers as if OK were pressed, so nothing waits for a user.
        return int(vb::vbOK);
    });
    // The language folder is the temporary folder, so an English.lng written there by a row is the
    // file that is found.
    setLanguageFolder(m_dir->path());
    // With no current language, the expected texts are the Italian ones in the rows below.
    setCurrentLanguage(QString());
}

void TestSettingsWarning::cleanup()
{
    vb::setMsgBoxResponder(nullptr);
    // Leaves no language set for the next test, since some rows switch to English.
    setCurrentLanguage(QString());
}

void TestSettingsWarning::namesWhatCouldNotBeWritten_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("expected");
    // The %1 is filled with the temporary folder in native separators when the prompt is compared.
    const QString cartella = "Non è possibile salvare le impostazioni in questa cartella:\r\n%1/"
                             "manca\r\nTrivanti continua, ma le impostazioni non verranno "
                             "ricordate.";
    const QString file = "Non è possibile salvare le impostazioni in questo file:\r\n%1/"
                         "Vascorel2.ini\r\nTrivanti continua, ma le impostazioni non verranno "
                         "ricordate.";
    QTest::newRow("the folder is missing") << "missing folder" << false << cartella;
    QTest::newRow("a file where the folder should be") << "file as folder" << false << cartella;
    // Not even root may write there, whose saves a folder's permissions alone never stop.
    QTest::newRow("a read-only folder") << "read-only folder" << false << cartella;
    // These are links named in other capitals than the asked-for file. For them the warning names
    // the file, not its folder.
    QTest::newRow("the file is a link") << "link" << false << file;
    QTest::newRow("the file is a link to nothing") << "dangling link" << false << file;
    QTest::newRow("a folder where the file should be") << "folder as file" << false << file;
    QTest::newRow("the file is a link, in English")
        << "link" << true
        << "The settings cannot be saved in this file:\r\n%1/Vascorel2.ini\r\nTrivanti goes on, "
           "but the settings will not be remembered.";
    QTest::newRow("the folder is missing, in English")
        << "missing folder" << true
        << "The settings cannot be saved in this folder:\r\n%1/manca\r\nTrivanti goes on, but "
           "the settings will not be remembered.";
}

void TestSettingsWarning::namesWhatCouldNotBeWritten()
{
    QFETCH(QString, fault);
    QFETCH(bool, english);
    QFETCH(QString, expected);
    const QString root = m_dir->path();
    QTemporaryDir elsewhere;
    std::unique_ptr<ReadOnlyMount> readOnly;
    // By default the file sits directly in the temporary folder, in other capitals than any file
    // on disk.
    QString file = root + "/vascorel2.INI";
    if (fault == "missing folder") {
        file = root + "/manca/vascorel2.INI";
    } else if (fault == "file as folder") {
        testfiles::writeFile(root + "/manca", "x");
        file = root + "/manca/vascorel2.INI";
    } else if (fault == "read-only folder") {
        QVERIFY(QDir(root).mkdir("manca"));
        file = root + "/manca/vascorel2.INI";
        testfiles::writeFile(file, " 3 \r\n");
        // readOnly lives until the function returns, so the folder stays read-only through the
        // save below. The verify stops the row if it could not be made read-only.
        readOnly = std::make_unique<ReadOnlyMount>(root + "/manca");
        QVERIFY2(readOnly->isMounted(), "the folder could not be made read-only");
    } else if (fault == "link" || fault == "dangling link") {
        // On disk in other capitals than the program asks for.
        if (fault == "link")
            testfiles::writeFile(elsewhere.filePath("vero.ini"), " 3 \r\n");
        // For "dangling link" vero.ini is never written, so the link points to nothing.
        QVERIFY(QFile::link(elsewhere.filePath("vero.ini"), root + "/Vascorel2.ini"));
    } else {
        // The remaining fault is a folder named like the settings file.
        QVERIFY(QDir(root).mkdir("Vascorel2.ini"));
    }
    if (english) {
        // Keys 0030 to 0032 hold the folder text, the closing text and the file text, as the
        // English rows expect.
        testfiles::writeFile(
            root + "/English.lng",
            "[Strings]\r\n0030=\"The settings cannot be saved in this folder:\"\r\n"
            "0031=\"Trivanti goes on, but the settings will not be "
            "remembered.\"\r\n"
            "0032=\"The settings cannot be saved in this file:\"\r\n");
        setCurrentLanguage("English");
    }

    // As the programs name it: found without regard to case.
    file = paths::resolve(QFileInfo(file).path(), QFileInfo(file).fileName());
    SettingsWarning warning("Trivanti", true);
    // The write must fail here. afterSave returns true on the call that shows the warning, as the
    // counts in both tests bear out.
    QVERIFY(warning.afterSave(textcodec::writeLines(file, {" 3 "}), file));
    QCOMPARE(m_shown.size(), 1);
    QCOMPARE(m_shown.first().prompt, expected.arg(QDir::toNativeSeparators(root)));
    QCOMPARE(m_shown.first().style, 48);
    QCOMPARE(m_shown.first().title, QString("Trivanti"));
}

void TestSettingsWarning::onlyTheFirstFailureIsShown()
{
    // A folder that does not exist, so a save there would fail.
    const QString file = m_dir->path() + "/manca/vascorel2.INI";
    SettingsWarning warning("Vascorel 2", false);
    // A successful save shows nothing.
    QVERIFY(!warning.afterSave(true, file));
    // The first failure shows the warning.
    QVERIFY(warning.afterSave(false, file));
    // A second failure shows nothing more.
    QVERIFY(!warning.afterSave(false, file));
    // A success after a failure shows nothing either, and the single recorded call confirms it.
    QVERIFY(!warning.afterSave(true, file));
    QCOMPARE(m_shown.size(), 1);
}

QTEST_GUILESS_MAIN(TestSettingsWarning)
#include "tst_settingswarning.moc"
