#include "maze/tests/trivantireale.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QTest>
#include <QThread>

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
    // Its buttons wait a second; then Space moves on to "Vai al prossimo livello", Enter presses.
    QThread::msleep(2500);
    programma.press({{RealProgram::kSpace}, {RealProgram::kReturn}});
    const auto corsa = programma.waitForNextForm(finale->id);
    QVERIFY(corsa);

    // The run waits three seconds, enters the maze, then takes a step every 1.8 seconds or
    // loses a life and starts again: watched over its first steps, in the upper half of the
    // maze, where they fall.
    int conBarra = 0;
    const QDeadlineTimer scadenza(9000);
    while (!scadenza.hasExpired()) {
        const QImage schermo = programma.screenshot();
        const QRect bordo = bordoDelLabirinto(schermo, kMuri);
        QVERIFY(bordo.width() > 100);
        const QRect meta(bordo.left(), bordo.top(), bordo.width(), bordo.height() / 2);
        const int barre = macchie(schermo, meta, kBarra);
        if (barre > 1)
            salvaSchermata(programma, QStringLiteral("corsa-scansione-barre"));
        QVERIFY2(barre <= 1, qPrintable(QStringLiteral("%1 scanning bars").arg(barre)));
        // A bar where the path has gone in.
        if (barre == 1 && quanti(schermo, meta, kPercorso) > 0)
            ++conBarra;
        QThread::msleep(100);
    }
    salvaSchermata(programma, QStringLiteral("corsa-scansione"));
    QVERIFY(conBarra > 0);
}

QTEST_GUILESS_MAIN(TestCorsaScansione)
#include "tst_corsascansione.moc"
