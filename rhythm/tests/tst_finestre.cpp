/*
 * Drives the program's real windows through a ProgramEnvironment and a BattoloApp built anew for
 * each test. Each test chooses its draws, exact ones with ScriptedRandom and d, or a seed with
 * ClockRandom. It opens a window, then clicks, presses keys, closes it or triggers menu actions.
 * It checks what shows, the questions recorded in m_env->messages, the sounds recorded for m_app
 * and the counts in m_app->stato. A message box answer must be set in m_env->msgBoxAnswer before
 * the action that asks it.
 */
#include "rhythm/tests/finestreprova.h"
#include "rhythm/ui/battoloapp.h"
#include "rhythm/ui/formavvio.h"
#include "rhythm/ui/formesercizio.h"
#include "rhythm/ui/formmenu.h"

#include "programenvironment.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

using namespace battolo;
using namespace finestreprova;

// The windows driven for real: clicks and the two switches, what shows after each, every way
// into a window, the questions answered both ways.
class TestFinestre : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void splashWaitsForAClick_data();
    void splashWaitsForAClick();
    void menuOpensExercises_data();
    void menuOpensExercises();
    void menuExit_data();
    void menuExit();
    void rowSolvedWithClicks_data();
    void rowSolvedWithClicks();
    void tableSolvedWithClicks();
    void solvedWithSwitches_data();
    void solvedWithSwitches();
    void wrongAnswerAndReset();
    void backToMenu_data();
    void backToMenu();
    void creditsAndMenuCaptions_data();
    void creditsAndMenuCaptions();
    void squareAndCircleCentred();

private:
    // Must run once in each test before any window is asked for, since m_app stays null until
    // then; the random source passes to makeApp.
    void avvia(std::unique_ptr<RandomSource> random);
    FormEsercizio &apri(int numero);

    // Built by init before every test and dropped by cleanup only after m_app, so the app never
    // outlives its environment.
    std::unique_ptr<ProgramEnvironment> m_env;
    std::unique_ptr<BattoloApp> m_app;
};

namespace {

// The draw r for which floor(n * r) is k.
float d(int k, int n)
{
    // The half step puts the draw in the middle of bin k, so float rounding cannot push it to a
    // neighbour: d(6, 18) = 6.5 / 18 ≈ 0.361, and 18 × 0.361 = 6.5 floors to 6.
    return (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
}

// The colour shown at `at` of the window's client area.
long long pixel(Form &f, QPoint at)
{
    // The client area is grabbed anew on every call, so the result shows what has been painted up
    // to now, not a cached picture.
    return vb::fromQColor(f.widget()->clientArea()->grab().toImage().pixelColor(at));
}

// A point of the client area where no control lies.
QPoint vuoto(Form &f)
{
    const QWidget *area = f.widget()->clientArea();
    // Five pixels in from the bottom right corner, whatever size the window has.
    return {area->width() - 5, area->height() - 5};
}

// Colour in hex and shape of each of the five answer boxes, as "ff/1" strings; comparing two calls
// shows whether an answer rearranged the boxes.
QStringList shapeColours(Form &f)
{
    QStringList out;
    for (int i = 0; i < 5; ++i) {
        const Elemento e = elemento(f, QStringLiteral("Shape2"), i);
        out << QStringLiteral("%1/%2").arg(e.colore, 0, 16).arg(e.forma);
    }
    return out;
}

void menu(Form &f, const char *item)
{
    // Fires the QAction by name, without opening the menu bar; the cast assumes that name belongs
    // to an action.
    qobject_cast<QAction *>(f.widget()->control(QString::fromLatin1(item)))->trigger();
}

} // namespace

void TestFinestre::init()
{
    m_env = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER), "battolo");
}

void TestFinestre::cleanup()
{
    // The app goes first and its pending events are flushed while the environment still exists;
    // only then is the environment dropped.
    m_app.reset();
    windowtesting::flushEvents();
    m_env.reset();
}

void TestFinestre::avvia(std::unique_ptr<RandomSource> random)
{
    m_app = m_env->makeApp<BattoloApp>(std::move(random));
}

