#include "oddfiles.h"
#include "programenvironment.h"
#include "realprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

// Vascorel2 run for real from a program folder whose pictures, sounds and settings file are
// odd files (a huge sparse file, a link to /dev/zero, a fifo nobody writes into): every window
// that reads them shows empty frames, plays nothing, takes the defaults, and goes on answering
// at once, with its memory bounded.
class TestFileStrani : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowsGoOnAnswering_data() { oddfiles::addRows(); }
    void windowsGoOnAnswering();
};

namespace {

using P = RealProgram;

// The peak memory, in kB, of the running process started from `executable`: nothing when none.
std::optional<qint64> piccoMemoria(const QString &executable)
{
    const QString cercato = QFileInfo(executable).canonicalFilePath();
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QString proc = QStringLiteral("/proc/") + pid;
        if (QFileInfo(proc + QStringLiteral("/exe")).symLinkTarget() != cercato)
            continue;
        QFile status(proc + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            return std::nullopt;
        for (const QByteArray &riga : status.readAll().split('\n')) {
            if (riga.startsWith("VmHWM:"))
                return riga.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return std::nullopt;
}

// The pixels of the band where the settings window shows its twenty previews (1024 x 768, as
// the screen is) that differ from the default background, "Azzurro Chiaro".
int fuoriSfondo(const QImage &schermo)
{
    const QColor azzurro(0xC0, 0xFF, 0xFF);
    int n = 0;
    for (int y = 250; y < 380; ++y) {
        for (int x = 20; x < 640; ++x)
            n += schermo.pixelColor(x, y) != azzurro;
    }
    return n;
}

// The switch cursor of a game window (blue) is on the screen.
bool cursoreVisibile(const QImage &schermo)
{
    for (int y = 0; y < schermo.height(); y += 2) {
        for (int x = 0; x < schermo.width(); x += 2) {
            if (schermo.pixelColor(x, y) == QColor(0, 0, 0xFF))
                return true;
        }
    }
    return false;
}

} // namespace

void TestFileStrani::windowsGoOnAnswering()
{
    QFETCH(QString, kind);
    // The program's own folder, as the build lays it out, with the program beside its files.
    ProgramEnvironment env(QStringLiteral(TRALVI_PROGRAM_FOLDER), QStringLiteral("vascorel2"));
    const QString cartella = env.programFolder();
    const QString eseguibile = cartella + QStringLiteral("/Vascorel2");
    QVERIFY(QFile::copy(QStringLiteral(TRALVI_PROGRAM_FILE), eseguibile));
    const auto strano = [&](const QString &percorso) {
        QFile::remove(percorso);
        return oddfiles::make(kind, percorso);
    };
    // Archive 1, the default one, and every picture and sound of the program's own.
    for (int k = 1; k <= 20; ++k)
        QVERIFY(strano(cartella + QStringLiteral("/archiviimmagini/1/%1.jpg").arg(k)));
    for (const QString &sotto : {QStringLiteral("immagini"), QStringLiteral("suoni")}) {
        const QDir d(cartella + QLatin1Char('/') + sotto);
        for (const QString &file : d.entryList(QDir::Files))
            QVERIFY(strano(d.filePath(file)));
    }

    // Memory the program frees goes back at once: its peak shows what it held, not what the
    // address sanitizer of a test build keeps aside.
    const QByteArray asan = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "quarantine_size_mb=0");
    P program(eseguibile);
    qputenv("ASAN_OPTIONS", asan);
    QVERIFY(program.isStarted());
    const auto menu = program.startToNextForm({{P::kSpace}});
    QVERIFY(menu);

    // The settings: empty frames for archive 1; the archive bar moved on shows archive 2.
    program.press({{P::kTab}, {P::kSpace}});
    const auto impostazioni = program.waitForNextForm(menu->id);
    QVERIFY(impostazioni);
    // The shortest display, for the game below.
    program.press({{0xff50 /* Home */}});
    const auto anteprime = [&] { return fuoriSfondo(program.screenshot()); };
    // Twenty empty frames: their lines alone.
    QVERIFY(program.waitFor([&](const QList<P::Window> &) { return anteprime() < 5000; }));
    // The archive bar's arrows (1024 x 768): the right one, then the left one.
    program.click(*impostazioni, {620, 178});
    QVERIFY2(program.waitFor([&](const QList<P::Window> &) { return anteprime() > 30000; }),
             "the previews of archive 2 never showed");
    // Back on archive 1, the first. A loaded machine may take the right arrow's click as held
    // down and go on past archive 2: the left arrow is clicked until archive 1 shows.
    QVERIFY(program.waitFor([&](const QList<P::Window> &) {
        if (anteprime() < 5000)
            return true;
        program.click(*impostazioni, {243, 178});
        QThread::msleep(300);
        return false;
    }));
    program.requestClose(*impostazioni);
    QVERIFY(program.waitForDialog());
    program.press({{P::kReturn}});
    const auto menu2 = program.waitForNextForm(impostazioni->id);
    QVERIFY(menu2);

    // "Ricordare due" on archive 1: the switches frame a choice and pick it, with its sound.
    program.press({{P::kTab}, {P::kTab}, {P::kSpace}});
    const auto gioco = program.waitForNextForm(menu2->id);
    QVERIFY(gioco);
    QVERIFY(program.waitFor([&](const QList<P::Window> &) {
        program.press({{P::kSpace}});
        return cursoreVisibile(program.screenshot());
    }));
    program.press({{P::kReturn}});
    QVERIFY(program.waitFor(
        [&](const QList<P::Window> &) { return !cursoreVisibile(program.screenshot()); }));
    program.requestClose(*gioco);
    QVERIFY(program.waitForDialog());
    program.press({{P::kReturn}});
    const auto menu3 = program.waitForNextForm(gioco->id);
    QVERIFY(menu3);

    // At most the start of each file was held, never anything near the huge file's size.
    const std::optional<qint64> picco = piccoMemoria(eseguibile);
    QVERIFY(picco);
    QVERIFY2(*picco < 200 * 1024, qPrintable(QStringLiteral("peak memory %1 kB").arg(*picco)));

    // "Esci", "Sì"; then a settings file of the same kind: the next start takes the defaults.
    program.press({{P::kSpace}});
    QVERIFY(program.waitForDialog());
    program.press({{P::kReturn}});
    QCOMPARE(program.waitForExit(), std::optional(0));
    QVERIFY(strano(program.settingsRoot() + QStringLiteral("/vascorel2.INI")));
    QVERIFY(program.restart());
    const auto splash = program.waitForNextForm();
    QVERIFY(splash);
    program.press({{P::kSpace}});
    QVERIFY(program.waitForNextForm(splash->id));
}

QTEST_GUILESS_MAIN(TestFileStrani)
#include "tst_filestrani.moc"
