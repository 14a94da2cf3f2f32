#include "closequestion.h"
#include "oddfiles.h"

#include <QFile>
#include <QTest>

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
    // Archive 1, the default one, and every picture and sound of the program's own.
    int strani = 0;
    P::Options options = withOddFiles(kind, {"archiviimmagini/1", "immagini", "suoni"}, strani);
    options.freedMemoryReturned = true;
    P program(QStringLiteral(TRALVI_PROGRAM_FILE), options);
    QVERIFY(program.isStarted());
    // The twenty pictures of archive 1, and more.
    QVERIFY(strani > 20);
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
    // The archive bar, by keys: Right shows archive 2, Left archive 1 again.
    program.press({{P::kTab}, {P::kRight}});
    QVERIFY2(program.waitFor([&](const QList<P::Window> &) { return anteprime() > 30000; }),
             "the previews of archive 2 never showed");
    program.press({{P::kLeft}});
    QVERIFY(program.waitFor([&](const QList<P::Window> &) { return anteprime() < 5000; }));
    const auto menu2 = closeAndSayYes(program, *impostazioni);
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
    const auto menu3 = closeAndSayYes(program, *gioco);
    QVERIFY(menu3);

    // At most the start of each file was held, never anything near the huge file's size.
    const long picco = program.peakMegabytes();
    QVERIFY(picco >= 0);
    QVERIFY2(picco < 200, qPrintable(QStringLiteral("peak memory %1 MB").arg(picco)));

    // "Esci", "Sì"; then a settings file of the same kind: the next start takes the defaults.
    program.press({{P::kSpace}});
    QVERIFY(program.waitForDialog());
    program.press({{P::kReturn}});
    QCOMPARE(program.waitForExit(), std::optional(0));
    const QString fileImpostazioni = program.settingsRoot() + QStringLiteral("/vascorel2.INI");
    QFile::remove(fileImpostazioni);
    QVERIFY(oddfiles::make(kind, fileImpostazioni));
    QVERIFY(program.restart());
    const auto splash = program.waitForNextForm();
    QVERIFY(splash);
    program.press({{P::kSpace}});
    QVERIFY(program.waitForNextForm(splash->id));
}

QTEST_GUILESS_MAIN(TestFileStrani)
#include "tst_filestrani.moc"