FormEsercizio &TestFinestre::apri(int numero)
{
    // Any number other than 1, 2 or 3 opens FormEs4.
    Form *f = nullptr;
    switch (numero) {
    case 1:
        f = &m_app->window<FormEs1>();
        break;
    case 2:
        f = &m_app->window<FormEs2>();
        break;
    case 3:
        f = &m_app->window<FormEs3>();
        break;
    default:
        f = &m_app->window<FormEs4>();
        break;
    }
    f->show();
    // A function that returns a reference cannot use QVERIFY, which needs a void return, so a
    // window that never becomes active ends the whole run here.
    if (!QTest::qWaitForWindowActive(f->widget(), windowtesting::kPatienceMs))
        qFatal("%s not active", qPrintable(f->name()));
    // The cast assumes each of the four exercise forms is a FormEsercizio.
    return *qobject_cast<FormEsercizio *>(f);
}

void TestFinestre::splashWaitsForAClick_data()
{
    // "Name(index)" picks the control to click, an empty string the bare background and "close"
    // the window manager's close.
    QTest::addColumn<QString>("where");
    QTest::newRow("the background") << "";
    QTest::newRow("the green oval") << "Shape1(2)";
    QTest::newRow("the yellow square") << "Shape1(1)";
    QTest::newRow("the title") << "Label2(0)";
    QTest::newRow("the line above") << "Label2(1)";
    QTest::newRow("the window manager's close, as a click") << "close";
}

// Keys leave the splash as it is, the switches' Space and Enter too; a click anywhere, or the
// window manager's close, opens the menu, which takes a background of its own.
void TestFinestre::splashWaitsForAClick()
{
    QFETCH(QString, where);
    // Entry 7 of the title table (yellow), then entry 10 (green) for the menu.
    avvia(std::make_unique<ScriptedRandom>(QList<float>{d(6, 18), d(9, 18)}));
    FormAvvio &splash = m_app->window<FormAvvio>();
    splash.show();
    QVERIFY(QTest::qWaitForWindowActive(splash.widget(), windowtesting::kPatienceMs));
    // The splash background is checked before any key, so a key that repainted it would show up
    // later.
    QCOMPARE(pixel(splash, vuoto(splash)), 0xFFFFLL);
    for (const Qt::Key k :
         {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_A, Qt::Key_Tab}) {
        // Events are flushed after each key, so a key that unloaded the splash is caught by the
        // check that names it.
        tasto(splash, k);
        windowtesting::flushEvents();
        QVERIFY2(splash.isLoaded(), qPrintable(QTest::toString(k)));
    }
    // No key opened the menu or asked a question.
    QVERIFY(!m_app->window<FormMenu>().isLoaded());
    QVERIFY(m_env->messages.isEmpty());

    if (where == QLatin1String("close")) {
        splash.widget()->close();
    } else {
        // "Shape1(2)" splits into "Shape1" and "2)"; chopping the bracket leaves index 2.
        const QPoint at = where.isEmpty() ? vuoto(splash)
                                          : centro(splash, where.section(u'(', 0, 0),
                                                   where.section(u'(', 1).chopped(1).toInt());
        clicca(splash, at);
    }
    windowtesting::flushEvents();
    QVERIFY(!splash.isLoaded());
    FormMenu &m = m_app->window<FormMenu>();
    QVERIFY(m.isActive());
    QVERIFY(QTest::qWaitForWindowExposed(m.widget(), windowtesting::kPatienceMs));
    // The menu paints its own background from the second scripted draw.
    QCOMPARE(pixel(m, vuoto(m)), 0xC000LL);
}

void TestFinestre::menuOpensExercises_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("Battolo a due, Space") << 0 << int(Qt::Key_Space) << "FormEs1";
    QTest::newRow("Battolo a tre, Enter") << 1 << int(Qt::Key_Return) << "FormEs2";
    QTest::newRow("Battolo a quattro, Space") << 2 << int(Qt::Key_Space) << "FormEs3";
    QTest::newRow("Tabella a 9 caselle, Enter") << 3 << int(Qt::Key_Return) << "FormEs4";
    // tabs -1 means a click on Command2 instead of Tab and a switch.
    QTest::newRow("Battolo a quattro, a click") << -1 << 0 << "FormEs3";
}

