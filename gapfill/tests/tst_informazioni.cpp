#include "gapfill/tests/lacunettovero.h"

#include <QCoreApplication>
#include <QTest>

using namespace lacunetto::vero;

// The about window of the real program covers the screen: under a window manager its whole
// frame, title bar included, and nothing of it lies beyond; without one the window itself.
// "Chiudi" leads back to the exercise, and the window opened again comes up just the same.
class TestInformazioni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void schermoIntero_data();
    void schermoIntero();
};

void TestInformazioni::schermoIntero_data()
{
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("1024x768") << QSize(1024, 768) << true;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
    QTest::newRow("1024x768, no window manager") << QSize(1024, 768) << false;
}

void TestInformazioni::schermoIntero()
{
    QFETCH(QSize, schermo);
    QFETCH(bool, windowManager);
    P::Options opzioni;
    opzioni.screen = schermo;
    opzioni.windowManager = windowManager;
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    const auto esercizio = passaNome(programma);
    QVERIFY(esercizio);
    const QRect tutto(QPoint(0, 0), schermo);
    // Opened again and again in one run, it comes up the same way every time.
    std::optional<QRect> primo;
    for (int volta = 1; volta <= 5; ++volta) {
        // The menu's keys go to the exercise window once it holds the keyboard again.
        QVERIFY(programma.waitForFocus(*esercizio));
        programma.press(about());
        const auto info = nuovaFinestra(programma, {esercizio->id}, false);
        QVERIFY(info);
        QList<QRect> posti;
        const bool coperto = programma.waitFor([&](const QList<P::Window> &) {
            posti = programma.placesShown(*info);
            return !posti.isEmpty() && posti.last() == tutto;
        });
        QVERIFY2(
            coperto,
            qPrintable(QStringLiteral("opening %1: %2").arg(volta).arg(QDebug::toString(posti))));
        // "Chiudi", which holds the focus.
        QVERIFY(programma.waitForFocus(*info));
        QCOMPARE(programma.placesShown(*info).last(), tutto);
        // Its inside lies below the title bar, which the frame holds on the screen.
        const QRect dentro = programma.geometry(*info);
        if (windowManager)
            QVERIFY2(dentro.top() > 0, qPrintable(QDebug::toString(dentro)));
        QVERIFY2(tutto.contains(dentro), qPrintable(QDebug::toString(dentro)));
        if (!primo)
            primo = dentro;
        QCOMPARE(dentro, *primo);
        programma.press({{P::kReturn}});
        QVERIFY(waitForOnly(programma, *esercizio));
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestInformazioni test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_informazioni.moc"
