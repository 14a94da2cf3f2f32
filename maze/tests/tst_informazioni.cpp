#include "maze/tests/trivantireale.h"

#include <QDebug>
#include <QTest>

using namespace trivantireale;

// Trivanti run for real under a window manager (openbox) and without one (a kiosk set-up): the
// about window takes the whole screen, under a window manager with its frame, so its title bar
// and its bottom edge, with "Chiudi", are on the screen.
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
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("1024x768") << QSize(1024, 768) << true;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
    QTest::newRow("1024x768, no window manager") << QSize(1024, 768) << false;
}

void TestInformazioni::aboutFrameFillsTheScreen()
{
    QFETCH(QSize, schermo);
    QFETCH(bool, windowManager);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE),
                          {.screen = schermo, .windowManager = windowManager});
    QVERIFY(programma.isStarted());
    const auto menu = finoAlMenu(programma);
    QVERIFY(menu);
    const auto about = informazioni(programma, *menu);
    QVERIFY(about);
    // Openbox keeps no part of the screen for itself: the work area is the whole screen, as it
    // is without a window manager.
    const QRect tutto(QPoint(0, 0), schermo);
    QVERIFY2(programma.waitFor([&](const QList<Finestra> &) {
        const QList<QRect> posti = programma.placesShown(*about);
        return !posti.isEmpty() && posti.last() == tutto;
    }),
             qPrintable(QStringLiteral("the frame's places: %1")
                            .arg(QDebug::toString(programma.placesShown(*about)))));
    // Inside it, the window itself below a title bar; without a window manager, the window is
    // all there is.
    const QRect dentro = programma.geometry(*about);
    if (windowManager)
        QVERIFY2(tutto.contains(dentro) && dentro.top() > 0 &&
                     dentro.height() > schermo.height() / 2,
                 qPrintable(QDebug::toString(dentro)));
    else
        QCOMPARE(dentro, tutto);
    salvaSchermata(programma, QStringLiteral("informazioni"));
}

QTEST_GUILESS_MAIN(TestInformazioni)
#include "tst_informazioni.moc"
