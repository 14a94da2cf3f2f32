#include "maze/tests/trivantireale.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTest>
#include <QThread>

using namespace trivantireale;

// Trivanti run for real: the window manager's close (Alt+F4, the title bar's button) of each
// window the program shows does what that window's own way out does, so the program always
// shows a window afterwards: the splash and the settings, about and maze windows lead to the
// level menu, the level-completed and print windows to the maze.
class TestChiusure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closeDoesTheWindowsWayOut_data();
    void closeDoesTheWindowsWayOut();
};

namespace {

enum class Dopo { Menu, Labirinto };

// The about window, from the menu bar: "Informazioni", then its second item, "about".
std::optional<Finestra> informazioni(RealProgram &programma, const Finestra &menu)
{
    if (!cliccaVoceDelMenu(programma, menu, 1))
        return std::nullopt;
    programma.press({{kGiu}, {kGiu}, {RealProgram::kReturn}});
    return programma.waitForNextForm(menu.id);
}

// Waits until the screen shows what `dopo` names: the menu after its set-up, or a maze.
bool mostra(RealProgram &programma, Dopo dopo)
{
    const QDeadlineTimer scadenza(20000);
    while (!scadenza.hasExpired()) {
        const QImage schermo = programma.screenshot();
        if (dopo == Dopo::Menu ? mostraIlMenu(schermo) : mostraUnLabirinto(schermo, kMuri))
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace

void TestChiusure::closeDoesTheWindowsWayOut_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<bool>("gestore");
    QTest::addColumn<int>("dopo");
    const QList<std::pair<const char *, Dopo>> finestre = {
        {"splash", Dopo::Menu},
        {"maze, levels 1 to 5", Dopo::Menu},
        {"running maze, levels 6 to 8", Dopo::Menu},
        {"growing maze, levels 9 to 16", Dopo::Menu},
        {"level completed", Dopo::Labirinto},
        {"print window", Dopo::Labirinto},
        {"settings", Dopo::Menu},
        {"about, after a maze", Dopo::Menu},
    };
    for (const bool gestore : {false, true}) {
        for (const auto &[finestra, dopo] : finestre) {
            QTest::addRow("%s, %s", finestra, gestore ? "openbox" : "no window manager")
                << QString::fromLatin1(finestra) << gestore << int(dopo);
        }
    }
}

void TestChiusure::closeDoesTheWindowsWayOut()
{
    QFETCH(QString, finestra);
    QFETCH(bool, gestore);
    QFETCH(int, dopo);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), {.windowManager = gestore});
    QVERIFY(programma.isStarted());

    // Each window as a teacher or a child reaches it.
    std::optional<Finestra> daChiudere;
    std::optional<Finestra> menu;
    // The default user plays level 4, in the fixed grid.
    const auto labirinto = [&](std::optional<int> livello = std::nullopt) {
        menu =
            livello ? menuConProfilo(programma, profiloDiProva(*livello)) : finoAlMenu(programma);
        return menu ? gioca(programma, *menu) : std::nullopt;
    };
    if (finestra == "splash") {
        daChiudere = programma.waitForNextForm();
    } else if (finestra == "maze, levels 1 to 5") {
        daChiudere = labirinto();
    } else if (finestra == "running maze, levels 6 to 8") {
        daChiudere = labirinto(6);
        // Closed while the path runs by itself, after its three seconds' wait.
        QThread::msleep(4000);
    } else if (finestra == "growing maze, levels 9 to 16") {
        daChiudere = labirinto(12);
    } else if (finestra == "level completed") {
        if (const auto lab = labirinto(0)) {
            Passi frecce(false);
            daChiudere = cinqueLabirinti(programma, *lab, 6, 9, kMuri, kSimbolo, kPercorso, frecce);
        }
    } else if (finestra == "print window") {
        // "Stampa", the last item of the menu "Trivanti", on the growing grid.
        const auto lab = labirinto(8);
        if (lab && cliccaVoceDelMenu(programma, *lab, 0)) {
            programma.press({{kSu}, {RealProgram::kReturn}});
            // Over the maze, which waits for it.
            programma.waitFor([&](const QList<Finestra> &finestre) {
                for (const Finestra &f : finestre) {
                    if (f.id != lab->id && programma.focusWindow() == f.id)
                        daChiudere = f;
                }
                return daChiudere.has_value();
            });
            if (daChiudere && daChiudere->dialog)
                QFAIL("no printer to print with: run tools/start-cups.sh first");
        }
    } else if (finestra == "settings") {
        menu = finoAlMenu(programma);
        if (menu && cliccaVoceDelMenu(programma, *menu, 0))
            daChiudere = programma.waitForNextForm(menu->id);
    } else if (finestra == "about, after a maze") {
        // The maze loads the pictures it shares with the next mazes, which stay loaded.
        const auto lab = labirinto();
        QVERIFY(lab);
        programma.requestClose(*lab);
        QCOMPARE(programma.settleAfter(*lab), std::optional(RealProgram::After::Form));
        const auto ritorno = programma.waitForNextForm(lab->id);
        QVERIFY(ritorno);
        QVERIFY(mostra(programma, Dopo::Menu));
        daChiudere = informazioni(programma, *ritorno);
    }
    QVERIFY2(daChiudere, "the window to close did not show");
    salvaSchermata(programma, QStringLiteral("chiusura-") + finestra);

    programma.requestClose(*daChiudere);
    QCOMPARE(programma.settleAfter(*daChiudere), std::optional(RealProgram::After::Form));
    QVERIFY(programma.waitForNextForm(daChiudere->id));
    QVERIFY(mostra(programma, Dopo(dopo)));
    QCOMPARE(programma.dialogsShown(), 0);
    if (finestra == "settings") {
        // Left as "Esci" leaves it: the profile saved.
        QVERIFY(QFileInfo::exists(programma.settingsRoot() + "/trivanti/_predefinito.INI"));
    }
}

QTEST_GUILESS_MAIN(TestChiusure)
#include "tst_chiusure.moc"
