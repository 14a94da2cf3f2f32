#include "rottemenu.h"
#include "sulmenu.h"

#include "closequestion.h"

#include <QTest>

#include <algorithm>

using namespace pomarelle;

namespace {

// The menu on a screen of 1024 x 768 under its menu bar of 19 pixels (the window's inside
// 1024 x 749 for the design's 9495 x 6135 twips): buttons of 3000 x 700 twips, 323 x 85
// pixels, in three columns at 120, 3240 and 6360 twips (13, 349 and 686 pixels) and seven
// rows from 120 twips 840 apart (34, 136, 239, 341, 444, 546 and 649 pixels). Column 3 has
// no button in row 6, only the sound box.
constexpr int kColonne[] = {13, 349, 686};
constexpr int kRighe[] = {34, 136, 239, 341, 444, 546, 649};

bool diverso(QRgb a, QRgb b)
{
    return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                     qAbs(qBlue(a) - qBlue(b))}) >= 16;
}

// Whether the screen shows the menu: a button near the top left corner of each of its places,
// on the window's one background colour (the margin at the left) in the gaps between them.
bool mostraIlMenu(const QImage &schermo)
{
    if (schermo.size() != QSize(1024, 768))
        return false;
    const QRgb sfondo = schermo.pixel(5, 400);
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 7; ++r) {
            const int x = kColonne[c], y = kRighe[r];
            // Above the row: the gap from the one before, or from the menu bar.
            if (schermo.pixel(x + 160, y - 8) != sfondo)
                return false;
            if (!(c == 2 && r == 5) && !diverso(schermo.pixel(x + 10, y + 10), sfondo))
                return false;
        }
    }
    return schermo.pixel(500, 760) == sfondo;
}

// Waits until the screen shows the menu, at most RealProgram::kPatienceMs.
bool aspettaIlMenu(RealProgram &programma)
{
    return programma.waitFor(
        [&](const QList<RealProgram::Window> &) { return mostraIlMenu(programma.screenshot()); });
}

} // namespace

// Pomarelle run for real, each of its windows closed by the window manager (WM_DELETE_WINDOW,
// as Alt+F4 or a title bar's close sends it), with and without a window manager: the close
// does what the window's own way out does, and the program never goes on without a window.
// The splash goes on to the menu; an exercise asks, as its "Esci" does, whether to go back to
// the menu. The menu's own close, which asks whether to end, is in tst_uscita. The rows share
// one start of the program for each set-up, from one menu to the next.
class TestChiusure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splashGoesOnToTheMenu_data();
    void splashGoesOnToTheMenu();
    void exerciseAsksAndGoesBackToTheMenu_data();
    void exerciseAsksAndGoesBackToTheMenu();

private:
    SulMenu m_sulMenu;
};

void TestChiusure::splashGoesOnToTheMenu_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("no window manager") << false;
    QTest::newRow("under a window manager") << true;
}

void TestChiusure::splashGoesOnToTheMenu()
{
    QFETCH(bool, windowManager);
    const RealProgram::Options opzioni{.windowManager = windowManager};
    auto programma = std::make_unique<RealProgram>(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma->isStarted());
    const auto avvio = programma->waitForNextForm();
    QVERIFY(avvio);
    // The splash, once drawn, is no menu.
    QVERIFY(programma->waitForDrawn(*avvio));
    QVERIFY(!mostraIlMenu(programma->screenshot()));
    programma->requestClose(*avvio);
    QCOMPARE(programma->settleAfter(*avvio), std::optional(RealProgram::After::Form));
    const auto menu = programma->waitForNextForm(avvio->id);
    QVERIFY(menu);
    QVERIFY(aspettaIlMenu(*programma));
    QCOMPARE(programma->dialogsShown(), 0);
    m_sulMenu.rendi(opzioni, std::move(programma), *menu);
}

void TestChiusure::exerciseAsksAndGoesBackToTheMenu_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("primaNo");
    // Every window the menu opens, reached by Tab from the first button as a keyboard user
    // does; every other one under a window manager. Two of them are first answered No.
    int tab = 0;
    for (const RottaMenu &r : kRotteMenu) {
        const bool no = tab == 0 || tab == 13;
        QTest::addRow("%s%s%s", r.finestra, tab % 2 ? ", under a window manager" : "",
                      no ? ", No first" : "")
            << tab << (tab % 2 == 1) << no;
        ++tab;
    }
}

void TestChiusure::exerciseAsksAndGoesBackToTheMenu()
{
    QFETCH(int, tab);
    QFETCH(bool, windowManager);
    QFETCH(bool, primaNo);
    const RealProgram::Options opzioni{.windowManager = windowManager};
    const auto esercizio = m_sulMenu.apri(opzioni, tab);
    QVERIFY(esercizio);
    RealProgram &programma = *esercizio->programma;
    const RealProgram::Window &finestra = esercizio->finestra;
    // "No" is Escape; "Sì" (Enter, on the first button) brings the menu back.
    checkCloseGoesBack(programma, finestra, primaNo ? std::optional(SayNo::Escape) : std::nullopt);
    if (QTest::currentTestFailed())
        return;
    const auto menu = programma.waitForNextForm(finestra.id);
    QVERIFY(menu);
    QVERIFY(aspettaIlMenu(programma));
    m_sulMenu.rendi(opzioni, *menu);
}

QTEST_GUILESS_MAIN(TestChiusure)
#include "tst_chiusure.moc"
