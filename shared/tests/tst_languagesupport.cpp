/*
 * Tests language lookup without widgets: choosing the language folder, reading and setting the
 * current language, and finding texts by key. init creates a new temporary root with a
 * "lngtrivanti" subfolder used as the language folder, and clears the current language. Because
 * the root sits one level above the folder, a name that escaped the folder would reach the x.lng
 * file written there. While no language is set, GetLangString reads LangSetting.ini. A setting
 * file that is odd, or too large, gives no language at all.
 */
#include "inifile.h"
#include "languagesupport.h"
#include "oddfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The byte count is checked, so a short write fails the test instead of leaving a file that is
// only partly written.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestLanguageSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void nothingThereGivesEmptyTexts();
    void languageFromLangSetting();
    void missingLanguageFileGivesEmptyTexts();
    void triesLangSettingAgainWhileEmpty();
    void seesEditsAtTheNextLookup();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void folderAtTheRoot();
    void oddLangSettingGivesNoLanguage_data();
    void oddLangSettingGivesNoLanguage();
    void choiceBeyondTheBoundIsNotRead();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_folder;
};

void TestLanguageSupport::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_folder = m_root->filePath("lngtrivanti");
    QVERIFY(QDir().mkpath(m_folder));
    setLanguageFolder(m_folder);
    setCurrentLanguage(QString());
}

void TestLanguageSupport::nothingThereGivesEmptyTexts()
{
    QCOMPARE(GetLangString("0001"), QString());
    QCOMPARE(CurrentLanguage(), QString());
    QCOMPARE(readLangSetting(), QString());
}

void TestLanguageSupport::languageFromLangSetting()
{
    writeFile(m_folder + "/LangSetting.ini", "[Language]\r\nCurrentLanguage=English\r\n");
    writeFile(m_folder + "/English.lng", "[Strings]\r\n0001=\"Already running\"\r\n");
    // The quotes around the value are removed, and a key that is missing gives an empty string
    // rather than an error.
    QCOMPARE(GetLangString("0001"), QString("Already running"));
    QCOMPARE(CurrentLanguage(), QString("English"));
    QCOMPARE(GetLangString("0002"), QString());
}

void TestLanguageSupport::missingLanguageFileGivesEmptyTexts()
{
    writeFile(m_folder + "/LangSetting.ini", "[Language]\r\nCurrentLanguage=Tedesco\r\n");
    QCOMPARE(GetLangString("0001"), QString());
    // The choice is taken from LangSetting.ini even when its .lng file does not exist; only the
    // texts come back empty.
    QCOMPARE(CurrentLanguage(), QString("Tedesco"));
}

void TestLanguageSupport::triesLangSettingAgainWhileEmpty()
{
    // This first lookup finds nothing, but an empty result is not remembered: the next lookup
    // reads LangSetting.ini again and finds English.
    QCOMPARE(GetLangString("0001"), QString());
    writeFile(m_folder + "/English.lng", "[Strings]\r\n0001=Hello\r\n");
    QVERIFY(WriteIni(langSettingPath(), "Language", "CurrentLanguage", "English"));
    QCOMPARE(GetLangString("0001"), QString("Hello"));
}

void TestLanguageSupport::seesEditsAtTheNextLookup()
{
    // The language file is read again at each lookup, so a change made between two calls shows up
    // at once.
    setCurrentLanguage("English");
    writeFile(m_folder + "/English.lng", "[Strings]\r\n0001=Hello\r\n");
    QCOMPARE(GetLangString("0001"), QString("Hello"));
    writeFile(m_folder + "/English.lng", "[Strings]\r\n0001=Hi\r\n");
    QCOMPARE(GetLangString("0001"), QString("Hi"));
}

void TestLanguageSupport::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    // Each row either leaves the folder (a parent folder, a sub-folder, a backslash, an absolute
    // path) or is refused for its characters (a control character or a leading dot).
    QTest::newRow("parent folder") << "../x";
    QTest::newRow("sub-folder") << "a/b";
    QTest::newRow("backslash") << "..\\x";
    QTest::newRow("absolute") << m_root->filePath("x");
    QTest::newRow("control character") << "x\ty";
    QTest::newRow("hidden") << ".x";
}

void TestLanguageSupport::unsafeNamesAreRefused()
{
    QFETCH(QString, name);
    // A language file outside the folder that a bad name would reach.
    writeFile(m_root->filePath("x.lng"), "[Strings]\r\n0001=fuori\r\n");
    QVERIFY(!isSafeLanguageName(name));
    QVERIFY(!languageFilePath(name));

    // A refused name leaves the current language empty instead of being stored.
    setCurrentLanguage(name);
    QCOMPARE(CurrentLanguage(), QString());

    // The same name written into LangSetting.ini is refused when read, so no lookup ever opens
    // x.lng in the root.
    QVERIFY(WriteIni(langSettingPath(), "Language", "CurrentLanguage", name));
    QCOMPARE(readLangSetting(), QString());
    QCOMPARE(GetLangString("0001"), QString());
    QCOMPARE(CurrentLanguage(), QString());
}

void TestLanguageSupport::folderAtTheRoot()
{
    // At the root folder, paths are joined with a single slash, not a double one.
    setLanguageFolder("/");
    QCOMPARE(langSettingPath(), QString("/LangSetting.ini"));
    QCOMPARE(languageFilePath("Inglese"), QString("/Inglese.lng"));
}

void TestLanguageSupport::oddLangSettingGivesNoLanguage_data()
{
    // oddfiles::addRows supplies the "kind" column fetched below.
    oddfiles::addRows();
}

// The choice is a few bytes: nothing else is read, and nothing blocks the start.
void TestLanguageSupport::oddLangSettingGivesNoLanguage()
{
    QFETCH(QString, kind);
    writeFile(m_folder + "/English.lng", "[Strings]\r\n0001=Hello\r\n");
    // A choice the huge file holds at its end is never reached.
    QVERIFY(oddfiles::make(kind, m_folder + "/LangSetting.ini",
                           "\r\n[Language]\r\nCurrentLanguage=\"English\"\r\n"));
    QCOMPARE(readLangSetting(), QString());
    QCOMPARE(GetLangString("0001"), QString());
    QCOMPARE(CurrentLanguage(), QString());
}

void TestLanguageSupport::choiceBeyondTheBoundIsNotRead()
{
    writeFile(m_folder + "/English.lng", "[Strings]\r\n0001=Hello\r\n");
    // A language file this large would be scanned line by line; a choice is not read at all.
    writeFile(m_folder + "/LangSetting.ini",
              QByteArray(ini::kProfileLimit, ' ') +
                  "\r\n[Language]\r\nCurrentLanguage=\"English\"\r\n");
    QCOMPARE(readLangSetting(), QString());
    QCOMPARE(GetLangString("0001"), QString());
}

QTEST_GUILESS_MAIN(TestLanguageSupport)
#include "tst_languagesupport.moc"