// The focus starts on the first button and Tab goes down the column; either switch presses
// the button with the focus, and the menu goes.
void TestFinestre::menuOpensExercises()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, window);
    avvia(std::make_unique<ClockRandom>(3u));
    FormMenu &m = m_app->window<FormMenu>();
    m.show();
    QVERIFY(QTest::qWaitForWindowActive(m.widget(), windowtesting::kPatienceMs));
    const QStringList ordine = {"Command7", "Command1", "Command2", "Command3", "BottoneEsci"};
    // On opening, the focus is on Command7, the first button of the column.
    QCOMPARE(QApplication::focusWidget(), w(m, "Command7"));
    if (tabs < 0) {
        clicca(m, centro(m, "Command2"));
    } else {
        for (int i = 0; i < tabs; ++i)
            tasto(m, Qt::Key_Tab);
        // ordine[tabs] is the button that many Tabs reach, e.g. two Tabs reach Command2.
        QCOMPARE(QApplication::focusWidget(), w(m, ordine[tabs]));
        tasto(m, Qt::Key(key));
    }
    windowtesting::flushEvents();
    QVERIFY(!m.isLoaded());
    Form *attiva = FormManager::activeForm();
    QVERIFY(attiva);
    QCOMPARE(attiva->name(), window);
    // The exercise window is the only form left loaded.
    QCOMPARE(FormManager::loadedForms().size(), 1);
}

void TestFinestre::menuExit_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("quits");
    QTest::newRow("Esci, No") << "click" << int(vb::vbNo) << 0;
    QTest::newRow("Esci, Yes") << "click" << int(vb::vbYes) << 1;
    QTest::newRow("Esci by Space, Yes") << "space" << int(vb::vbYes) << 1;
    QTest::newRow("Alt+F4, No") << "close" << int(vb::vbNo) << 0;
    QTest::newRow("Alt+F4, Yes") << "close" << int(vb::vbYes) << 1;
}

void TestFinestre::menuExit()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(int, quits);
    avvia(std::make_unique<ClockRandom>(3u));
    // Set before the action, because the question is answered while that action is handled.
    m_env->msgBoxAnswer = answer;
    FormMenu &m = m_app->window<FormMenu>();
    m.show();
    QVERIFY(QTest::qWaitForWindowActive(m.widget(), windowtesting::kPatienceMs));
    if (how == "click") {
        clicca(m, centro(m, "BottoneEsci"));
    } else if (how == "space") {
        // Four Tabs go from Command7 to BottoneEsci, the fifth in the focus order.
        for (int i = 0; i < 4; ++i)
            tasto(m, Qt::Key_Tab);
        tasto(m, Qt::Key_Space);
    } else {
        m.widget()->close();
    }
    windowtesting::flushEvents();
    QCOMPARE(m_env->messages.size(), 1);
    QCOMPARE(m_env->messages[0].prompt, QString("Vuoi uscire dal programma?"));
    QCOMPARE(m_env->messages[0].style, 36);
    QCOMPARE(m_env->messages[0].title, QString("Battolo"));
    // Yes asks the environment to quit once and No not at all.
    QCOMPARE(m_env->quitRequests, quits);
    // Either way the menu stays loaded, because the quit is only recorded.
    QVERIFY(m.isLoaded());
}

void TestFinestre::rowSolvedWithClicks_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("answers");
    // A row of two has ten cells with three shown, so 7 answers; the longer rows have eleven with
    // five shown, so 6.
    QTest::newRow("row of two") << 1 << 7;
    QTest::newRow("row of three") << 2 << 6;
    QTest::newRow("row of four") << 3 << 6;
}

