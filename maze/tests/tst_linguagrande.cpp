#include "inifile.h"
#include "maze/tests/trivantireale.h"
#include "oddfiles.h"
#include "testfiles.h"

#include <QTest>

// Trivanti run for real with a large language file: a file of 1 MB is read once and the menu
// shows its texts, as with the file at its usual size; a file past the bound (a huge sparse
// one, or one a byte too large) is not read, and the menu shows its own texts, as with no
// language at all.
class TestLinguaGrande : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuShowsWithALargeLanguageFile_data();
    void menuShowsWithALargeLanguageFile();
};

namespace {

// The English texts padded with comment lines to `size` bytes.
QByteArray padded(QByteArray text, qint64 size)
{
    while (text.size() < size)
        text += ";" + QByteArray(std::min<qint64>(97, size - text.size() - 3), 'p') + "\r\n";
    return text;
}

struct Shown
{
    QImage menu;
    qint64 bytesRead = -1;
};

// The menu as Trivanti shows it with the language `language` chosen, after `prepare` has
// made its file in the language folder: once its set-up has run and the screen has settled, so
// that two runs showing the same texts show the same screen. Nothing when it does not show.
std::optional<Shown> menuWith(const QString &language,
                              const std::function<bool(const QString &)> &prepare)
{
    RealProgram::Options options;
    options.prepareFolder = [&](const QString &folder) {
        const QString languages = folder + "/lngtrivanti";
        if (language.isEmpty())
            return true;
        testfiles::writeFile(languages + "/LangSetting.ini",
                             "[Language]\r\nCurrentLanguage=" + language.toLatin1() + "\r\n");
        return prepare(languages);
    };
    RealProgram program(QStringLiteral(TRALVI_PROGRAM_FILE), options);
    if (!program.isStarted() || !trivantireale::finoAlMenu(program))
        return std::nullopt;
    Shown shown;
    shown.menu = program.settledScreenshot(RealProgram::kPatienceMs);
    shown.bytesRead = program.bytesRead();
    return shown;
}

} // namespace

void TestLinguaGrande::menuShowsWithALargeLanguageFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reference");
    QTest::newRow("1 MB: read once, its texts shown") << "1 MB"
                                                      << "English";
    QTest::newRow("huge sparse file: the menu's own texts") << "huge" << QString();
    QTest::newRow("a byte past the bound: the menu's own texts") << "past" << QString();
}

void TestLinguaGrande::menuShowsWithALargeLanguageFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reference);
    const auto english = [](const QString &folder) {
        return testfiles::readFile(folder + "/English.lng");
    };
    const auto expected = menuWith(reference, [](const QString &) { return true; });
    QVERIFY(expected);
    const auto shown = menuWith("Grande", [&](const QString &folder) {
        const QString file = folder + "/Grande.lng";
        if (kind == "huge")
            return oddfiles::make("huge", file, {}, english(folder));
        testfiles::writeFile(
            file, padded(english(folder), kind == "past" ? ini::kMaxFileBytes + 1 : 1024 * 1024));
        return true;
    });
    QVERIFY2(shown, "the menu does not show");
    QVERIFY(shown->menu == expected->menu);
    if (!reference.isEmpty()) {
        // The file's texts, not the menu's own.
        const auto own = menuWith(QString(), {});
        QVERIFY(own);
        QVERIFY(shown->menu != own->menu);
    }
    // Besides what the program reads in any case: the file once, or nothing of it.
    const qint64 read = shown->bytesRead - expected->bytesRead;
    const qint64 bound = (kind == "1 MB" ? 1024 * 1024 : 0) + 2 * 1024 * 1024;
    QVERIFY2(read < bound, qPrintable(QStringLiteral("%1 bytes more read").arg(read)));
}

QTEST_GUILESS_MAIN(TestLinguaGrande)
#include "tst_linguagrande.moc"
