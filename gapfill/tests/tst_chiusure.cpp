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
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<bool>("windowManager");
    for (const bool wm : {false, true}) {
        const char *con = wm ? "with a window manager" : "without a window manager";
        for (const char *f :
             {"name window", "exercise window, then No", "exercise window, then Sì",
              "exit question", "worksheet", "about window", "open dialog", "font dialog"})
            QTest::addRow("%s, %s", f, con) << QString::fromLatin1(f) << wm;
    }
}

void TestChiusure::chiusura()
{
    QFETCH(QString, finestra);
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

    if (finestra == QLatin1String("name window")) {
        // Nothing is kept yet: the program ends.
        programma.requestClose(*nome);
        QCOMPARE(programma.settleAfter(*nome), std::optional(P::After::Ended));
        return;
    }
    programma.press(entra());
    const auto esercizio = programma.waitForNextForm(nome->id);
    QVERIFY(esercizio);

    if (finestra.startsWith(QLatin1String("exercise window"))) {
        // As "Esci": the question.
        if (finestra.endsWith(QLatin1String("No"))) {
            checkNoKeepsTheWindow(programma, *esercizio, SayNo::Escape);
            return;
        }
        QVERIFY(closeAsks(programma, *esercizio));
        programma.press({{P::kReturn}});
        QCOMPARE(programma.settleAfter(*esercizio), std::optional(P::After::Ended));
        return;
    }
    if (finestra == QLatin1String("exit question")) {
        // As "No".
        programma.press(esci());
        const auto domanda = programma.waitForDialog();
        QVERIFY(domanda);
        programma.requestClose(*domanda);
        QVERIFY(waitForOnly(programma, *esercizio));
        QVERIFY(programma.isRunning());
        return;
    }

    const bool dialogo = finestra.endsWith(QLatin1String("dialog"));
    if (finestra == QLatin1String("worksheet"))
        programma.press(stampaScheda());
    else if (finestra == QLatin1String("about window"))
        programma.press(about());
    else if (finestra == QLatin1String("open dialog"))
        programma.press(apri());
    else
        programma.press(fontTesto());
    const auto aperta = nuovaFinestra(programma, {esercizio->id}, dialogo);
    QVERIFY(aperta);
    // As "Esci" of the worksheet, "Chiudi" of the about window, Cancel of a dialog: back to
    // the exercise window.
    programma.requestClose(*aperta);
    QVERIFY(waitForOnly(programma, *esercizio));
    QVERIFY(programma.isRunning());
    // And the program goes on: its exit question still comes.
    QVERIFY(programma.waitForFocus(*esercizio));
    programma.press(esci());
    QVERIFY(programma.waitForDialog());
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestChiusure test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chiusure.moc"