// Right answers read from the row uncover it without a sound; the last one shows the count,
// plays the praise and hands the focus to "avanti", which either switch presses.
void TestFinestre::rowSolvedWithClicks()
{
    QFETCH(int, numero);
    QFETCH(int, answers);
    // Each row takes its own seed: 12, 13 or 14.
    avvia(std::make_unique<ClockRandom>(11u + static_cast<unsigned>(numero)));
    FormEsercizio &f = apri(numero);
    QVERIFY(visibile(f, "ComandoIconaNo"));
    QVERIFY(!visibile(f, "ComandoIconaSi"));
    QCOMPARE(testo(f, "EtichettaEsatti"), QString("0"));
    QCOMPARE(testo(f, "EtichettaErrati"), QString("0"));
    QVERIFY(!w(f, "BottoneAvanti")->isEnabled());
    // The first hidden cell: index 3 in a row of two, 5 in the others.
    const int primo = numero == 1 ? 3 : 5;
    for (int i = 0; i < f.regole().celle(); ++i)
        QCOMPARE(visibile(f, "Shape1", i), i < primo);
    RecordingSoundSink &suoni = recordedSounds(*m_app);
    for (int n = 0; n < answers; ++n) {
        // Checked before each answer, so only the last answer may sound and count.
        QCOMPARE(suoni.played, QStringList());
        QCOMPARE(testo(f, "EtichettaEsatti"), QString("0"));
        const int box = casella(f, atteso(f, numero));
        QVERIFY(box >= 0);
        // In the middle of the box, where its shape lies over it.
        clicca(f, centro(f, "Shape2", box));
        QVERIFY(visibile(f, "Shape1", primo + n));
        QVERIFY(visibile(f, "ComandoIconaSi"));
        QVERIFY(!visibile(f, "ComandoIconaNo"));
    }
    QCOMPARE(suoni.played.size(), 1);
    QVERIFY(suoni.played[0].contains(QRegularExpression("/suoni/si[1-4]\\.wav$")));
    // After an answer the count shows with a leading blank, unlike the bare "0" written on
    // opening.
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
    QCOMPARE(testo(f, "EtichettaErrati"), QString("0"));
    QCOMPARE(m_app->stato.RightCount, 1);
    QVERIFY(w(f, "BottoneAvanti")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w(f, "BottoneAvanti"));
    // The boxes take no more answers.
    const QStringList caselle = shapeColours(f);
    // The task is complete, so this click changes neither the wrong count nor the boxes.
    clicca(f, centro(f, "Label3", casella(f, elemento(f, "Shape1", 0), false)));
    QCOMPARE(m_app->stato.WrongCount, 0);
    QCOMPARE(shapeColours(f), caselle);

    // Space presses "avanti", which holds the focus, and starts a new task from the same first
    // hidden cell, with the right count kept.
    tasto(f, Qt::Key_Space);
    QVERIFY(!w(f, "BottoneAvanti")->isEnabled());
    QVERIFY(!visibile(f, "Shape1", primo));
    QVERIFY(visibile(f, "Shape1", primo - 1));
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
    QCOMPARE(m_app->stato.NextPosition, primo);
}

void TestFinestre::tableSolvedWithClicks()
{
    avvia(std::make_unique<ClockRandom>(5u));
    FormEsercizio &f = apri(4);
    int nascoste = 0;
    for (int i = 0; i < 9; ++i)
        nascoste += !visibile(f, "Shape1", i);
    // A table hides exactly one of its nine cells.
    QCOMPARE(nascoste, 1);
    const int nascosta = f.regole().HiddenCell();
    QVERIFY(!visibile(f, "Shape1", nascosta));
    // Its bordered box stays.
    QVERIFY(visibile(f, "Label4", nascosta));
    const Elemento cercato = atteso(f, 4);
    clicca(f, centro(f, "Label3", casella(f, cercato)));
    QVERIFY(visibile(f, "Shape1", nascosta));
    QCOMPARE(elemento(f, "Shape1", nascosta), cercato);
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
    QCOMPARE(recordedSounds(*m_app).played.size(), 1);
    QVERIFY(visibile(f, "ComandoIconaSi"));
    QCOMPARE(QApplication::focusWidget(), w(f, "BottoneAvanti"));
    // Enter presses "avanti" too, and the new table again hides one cell.
    tasto(f, Qt::Key_Return);
    QVERIFY(!w(f, "BottoneAvanti")->isEnabled());
    nascoste = 0;
    for (int i = 0; i < 9; ++i)
        nascoste += !visibile(f, "Shape1", i);
    QCOMPARE(nascoste, 1);
}

