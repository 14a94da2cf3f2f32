#include "gapfill/tests/lacunettovero.h"

#include <QCoreApplication>
#include <QTest>

using namespace lacunetto::vero;

// The about window of the real program covers the screen: under a window manager its whole
// frame, title bar included, and nothing of it lies beyond; without one the window itself.
// "Chiudi" leads back to the exercise.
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
    programma.press(about());
    const auto info = nuovaFinestra(programma, {esercizio->id}, false);
    QVERIFY(info);
    const QRect tutto(QPoint(0, 0), schermo);
    QList<QRect> posti;
    const bool coperto = programma.waitFor([&](const QList<P::Window> &) {
        posti = programma.placesShown(*info);
        return !posti.isEmpty() && posti.last() == tutto;
    });
    QVERIFY2(coperto, qPrintable(QDebug::toString(posti)));
    // Its inside lies below the title bar, which the frame holds on the screen.
    if (windowManager)
        QVERIFY(programma.geometry(*info).top() > 0);
    QVERIFY(tutto.contains(programma.geometry(*info)));
    // "Chiudi", which holds the focus.
    QVERIFY(programma.waitForFocus(*info));
    programma.press({{P::kReturn}});
    QVERIFY(waitForOnly(programma, *esercizio));
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestInformazioni test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_informazioni.moc"
