#include "maze/tests/trivantireale.h"

#include <QDebug>
#include <QTest>

using namespace trivantireale;

// Trivanti run for real under a window manager (openbox): the about window takes the whole
// screen with its frame, so its title bar and its bottom edge, with "Chiudi", are on the screen.
class TestInformazioni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aboutFrameFillsTheScreen_data();
    void aboutFrameFillsTheScreen();
};

void TestInformazioni::aboutFrameFillsTheScreen_data()
{
    QTest::addColumn<QSize>("schermo");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestInformazioni::aboutFrameFillsTheScreen()
{
    QFETCH(QSize, schermo);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE),
                          {.screen = schermo, .windowManager = true});
    QVERIFY(programma.isStarted());
    const auto menu = finoAlMenu(programma);
    QVERIFY(menu);
    const auto about = informazioni(programma, *menu);
    QVERIFY(about);
    // Openbox keeps no part of the screen for itself: the work area is the whole screen.
    const QRect tutto(QPoint(0, 0), schermo);
    QVERIFY2(programma.waitFor([&](const QList<Finestra> &) {
        const QList<QRect> posti = programma.placesShown(*about);
        return !posti.isEmpty() && posti.last() == tutto;
    }),
             qPrintable(QStringLiteral("the frame's places: %1")
                            .arg(QDebug::toString(programma.placesShown(*about)))));
    // Inside it, the window itself below a title bar.
    const QRect dentro = programma.geometry(*about);
    QVERIFY2(tutto.contains(dentro) && dentro.top() > 0 && dentro.height() > schermo.height() / 2,
             qPrintable(QDebug::toString(dentro)));
    salvaSchermata(programma, QStringLiteral("informazioni"));
}

QTEST_GUILESS_MAIN(TestInformazioni)
#include "tst_informazioni.moc"