void TestFinestre::solvedWithSwitches_data()
{
    QTest::addColumn<int>("numero");
    QTest::newRow("row of three") << 2;
    QTest::newRow("table") << 4;
}

// Space frames the answer boxes one by one in blue, Enter answers with the framed one, until
// the task is complete; then either switch presses "avanti".
void TestFinestre::solvedWithSwitches()
{
    QFETCH(int, numero);
    avvia(std::make_unique<ClockRandom>(29u));
    FormEsercizio &f = apri(numero);
    QVERIFY(!visibile(f, "Cursore"));
    // Before any Space no box is framed, so Enter answers nothing and counts no error.
    tasto(f, Qt::Key_Return);
    QCOMPARE(m_app->stato.WrongCount, 0);
    // One wrong answer first.
    const int sbagliata = casella(f, atteso(f, numero), false);
    // The first Space frames box 0, so box k needs k + 1 presses: box 2 takes three.
    for (int n = 0; n <= sbagliata; ++n)
        tasto(f, Qt::Key_Space);
    tasto(f, Qt::Key_Return);
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));
    QVERIFY(!visibile(f, "Cursore"));
    int risposte = 0;
    // The bound of ten stops the loop if "avanti" never becomes enabled.
    while (!w(f, "BottoneAvanti")->isEnabled() && risposte < 10) {
        const int giusta = casella(f, atteso(f, numero));
        // Each answer hides the frame, so the count of presses starts again from box 0.
        for (int n = 0; n <= giusta; ++n)
            tasto(f, Qt::Key_Space);
        QVERIFY(visibile(f, "Cursore"));
        const QRect box = w(f, "Label3", giusta)->geometry();
        QCOMPARE(w(f, "Cursore")->geometry(), box);
        // Two pixels in from the frame's left edge, at mid height, the frame's colour shows.
        QCOMPARE(pixel(f, {box.left() + 2, box.center().y()}), kBlu);
        if (risposte == 0)
            QVERIFY(windowtesting::saveScreenshot(f.widget(), "battolo-switches-" + f.name()));
        tasto(f, Qt::Key_Return);
        QVERIFY(!visibile(f, "Cursore"));
        ++risposte;
    }
    // A row of three needs its six hidden cells; the table needs its one.
    QCOMPARE(risposte, numero == 4 ? 1 : 6);
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
    // The boxes take no switch now: Space goes to "avanti" and starts the next task.
    tasto(f, Qt::Key_Space);
    QVERIFY(!w(f, "BottoneAvanti")->isEnabled());
    QVERIFY(!visibile(f, "Cursore"));
    QCOMPARE(m_app->stato.RightCount, 1);
    QCOMPARE(m_app->stato.WrongCount, 1);
}

