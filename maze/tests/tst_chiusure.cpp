#include "maze/tests/trivantireale.h"

#include <QFileInfo>
#include <QTest>

using namespace trivantireale;

// Trivanti run for real: the window manager's close (Alt+F4, the title bar's button) of each
// window the program shows does what that window's own way out does, so the program always
// shows a window afterwards: the splash and the settings, about and maze windows lead to the
// level menu, the level-completed and print windows to the maze. A run of the program goes
// through several windows, a teacher's profile saved between its starts. Built once without a
// window manager and once with one.
class TestChiusure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuWindowsAndMazesLeadToTheMenu();
    void printAndLevelCompletedLeadToTheMaze();

private:
    // `finestra` closed: true when the program settles on one other form (kept in m_dopo),
    // holding the keyboard, showing what `mostra` looks for, and asks nothing.
    bool chiudi(std::optional<Finestra> finestra, const char *quale,
                const std::function<bool(const QImage &)> &mostra);

    // A window manager on the display (openbox), or none.
    const bool m_gestore = TRIVANTI_CHIUSURE_CON_GESTORE;
    std::optional<RealProgram> m_programma;
    std::optional<Finestra> m_dopo;
};

namespace {

// "Stampa", the last item of the menu "Trivanti": the print window over the maze, which waits
// for it.
std::optional<Finestra> stampa(RealProgram &programma, const Finestra &labirinto)
{
    if (!cliccaVoceDelLabirinto(programma, labirinto, 0))
        return std::nullopt;
    programma.press({{kSu}, {RealProgram::kReturn}});
    return finestraSopra(programma, labirinto);
}

bool mostraIlLabirinto(const QImage &schermo)
{
    return mostraUnLabirinto(schermo, kMuri);
}

// The status bar along the bottom of the maze window `finestra` (25 pixels high): the player,
// the level and the counters.
QImage barraDiStato(RealProgram &programma, const QImage &schermo, const Finestra &finestra)
{
    const QRect f = programma.geometry(finestra);
    return schermo.copy(f.left(), f.bottom() - 24, f.width(), 25);
}

} // namespace

bool TestChiusure::chiudi(std::optional<Finestra> finestra, const char *quale,
                          const std::function<bool(const QImage &)> &mostra)
{
    RealProgram &programma = *m_programma;
    m_dopo.reset();
    if (!finestra)
        return QTest::qVerify(false, "finestra", quale, __FILE__, __LINE__);
    salvaSchermata(programma, QStringLiteral("chiusura-") + QString::fromLatin1(quale));
    programma.requestClose(*finestra);
    if (programma.settleAfter(*finestra) == RealProgram::After::Form)
        m_dopo = programma.waitForNextForm(finestra->id);
    return QTest::qVerify(m_dopo && aspettaLoSchermo(programma, mostra) &&
                              programma.dialogsShown() == 0,
                          "closed", quale, __FILE__, __LINE__);
}

void TestChiusure::menuWindowsAndMazesLeadToTheMenu()
{
    RealProgram &programma = m_programma.emplace(QStringLiteral(TRALVI_PROGRAM_FILE),
                                                 RealProgram::Options{.windowManager = m_gestore});
    QVERIFY(programma.isStarted());
    const QString profilo = programma.settingsRoot() + QStringLiteral("/trivanti/_predefinito.INI");

    // The splash, the settings, a maze of levels 1 to 5 (the default user's level 4) and the
    // about window once a maze has loaded the pictures it shares with the next mazes: each
    // back to the menu.
    if (!chiudi(programma.waitForNextForm(), "splash", mostraIlMenu))
        return;
    QVERIFY(!QFileInfo::exists(profilo));
    QVERIFY(cliccaVoceDelMenu(programma, *m_dopo, 0));
    if (!chiudi(programma.waitForNextForm(m_dopo->id), "settings", mostraIlMenu))
        return;
    // Left as "Esci" leaves it: the profile saved.
    QVERIFY(QFileInfo::exists(profilo));
    if (!chiudi(gioca(programma, *m_dopo), "maze, levels 1 to 5", mostraIlMenu))
        return;
    if (!chiudi(informazioni(programma, *m_dopo), "about, after a maze", mostraIlMenu))
        return;
    QVERIFY(esciDalMenu(programma));

    // The running maze, closed while the path runs by itself after its three seconds' wait.
    auto menu = riavviaConProfilo(programma, profiloDiProva(6));
    QVERIFY(menu);
    const auto corsa = gioca(programma, *menu);
    QVERIFY(corsa);
    QVERIFY(aspettaLoSchermo(programma, [](const QImage &schermo) {
        const QRect griglia = bordoDelLabirinto(schermo, kMuri);
        return !griglia.isEmpty() && quanti(schermo, griglia, kPercorso) > 0;
    }));
    if (!chiudi(corsa, "running maze, levels 6 to 8", mostraIlMenu))
        return;
    QVERIFY(esciDalMenu(programma));

    menu = riavviaConProfilo(programma, profiloDiProva(12));
    QVERIFY(menu);
    if (!chiudi(gioca(programma, *menu), "growing maze, levels 9 to 16", mostraIlMenu))
        return;
}

void TestChiusure::printAndLevelCompletedLeadToTheMaze()
{
    RealProgram &programma = m_programma.emplace(QStringLiteral(TRALVI_PROGRAM_FILE),
                                                 RealProgram::Options{.windowManager = m_gestore});
    QVERIFY(programma.isStarted());

    // The print window of the growing grid: back to its maze, which then leads to the menu.
    auto menu = menuConProfilo(programma, profiloDiProva(8));
    QVERIFY(menu);
    const auto crescente = gioca(programma, *menu);
    QVERIFY(crescente);
    const auto finestraStampa = stampa(programma, *crescente);
    if (finestraStampa && finestraStampa->dialog)
        QFAIL("no printer to print with: run tools/start-cups.sh first");
    if (!chiudi(finestraStampa, "print window", mostraIlLabirinto))
        return;
    QCOMPARE(m_dopo->id, crescente->id);
    if (!chiudi(m_dopo, "maze after printing", mostraIlMenu))
        return;
    QVERIFY(esciDalMenu(programma));

    // The level-completed window of level 1, closed at once, while its buttons still wait: a new
    // maze of level 1, the fixed grid of 6 x 9, whose status bar reads as the first maze's did
    // (the user, "Livello 1", no hits, no steps).
    menu = riavviaConProfilo(programma, profiloDiProva(0));
    QVERIFY(menu);
    const auto primo = gioca(programma, *menu);
    QVERIFY(primo);
    const auto inizio = aspettaLoSchermo(programma, [](const QImage &schermo) {
        return leggiLabirinto(schermo, kMuri, 6, 9, kSimbolo).has_value();
    });
    QVERIFY(inizio);
    const QImage barraPrima = barraDiStato(programma, *inizio, *primo);
    Passi frecce(false);
    const auto finale =
        cinqueLabirinti(programma, *primo, 6, 9, kMuri, kSimbolo, kPercorso, frecce);
    if (!chiudi(finale, "level completed", [](const QImage &schermo) {
            return leggiLabirinto(schermo, kMuri, 6, 9, kSimbolo).has_value();
        }))
        return;
    QVERIFY(aspettaLoSchermo(programma, [&](const QImage &schermo) {
        return barraDiStato(programma, schermo, *m_dopo) == barraPrima;
    }));
}

QTEST_GUILESS_MAIN(TestChiusure)
#include "tst_chiusure.moc"
