#include "realprogram.h"

#include <QTest>

// Lacunetto run for real, as a process on an X display of its own: the menu "Esci" of the
// exercise window, or the window manager's close of it, writes the settings and asks once; "Sì"
// ends the program at once with status 0, "No" leaves it running.
class TestUscita : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitQuestion_data() { addExitQuestionRows(); }
    void exitQuestion()
    {
        using P = RealProgram;
        // A name and Enter pass the name window; Alt opens the menu bar on its first item, and
        // "Esci" is the last.
        const KeysToExit tasti{
            {{'a'}, {'n'}, {'n'}, {'a'}, {P::kReturn}}, {}, {{P::kAlt}, {P::kLeft}, {P::kReturn}}};
        checkExitQuestion(QStringLiteral(TRALVI_PROGRAM_FILE), tasti);
    }
};

QTEST_GUILESS_MAIN(TestUscita)
#include "tst_uscita.moc"