// A wrong click counts and sounds and leaves the boxes; a click on a face does nothing; the
// reset writes the bare 0 and the task goes on.
void TestFinestre::wrongAnswerAndReset()
{
    avvia(std::make_unique<ClockRandom>(17u));
    // In a row of three the first hidden cell is 5.
    FormEsercizio &f = apri(2);
    const QStringList caselle = shapeColours(f);
    const int sbagliata = casella(f, atteso(f, 2), false);
    QVERIFY(sbagliata >= 0);
    clicca(f, centro(f, "Label3", sbagliata));
    QVERIFY(visibile(f, "ComandoIconaNo"));
    QVERIFY(!visibile(f, "ComandoIconaSi"));
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));
    QCOMPARE(shapeColours(f), caselle);
    // The wrong answer leaves cell 5 hidden.
    QVERIFY(!visibile(f, "Shape1", 5));
    QCOMPARE(recordedSounds(*m_app).played.size(), 1);
    QVERIFY(recordedSounds(*m_app).played[0].endsWith("/suoni/no.wav"));

    // A click on the sad face neither counts nor sounds.
    clicca(f, centro(f, "ComandoIconaNo"));
    QCOMPARE(m_app->stato.WrongCount, 1);
    QCOMPARE(recordedSounds(*m_app).played.size(), 1);

    clicca(f, centro(f, "Shape2", casella(f, atteso(f, 2))));
    QVERIFY(visibile(f, "Shape1", 5));
    // The reset zeroes both counts but keeps the task: cell 5 stays uncovered and 6 is still
    // awaited.
    menu(f, "MenuAzzera");
    QCOMPARE(testo(f, "EtichettaEsatti"), QString("0"));
    QCOMPARE(testo(f, "EtichettaErrati"), QString("0"));
    QCOMPARE(m_app->stato.WrongCount, 0);
    QVERIFY(visibile(f, "Shape1", 5));
    QVERIFY(!visibile(f, "Shape1", 6));
    QCOMPARE(m_app->stato.NextPosition, 6);
}

void TestFinestre::backToMenu_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Esci") << false;
    QTest::newRow("Alt+F4") << true;
}

// No leaves everything; Yes shows the menu, unloads the window and zeroes the counts; the
// window opens again as designed, with 0 and 0.
void TestFinestre::backToMenu()
{
    QFETCH(bool, closeBox);
    avvia(std::make_unique<ClockRandom>(23u));
    FormEsercizio &f = apri(4);
    // A wrong answer, then the right one that completes the table, leave both counts at 1 before
    // the window is left.
    clicca(f, centro(f, "Label3", casella(f, atteso(f, 4), false)));
    clicca(f, centro(f, "Label3", casella(f, atteso(f, 4))));
    QCOMPARE(m_app->stato.RightCount, 1);
    QCOMPARE(m_app->stato.WrongCount, 1);
    // Either way out of the window asks the same question; events are flushed so its answer is
    // acted on before the checks.
    const auto esci = [&] {
        if (closeBox)
            f.widget()->close();
        else
            menu(f, "mnuEsci");
        windowtesting::flushEvents();
    };
    m_env->msgBoxAnswer = vb::vbNo;
    // With No, one question is asked and nothing changes.
    esci();
    QCOMPARE(m_env->messages.size(), 1);
    QCOMPARE(m_env->messages[0].prompt, QString("Vuoi tornare al menù?"));
    QCOMPARE(m_env->messages[0].style, 36);
    QVERIFY(f.isActive());
    QCOMPARE(m_app->stato.RightCount, 1);
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));

    m_env->msgBoxAnswer = vb::vbYes;
    // With Yes, the window unloads, the menu comes back and both counts go to zero, without a quit
    // request.
    esci();
    QVERIFY(!f.isLoaded());
    QVERIFY(m_app->window<FormMenu>().isActive());
    QCOMPARE(m_app->stato.RightCount, 0);
    QCOMPARE(m_app->stato.WrongCount, 0);
    QCOMPARE(m_env->quitRequests, 0);

    FormEsercizio &di_nuovo = apri(4);
    // Opening the window again gives back the same form object, which then shows as on first
    // opening.
    QCOMPARE(&di_nuovo, &f);
    QVERIFY(visibile(f, "ComandoIconaNo"));
    QVERIFY(!visibile(f, "ComandoIconaSi"));
    QVERIFY(!w(f, "BottoneAvanti")->isEnabled());
    QCOMPARE(testo(f, "EtichettaEsatti"), QString("0"));
    QCOMPARE(testo(f, "EtichettaErrati"), QString("0"));
    clicca(f, centro(f, "Label3", casella(f, atteso(f, 4))));
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
}

