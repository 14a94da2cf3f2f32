#include "maze/tests/trivantireale.h"

#include <QSet>
#include <QTest>

#include <queue>

using namespace trivantireale;

// Trivanti run for real with two switches (manual scanning): the five mazes of level 5 walked
// with Space and Enter, then "Vai al prossimo livello" on the level-completed window opens the
// running maze of level 6, which runs by itself. The scanning bar there shows at the cell the
// path has reached, and at no cell it has left.
class TestCorsaScansione : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void barOnlyAtTheCurrentCell();
};

namespace {

bool uguale(QRgb a, QRgb b)
{
    return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

// The separate patches of `colore` inside `dove`, touching pixels counted as one patch.
int macchie(const QImage &schermo, const QRect &dove, QRgb colore)
{
    QSet<QPoint> visti;
    int n = 0;
    for (int y = dove.top(); y <= dove.bottom(); ++y) {
        for (int x = dove.left(); x <= dove.right(); ++x) {
            if (!uguale(schermo.pixel(x, y), colore) || visti.contains({x, y}))
                continue;
            ++n;
            std::queue<QPoint> coda;
            coda.push({x, y});
            visti.insert({x, y});
            while (!coda.empty()) {
                const QPoint p = coda.front();
                coda.pop();
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (dove.contains(q) && !visti.contains(q) &&
                        uguale(schermo.pixel(q), colore)) {
                        visti.insert(q);
                        coda.push(q);
                    }
                }
            }
        }
    }
    return n;
}

// The level-completed window's two buttons, at their design places (no scaling), a few pixels
// in from their edges.
const QRect kResta = QRect(7440 / 15, 5040 / 15, 1935 / 15, 735 / 15).adjusted(3, 3, -3, -3);
const QRect kAvanti = QRect(7440 / 15, 5880 / 15, 1935 / 15, 735 / 15).adjusted(3, 3, -3, -3);

// The focused button stands out in yellow (shaded by the style), the others are grey: most of
// its face.
bool evidenziato(const QImage &schermo, const QRect &pulsante)
{
    int gialli = 0;
    for (int y = pulsante.top(); y <= pulsante.bottom(); ++y) {
        for (int x = pulsante.left(); x <= pulsante.right(); ++x) {
            const QRgb c = schermo.pixel(x, y);
            gialli += qRed(c) >= 200 && qGreen(c) >= 200 && qBlue(c) <= 120;
        }
    }
    return gialli * 2 > pulsante.width() * pulsante.height();
}

} // namespace

void TestCorsaScansione::barOnlyAtTheCurrentCell()
{
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE));
    QVERIFY(programma.isStarted());
    trivanti::Profilo profilo = profiloDiProva(4);
    profilo.ModalitaInput = 1;
    const auto menu = menuConProfilo(programma, profilo);
    QVERIFY(menu);
    const auto livello5 = gioca(programma, *menu);
    QVERIFY(livello5);
    Passi interruttori(true);
    const auto finale =
        cinqueLabirinti(programma, *livello5, 6, 9, kMuri, kSimbolo, kPercorso, interruttori);
    QVERIFY(finale);
    // Its buttons wait a second, then the first takes the focus and turns yellow; Space moves the
    // focus on to "Vai al prossimo livello", Enter presses it.
    QVERIFY(aspettaLoSchermo(programma,
                             [](const QImage &schermo) { return evidenziato(schermo, kResta); }));
    programma.press({{RealProgram::kSpace}});
    QVERIFY(aspettaLoSchermo(programma, [](const QImage &schermo) {
        return evidenziato(schermo, kAvanti) && !evidenziato(schermo, kResta);
    }));
    programma.press({{RealProgram::kReturn}});
    const auto corsa = programma.waitForNextForm(finale->id);
    QVERIFY(corsa);

    // The run waits three seconds, enters the maze, then takes a step every 1.8 seconds or
    // loses a life and starts again: watched over three of its ticks (each changes the path
    // drawn), in the upper half of the maze, where its first steps fall.
    int conBarra = 0;
    int barre = 0;
    int tick = 0;
    int percorsoPrima = 0;
    aspettaLoSchermo(programma, [&](const QImage &schermo) {
        const QRect bordo = bordoDelLabirinto(schermo, kMuri);
        if (bordo.width() <= 100)
            return false;
        const QRect meta(bordo.left(), bordo.top(), bordo.width(), bordo.height() / 2);
        barre = macchie(schermo, meta, kBarra);
        if (barre > 1)
            salvaSchermata(programma, QStringLiteral("corsa-scansione-barre"));
        const int percorso = quanti(schermo, meta, kPercorso);
        // A bar where the path has gone in.
        if (barre == 1 && percorso > 0)
            ++conBarra;
        if (percorso != percorsoPrima)
            ++tick;
        percorsoPrima = percorso;
        return barre > 1 || (tick >= 3 && conBarra > 0);
    });
    salvaSchermata(programma, QStringLiteral("corsa-scansione"));
    QVERIFY2(barre <= 1, qPrintable(QStringLiteral("%1 scanning bars").arg(barre)));
    QVERIFY(tick >= 3);
    QVERIFY(conBarra > 0);
}

QTEST_GUILESS_MAIN(TestCorsaScansione)
#include "tst_corsascansione.moc"
