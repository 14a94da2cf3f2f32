#include "gapfill/tests/lacunettovero.h"

#include <QCoreApplication>
#include <QTest>

using namespace lacunetto::vero;

// The about window of the real program under a window manager: its frame, title bar included,
// covers the screen and nothing of it lies beyond, and "Chiudi" leads back to the exercise.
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
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestInformazioni::schermoIntero()
{
    QFETCH(QSize, schermo);
    P::Options opzioni;
    opzioni.screen = schermo;
    opzioni.windowManager = true;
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