void TestFinestre::creditsAndMenuCaptions_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("blanks1");
    QTest::addColumn<int>("blanks2");
    // The captions are padded with trailing blanks, and the number differs between windows.
    QTest::newRow("FormEs1") << 1 << 8 << 10;
    QTest::newRow("FormEs2") << 2 << 9 << 11;
    QTest::newRow("FormEs3") << 3 << 7 << 9;
    QTest::newRow("FormEs4") << 4 << 8 << 10;
}

void TestFinestre::creditsAndMenuCaptions()
{
    QFETCH(int, numero);
    QFETCH(int, blanks1);
    QFETCH(int, blanks2);
    avvia(std::make_unique<ClockRandom>(1u));
    FormEsercizio &f = apri(numero);
    QCOMPARE(f.name(), QStringLiteral("FormEs%1").arg(numero));
    const auto caption = [&](const char *item) {
        return vbctl::caption(f.widget()->control(QString::fromLatin1(item)));
    };
    QCOMPARE(caption("MenuAzzera"), "Azzera conteggio" + QString(blanks1, u' '));
    QCOMPARE(caption("MenuInformazioni"), "Informazioni" + QString(blanks2, u' '));
    QCOMPARE(caption("mnuEsci"), QString("Esci"));
    menu(f, "MenuInformazioni");
    QCOMPARE(m_env->messages.size(), 1);
    QCOMPARE(m_env->messages[0].style, 64);
    QCOMPARE(m_env->messages[0].title, QString("Battolo"));
    // The information box's text is four lines joined by CRLF.
    QCOMPARE(m_env->messages[0].prompt.split("\r\n").size(), 4);
    QVERIFY(f.isActive());
}

// A square and a circle take the shorter side of their wide box and sit in its middle; a
// rectangle fills it.
void TestFinestre::squareAndCircleCentred()
{
    // A: red square, B: blue circle; A in box 0, B in box 1; box 2 a red rectangle.
    const float rosso = d(0, 4), blu = d(3, 4);
    // Draws after the first follow the order given in the comment above; a single draw of 0 sets
    // the background.
    avvia(std::make_unique<ScriptedRandom>(
        QList<float>{0, rosso, blu, d(1, 4), d(3, 4), d(0, 5), d(1, 5), d(0, 4), d(1, 4)}));
    FormEsercizio &f = apri(1);
    // One grab serves every check below, so every pixel comes from the same painted frame.
    const QImage quadro = f.widget()->clientArea()->grab().toImage();
    const auto colore = [&](QPoint p) { return vb::fromQColor(quadro.pixelColor(p)); };
    const long long sfondo = colore(vuoto(f));
    for (int box = 0; box < 3; ++box) {
        QWidget *s = w(f, "Shape2", box);
        const QRect r(s->mapTo(f.widget()->clientArea(), QPoint()), s->size());
        // Each box is more than twice as wide as it is tall, so a centred square leaves room on
        // both sides.
        QVERIFY(r.width() > 2 * r.height());
        const long long pieno = box == 1 ? kBlu : kRosso;
        const QPoint c = r.center();
        // The side of a centred square or circle is the box's height.
        const int lato = r.height();
        QCOMPARE(colore(c), pieno);
        // Left and right of the centred square or circle the window shows; a rectangle fills.
        const long long aiLati = box == 2 ? pieno : sfondo;
        QCOMPARE(colore({r.left() + 3, c.y()}), aiLati);
        QCOMPARE(colore({r.right() - 3, c.y()}), aiLati);
        // Four pixels inside the square's left and right edges, every shape is filled.
        QCOMPARE(colore({c.x() - lato / 2 + 4, c.y()}), pieno);
        QCOMPARE(colore({c.x() + lato / 2 - 4, c.y()}), pieno);
        // The corners of the circle's square are outside it.
        const QPoint angolo(c.x() - lato / 2 + 3, r.top() + 3);
        QCOMPARE(colore(angolo), box == 1 ? sfondo : pieno);
    }
}

// QTEST_MAIN builds a full QApplication, which the real windows need.
QTEST_MAIN(TestFinestre)
#include "tst_finestre.moc"
