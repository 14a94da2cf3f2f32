#include "gapfill/tests/lacunettovero.h"

#include <QCoreApplication>
#include <QTest>

using namespace lacunetto::vero;

// The window manager's close (Alt+F4, the title bar's close) of each window Lacunetto shows,
// sent to the real program: it does what the window's own way out does, and afterwards a
// window of the program is on the screen, or the program has ended with status 0 and starts
// again. With a window manager, and without one as on a switch user's kiosk.
class TestChiusure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chiusura_data();
    void chiusura();
};

void TestChiusure::chiusura_data()
{
    QTest::addColumn<bool>("finestraNome");
    QTest::addColumn<bool>("windowManager");
    // The windows past the name window share one start: each one's close leads back to the
    // exercise window, from which the next one opens.
    for (const bool wm : {false, true}) {
        const char *con = wm ? "with a window manager" : "without a window manager";
        QTest::addRow("name window, %s", con) << true << wm;
        QTest::addRow("every window past it in turn, %s", con) << false << wm;
    }
}

void TestChiusure::chiusura()
{
    QFETCH(bool, finestraNome);
    QFETCH(bool, windowManager);
    P::Options opzioni;
    opzioni.windowManager = windowManager;
    // A text at once, so the exercise window has a worksheet to show.
    opzioni.arguments = {
        QStringLiteral("S=" TRALVI_PROGRAM_FOLDER "/testilacunetto/Il gatto Micio.txt")};
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    const auto nome = programma.waitForNextForm();
    QVERIFY(nome);

    if (finestraNome) {
        // Nothing is kept yet: the program ends.
        programma.requestClose(*nome);
        QCOMPARE(programma.settleAfter(*nome), std::optional(P::After::Ended));
        return;
    }
    programma.press(entra());
    const auto esercizio = programma.waitForNextForm(nome->id);
    QVERIFY(esercizio);

    // As "Esci" of the worksheet, "Chiudi" of the about window, Cancel of a dialog: back to
    // the exercise window, which takes the keys again.
    const struct
    {
        const char *finestra;
        QList<P::Key> tasti;
        bool dialogo;
    } aperture[] = {{"worksheet", stampaScheda(), false},
                    {"about window", about(), false},
                    {"open dialog", apri(), true},
                    {"font dialog", fontTesto(), true}};
    for (const auto &a : aperture) {
        programma.press(a.tasti);
        const auto aperta = nuovaFinestra(programma, {esercizio->id}, a.dialogo);
        QVERIFY2(aperta, a.finestra);
        programma.requestClose(*aperta);
        QVERIFY2(waitForOnly(programma, *esercizio), a.finestra);
        QVERIFY2(programma.isRunning(), a.finestra);
        QVERIFY2(programma.waitForFocus(*esercizio), a.finestra);
    }

    // The exit question's close: as "No".
    programma.press(esci());
    const auto domanda = programma.waitForDialog();
    QVERIFY(domanda);
    programma.requestClose(*domanda);
    QVERIFY(waitForOnly(programma, *esercizio));
    QVERIFY(programma.isRunning());
    QVERIFY(programma.waitForFocus(*esercizio));

    // The exercise window's close, as "Esci": the question, then No, then Sì.
    checkNoKeepsTheWindow(programma, *esercizio, SayNo::Escape);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(closeAsks(programma, *esercizio));
    programma.press({{P::kReturn}});
    QCOMPARE(programma.settleAfter(*esercizio), std::optional(P::After::Ended));
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestChiusure test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chiusure.moc"
