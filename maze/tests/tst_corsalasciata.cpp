#include "maze/tests/trivantireale.h"

#include <QTest>

using namespace trivantireale;

// Trivanti run for real: the running maze (levels 6 to 8) left at once, while it still waits
// before its run, by its own "Torna al menù" or by a close with or without a window manager,
// leads back to the menu, and the program goes on: played again, left again, ended from the
// menu, it starts anew.
class TestCorsaLasciata : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leftWhileItWaits_data();
    void leftWhileItWaits();
};

namespace {

enum class Uscita { TornaAlMenu, Chiusura };

// "Torna al menù", the last item of the running maze's menu bar.
bool tornaAlMenu(RealProgram &programma, const Finestra &corsa)
{
    return cliccaVoceDelLabirinto(programma, corsa, 2);
}

} // namespace

void TestCorsaLasciata::leftWhileItWaits_data()
{
    QTest::addColumn<bool>("gestore");
    QTest::addColumn<QList<Uscita>>("uscite");
    QTest::newRow("no window manager: Torna al menù, then a close")
        << false << QList<Uscita>{Uscita::TornaAlMenu, Uscita::Chiusura};
    QTest::newRow("openbox: Alt+F4, then Torna al menù")
        << true << QList<Uscita>{Uscita::Chiusura, Uscita::TornaAlMenu};
}

void TestCorsaLasciata::leftWhileItWaits()
{
    QFETCH(bool, gestore);
    QFETCH(QList<Uscita>, uscite);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), {.windowManager = gestore});
    QVERIFY(programma.isStarted());
    auto menu = menuConProfilo(programma, profiloDiProva(6));
    QVERIFY(menu);
    for (const Uscita uscita : uscite) {
        // The maze shows over the menu, which goes only once the maze is done waiting.
        programma.press({{RealProgram::kTab, true}, {RealProgram::kSpace}});
        const auto corsa = finestraSopra(programma, *menu);
        QVERIFY(corsa);
        if (uscita == Uscita::Chiusura)
            programma.requestClose(*corsa);
        else
            QVERIFY(tornaAlMenu(programma, *corsa));
        // The menu again, after its set-up, holding the keyboard.
        QCOMPARE(programma.settleAfter(*corsa), std::optional(RealProgram::After::Form));
        menu = programma.waitForNextForm(corsa->id);
        QVERIFY(menu);
        QVERIFY(aspettaLoSchermo(programma, mostraIlMenu));
    }
    // Ended from the menu, it starts again: no other copy is left running.
    QVERIFY(esciDalMenu(programma));
    QVERIFY(programma.restart());
    QVERIFY(programma.waitForNextForm());
    QCOMPARE(programma.dialogsShown(), 0);
}

QTEST_GUILESS_MAIN(TestCorsaLasciata)
#include "tst_corsalasciata.moc"
