#include "realprogram.h"

#include <QTest>

// Pomarelle run for real, as a process on an X display of its own: "Esci" on the menu, or
// the window manager's close of the menu, asks once; "Sì" ends the program at once with status 0,
// "No" leaves it running.
class TestUscita : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitQuestion_data() { addExitQuestionRows(); }
    void exitQuestion()
    {
        using P = RealProgram;
        // Space passes the splash; the focus starts on the first exercise, and "Esci" is the
        // last in the tab order.
        const KeysToExit tasti{{{P::kSpace}}, {{P::kTab, true}}, {{P::kSpace}}};
        checkExitQuestion(QStringLiteral(TRALVI_PROGRAM_FILE), tasti);
    }
};

QTEST_GUILESS_MAIN(TestUscita)
#include "tst_uscita.moc"
