/*
 * Plays one whole session in a single process, with real clicks only. A fixed seed drives the
 * draws, and every question is answered Yes. The menu opens each of the four exercises in turn.
 * Each exercise is answered wrongly once and then solved, and left through its menu back to the
 * menu. The final Esci asks to quit. Sounds, questions and counts are then checked over the whole
 * run.
 */
#include "rhythm/tests/finestreprova.h"
#include "rhythm/ui/battoloapp.h"
#include "rhythm/ui/formavvio.h"
#include "rhythm/ui/formesercizio.h"
#include "rhythm/ui/formmenu.h"

#include "programenvironment.h"
#include "windowtesting.h"

#include <QAction>
#include <QTest>

using namespace battolo;
using namespace finestreprova;

// A whole run in one process, with real clicks only: the splash, the menu, each of the four
// exercises solved by reading its row or table, back to the menu with the counts at 0, and
// the exit.
class TestPercorso : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeRun();
};

void TestPercorso::wholeRun()
{
    ProgramEnvironment env(QStringLiteral(TRALVI_PROGRAM_FOLDER), "battolo");
    // Yes to every question: each mnuEsci returns to the menu and the final Esci asks to quit.
    env.msgBoxAnswer = vb::vbYes;
    auto app = env.makeApp<BattoloApp>(std::make_unique<ClockRandom>(2026u));

    FormAvvio &splash = app->window<FormAvvio>();
    splash.show();
    QVERIFY(QTest::qWaitForWindowActive(splash.widget(), windowtesting::kPatienceMs));
    // Any click on the splash opens the menu; here it is Shape1 index 1.
    clicca(splash, centro(splash, "Shape1", 1));
    windowtesting::flushEvents();
    QVERIFY(!splash.isLoaded());

    const std::pair<const char *, int> esercizi[] = {
        {"Command7", 1}, {"Command1", 2}, {"Command2", 3}, {"Command3", 4}};
    for (const auto &[pulsante, numero] : esercizi) {
        FormMenu &m = app->window<FormMenu>();
        QVERIFY(m.isActive());
        QVERIFY(QTest::qWaitForWindowExposed(m.widget(), windowtesting::kPatienceMs));
        clicca(m, centro(m, pulsante));
        windowtesting::flushEvents();
        QVERIFY(!m.isLoaded());
        Form *f = FormManager::activeForm();
        QVERIFY(f);
        QCOMPARE(f->name(), QStringLiteral("FormEs%1").arg(numero));
        QVERIFY(QTest::qWaitForWindowExposed(f->widget(), windowtesting::kPatienceMs));
        QCOMPARE(testo(*f, "EtichettaEsatti"), QString("0"));
        QCOMPARE(testo(*f, "EtichettaErrati"), QString("0"));
        // One wrong answer, then the right ones until the task is complete.
        clicca(*f, centro(*f, "Label3", casella(*f, atteso(*f, numero), false)));
        QCOMPARE(testo(*f, "EtichettaErrati"), QString(" 1"));
        int risposte = 0;
        // The bound of ten stops the loop if the task never completes.
        while (!w(*f, "BottoneAvanti")->isEnabled() && risposte < 10) {
            const int box = casella(*f, atteso(*f, numero));
            QVERIFY(box >= 0);
            clicca(*f, centro(*f, "Shape2", box));
            ++risposte;
        }
        // Hidden cells per exercise: 7 in the row of two, 6 in the longer rows, 1 in the table.
        QCOMPARE(risposte, numero == 1 ? 7 : numero == 4 ? 1 : 6);
        QCOMPARE(testo(*f, "EtichettaEsatti"), QString(" 1"));
        qobject_cast<QAction *>(f->widget()->control(QStringLiteral("mnuEsci")))->trigger();
        windowtesting::flushEvents();
        QVERIFY(!f->isLoaded());
        // Going back to the menu zeroes the counts, so each exercise starts again from 0 and 0.
        QCOMPARE(app->stato.RightCount, 0);
        QCOMPARE(app->stato.WrongCount, 0);
    }
    // Four wrong answers and four praises.
    const QStringList suoni = recordedSounds(*app).played;
    // One error sound and one praise per exercise: 8 in all.
    QCOMPARE(suoni.size(), 8);
    QCOMPARE(suoni.filter("/suoni/no.wav").size(), 4);

    FormMenu &m = app->window<FormMenu>();
    clicca(m, centro(m, "BottoneEsci"));
    QCOMPARE(env.quitRequests, 1);
    // Four return-to-menu questions and the exit question.
    QCOMPARE(env.messages.size(), 5);
    QCOMPARE(env.messages.last().prompt, QString("Vuoi uscire dal programma?"));
    // The app is dropped and its events flushed before env leaves scope.
    app.reset();
    windowtesting::flushEvents();
}

QTEST_MAIN(TestPercorso)
#include "tst_percorso.moc"
