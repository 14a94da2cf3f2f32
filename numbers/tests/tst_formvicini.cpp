/*
 * Tests the windows in which the player picks, from a queue of children with numbered cards, the
 * child that belongs in the one open slot. Each test creates an app whose random source replays a
 * list of draws, so the question on screen is known in advance. copione builds that list from a
 * window's rule and the wanted answer, and apri creates the app, runs Main and shows the window.
 * The helpers then read controls by name and index from that window, and fila reads the queue's
 * on-screen order, which the tests compare before and after clicks, menus, switch keys and
 * resizing. init and cleanup give every test a fresh environment.
 */
#include "numbers/ui/formmenu.h"
#include "numbers/ui/formvicini.h"
#include "numbers/ui/pomarelleapp.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "paths.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QTest>

using namespace pomarelle;
using vicini::Finestra;

// Lets QTest::addColumn<Finestra> and QFETCH carry the window as a data column.
Q_DECLARE_METATYPE(vicini::Finestra)

namespace {

// Children, cards and slots per question. Indices run from 0 to 8 and cards read 1 to 9.
constexpr int N = 9;

// The draws of one question: the slots in reverse (child 8 first in the queue), the pictures
// in card order, then the answer t of a window whose draw is from + Int(r * count).
QList<float> copione(Finestra f, int t)
{
    const vicini::Regola r = vicini::regola(f);
    QList<float> d;
    for (int a = N - 1; a >= 0; --a)
        d << (a + 0.5f) / N;
    for (int b = 0; b < N; ++b)
        d << (b + 0.5f) / N;
    // If r.da were 1 and r.quanti 7, t = 3 would give 2.5 / 7, and 1 + Int(2.5) = 3. The half step
    // keeps float rounding off the boundaries.
    d << (static_cast<float>(t - r.da) + 0.5f) / static_cast<float>(r.quanti);
    return d;
}

Form &finestra(PomarelleApp &app, Finestra f)
{
    // The enum's integer plus 5 is the number in the window's name that FormMenu looks up.
    return *FormMenu::finestraEsercizio(app, QStringLiteral("Form%1").arg(static_cast<int>(f) + 5));
}

} // namespace

class TestFormVicini : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void question_data();
    void question();
    void switches_data();
    void switches();
    void wrongThenRight();
    void resetMidTurn();
    void exitNoThenYes();
    void aboutBoxKeepsTheTurn();
    void countsStartAtZeroAndStop();
    void resizeKeepsTheQueueOrder();

private:
    // A new one is created per test in init. It builds the app and records the message boxes and
    // their scripted answers.
    std::unique_ptr<ProgramEnvironment> m_ambiente;
    // Replaced by each apri call and reset in cleanup before the environment that made it.
    std::unique_ptr<PomarelleApp> m_app;
    FormWidget *apri(Finestra f, QList<float> estrazioni);
    // The shown window's widget; only valid after apri or an explicit show, and every control
    // helper reads through it.
    FormWidget *m_w = nullptr;
    // i picks an element of a control array; it defaults to -1 for controls used without an index.
    QObject *c(const char *nome, int i = -1) { return m_w->control(QString::fromLatin1(nome), i); }
    QWidget *wc(const char *nome, int i = -1) { return qobject_cast<QWidget *>(c(nome, i)); }
    bool haFigura(int i, const char *nome)
    {
        // True when the indexed ImageBox holds a picture. Placed children show theirs in Image2,
        // and the queue's in Image1.
        return !qobject_cast<ImageBox *>(c(nome, i))->picture().isNull();
    }
    // Card i over the middle of child i, to the pixel.
    bool centrato(int i)
    {
        return qAbs(wc("Label4", i)->geometry().center().x() -
                    wc("Image1", i)->geometry().center().x()) <= 1;
    }
    // The control's caption as the program sets it, so padding such as a leading space is kept.
    QString testo(const char *nome, int i = -1) { return vbctl::caption(c(nome, i)); }
    // The children on screen, left to right, by index.
    QList<int> fila();
    // The sound paths the app has recorded as played, in order, since the app was made.
    QStringList suoni() { return recordedSounds(*m_app).played; }
    // Found by object name. It may not exist before the first Space, so callers check for null.
    QWidget *cornice() { return m_w->findChild<QWidget *>("CursoreInterruttori"); }
    // As a switch sends it: to the control with the focus, or to the window.
    void tasto(Qt::Key k)
    {
        QWidget *f = QApplication::focusWidget();
        QTest::keyClick(f ? f : m_w, k);
    }
};

void TestFormVicini::init()
{
    // The language folder is set from the program folder before any app is made, so captions and
    // prompts load from there.
    m_ambiente = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    setLanguageFolder(m_ambiente->programFolder());
}

void TestFormVicini::cleanup()
{
    // The app goes before the environment that made it, and pending events are processed in
    // between.
    m_app.reset();
    windowtesting::flushEvents();
    m_ambiente.reset();
}

FormWidget *TestFormVicini::apri(Finestra f, QList<float> estrazioni)
{
    // The ScriptedRandom hands out the listed draws in order, so the slot order, pictures and
    // answer follow copione.
    m_app = m_ambiente->makeApp<PomarelleApp>(std::make_unique<ScriptedRandom>(estrazioni));
    // Runs the program's start-up on the app state before any exercise window is opened.
    Main(m_app->stato, {false, &GetLangString, &CurrentLanguage});
    Form &form = finestra(*m_app, f);
    form.show();
    m_w = form.widget();
    return m_w;
}

QList<int> TestFormVicini::fila()
{
    // Pairs of x and index. Sorting them orders by x first, so ties fall back to the index.
    QList<std::pair<int, int>> x;
    for (int i = 0; i < N; ++i)
        if (wc("Image1", i)->isVisible() && haFigura(i, "Image1"))
            x.append({wc("Image1", i)->x(), i});
    // Children that are hidden or have no picture were left out above, so placed children never
    // appear.
    std::sort(x.begin(), x.end());
    QList<int> ordine;
    for (const auto &p : x)
        ordine << p.second;
    return ordine;
}

void TestFormVicini::question_data()
{
    QTest::addColumn<Finestra>("f");
    QTest::addColumn<int>("t");
    QTest::addColumn<QList<int>>("dati");
    QTest::addColumn<QList<int>>("numeri");
    QTest::addColumn<bool>("perCartellino"); // the answer given on the card
    QTest::addColumn<QString>("uno");        // a count of one as the window writes it
    // dati are the children already in place, numeri the slots whose Label3 shows a number. For
    // Form5 with t = 1 both are the neighbours 0 and 2.
    QTest::newRow("Form5 t=1") << Finestra::Form5 << 1 << QList<int>{0, 2} << QList<int>{0, 2}
                               << false << "1";
    QTest::newRow("Form5 t=7") << Finestra::Form5 << 7 << QList<int>{6, 8} << QList<int>{6, 8}
                               << true << "1";
    // Form6 and Form8 show no slot numbers and write a count of one with a leading space.
    QTest::newRow("Form6 t=1") << Finestra::Form6 << 1 << QList<int>{0, 2} << QList<int>{} << true
                               << " 1";
    QTest::newRow("Form7 t=8") << Finestra::Form7 << 8 << QList<int>{7} << QList<int>{7} << false
                               << "1";
    QTest::newRow("Form7 t=1") << Finestra::Form7 << 1 << QList<int>{0} << QList<int>{0} << true
                               << "1";
    // As with Form7, only the child before the answer is placed, but no number is written.
    QTest::newRow("Form8 t=8") << Finestra::Form8 << 8 << QList<int>{7} << QList<int>{} << false
                               << " 1";
    QTest::newRow("Form9 t=0") << Finestra::Form9 << 0 << QList<int>{1} << QList<int>{1} << false
                               << "1";
    QTest::newRow("Form9 t=7") << Finestra::Form9 << 7 << QList<int>{8} << QList<int>{8} << true
                               << "1";
    QTest::newRow("Form10 t=0") << Finestra::Form10 << 0 << QList<int>{1} << QList<int>{} << true
                                << "1";
    QTest::newRow("Form10 t=7") << Finestra::Form10 << 7 << QList<int>{8} << QList<int>{} << false
                                << "1";
}

void TestFormVicini::question()
{
    QFETCH(Finestra, f);
    QFETCH(int, t);
    QFETCH(QList<int>, dati);
    QFETCH(QList<int>, numeri);
    QFETCH(bool, perCartellino);
    QFETCH(QString, uno);
    apri(f, copione(f, t));
    QVERIFY(QTest::qWaitForWindowExposed(m_w, windowtesting::kPatienceMs));
    QVERIFY(windowtesting::picturesRead(m_app->figure()));

    // The queue in reverse card order, without the given children; each card on its child.
    QList<int> attesa;
    // The queue order follows copione's reverse slot draws. Form7 with t = 8 gives 8, 6, 5, 4, 3,
    // 2, 1, 0, because 7 is placed.
    for (int i = N - 1; i >= 0; --i)
        if (!dati.contains(i))
            attesa << i;
    QCOMPARE(fila(), attesa);
    for (int i : attesa) {
        QCOMPARE(testo("Label4", i), QString::number(i + 1));
        QVERIFY(centrato(i));
        // childAt at the card's centre must return the card itself, so nothing covers it and a
        // click there reaches it.
        const QPoint centro = wc("Label4", i)->geometry().center();
        QCOMPARE(m_w->clientArea()->childAt(centro), wc("Label4", i));
    }
    for (int g : dati) {
        QVERIFY(!wc("Image1", g)->isVisible());
        QVERIFY(!wc("Label4", g)->isVisible());
        QVERIFY(haFigura(g, "Image2"));
    }
    for (int k = 0; k < N; ++k)
        QCOMPARE(testo("Label3", k), numeri.contains(k) ? QString::number(k + 1) : QString());

    // A wrong child, by its picture and by its card.
    const int sbagliato = attesa.first() == t ? attesa.last() : attesa.first();
    // The queue's first child is taken unless it is the answer, and then the last. For Form7 with
    // t = 8 that is child 0. Clicking both its picture and its card counts two errors.
    QTest::mouseClick(wc("Image1", sbagliato), Qt::LeftButton);
    QTest::mouseClick(wc("Label4", sbagliato), Qt::LeftButton);
    QCOMPARE(m_app->stato.NumeroErrati, 2);
    QVERIFY(!wc("ComandoIconaSi")->isVisible());
    QVERIFY(wc("ComandoIconaNo")->isVisible());
    QVERIFY(!wc("BottoneAvanti")->isEnabled());

    // perCartellino chooses whether the right answer is clicked on the card or on the picture.
    QTest::mouseClick(wc(perCartellino ? "Label4" : "Image1", t), Qt::LeftButton);
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QCOMPARE(testo("EtichettaEsatti"), uno);
    QVERIFY(wc("ComandoIconaSi")->isVisible());
    QVERIFY(!wc("ComandoIconaNo")->isVisible());
    QVERIFY(haFigura(t, "Image2"));
    QVERIFY(!haFigura(t, "Image1"));
    QCOMPARE(testo("Label4", t), QString());
    QCOMPARE(testo("Label3", t), QString::number(t + 1));
    QVERIFY(wc("BottoneAvanti")->isEnabled());
    // Two error sounds and one praise sound.
    QCOMPARE(suoni().size(), 3);

    // Answered: the queue takes no more answers.
    QTest::mouseClick(wc("Image1", sbagliato), Qt::LeftButton);
    // Once the answer is given, further clicks change neither the counts nor the sounds.
    QTest::mouseClick(wc("Label4", t), Qt::LeftButton);
    QCOMPARE(m_app->stato.NumeroErrati, 2);
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QCOMPARE(suoni().size(), 3);
}

void TestFormVicini::switches_data()
{
    QTest::addColumn<Finestra>("f");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("spazi");
    QTest::addColumn<int>("scelto"); // the child framed, by card
    // The queue stands in reverse card order, without the given children.
    QTest::newRow("Form5 right, seventh from the left") << Finestra::Form5 << 1 << 7 << 1;
    // spazi is the number of Space presses. For Form5 with t = 1 the queue is 8, 7, 6, 5, 4, 3, 1,
    // so one press frames 8 and seven presses frame 1.
    QTest::newRow("Form5 wrong, the first") << Finestra::Form5 << 1 << 1 << 8;
    // The eighth press goes past the seven children and wraps round to the first, 8.
    QTest::newRow("Form5 wrong, round again") << Finestra::Form5 << 1 << 8 << 8;
    QTest::newRow("Form7 right, the first") << Finestra::Form7 << 8 << 1 << 8;
    // Form9 with t = 0 has child 1 placed, so the queue is 8, 7, 6, 5, 4, 3, 2, 0 and the eighth
    // press frames 0.
    QTest::newRow("Form9 right, the last") << Finestra::Form9 << 0 << 8 << 0;
    QTest::newRow("Form10 wrong, next to the answer") << Finestra::Form10 << 7 << 2 << 6;
}

// Space frames the children in the queue left to right; Enter answers as a click on the
// framed child would.
void TestFormVicini::switches()
{
    QFETCH(Finestra, f);
    QFETCH(int, t);
    QFETCH(int, spazi);
    QFETCH(int, scelto);
    // A question, the praise sound's draw, the next question.
    apri(f, copione(f, t) << 0.6f << copione(f, t));
    QVERIFY(QTest::qWaitForWindowExposed(m_w, windowtesting::kPatienceMs));
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    QVERIFY(!cornice() || !cornice()->isVisible());
    for (int s = 0; s < spazi; ++s)
        tasto(Qt::Key_Space);
    QWidget *c = cornice();
    QVERIFY(c && c->isVisible());
    const QRect bambino = wc("Image1", scelto)->geometry();
    QVERIFY(c->geometry().contains(bambino));
    // The frame surrounds the framed child with at most 16 pixels of extra width.
    QVERIFY(c->width() - bambino.width() <= 16);
    // The frame lets the clicks through to the card and the child.
    QCOMPARE(c->parentWidget()->childAt(wc("Label4", scelto)->geometry().center()),
             wc("Label4", scelto));
    // The grab is in device pixels, so the logical point is scaled by devicePixelRatio before the
    // colour is read.
    const QImage schermo = m_w->grab().toImage();
    // Two pixels in from the frame's left edge, half way down, where the frame's blue is drawn.
    const QPoint lato = c->mapTo(m_w, QPoint(2, c->height() / 2));
    QCOMPARE(schermo.pixelColor(lato * schermo.devicePixelRatio()), QColor(Qt::blue));
    windowtesting::saveScreenshot(m_w,
                                  QStringLiteral("switches-Form%1").arg(static_cast<int>(f) + 5));

    tasto(Qt::Key_Return);
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    const bool giusto = scelto == t;
    QCOMPARE(m_app->stato.NumeroEsatti, giusto ? 1 : 0);
    QCOMPARE(m_app->stato.NumeroErrati, giusto ? 0 : 1);
    QCOMPARE(wc("ComandoIconaSi")->isVisible(), giusto);
    QCOMPARE(wc("ComandoIconaNo")->isVisible(), !giusto);
    QCOMPARE(suoni().size(), 1);
    // A wrong answer plays no.wav; a right one plays a sound whose name does not end that way.
    QCOMPARE(suoni().first().endsWith("no.wav"), !giusto);
    QCOMPARE(haFigura(scelto, "Image2"), giusto);
    QCOMPARE(wc("BottoneAvanti")->isEnabled(), giusto);
    if (!giusto) {
        // The frame stays for the next try.
        QVERIFY(c->isVisible());
        return;
    }
    // Solved: no frame; "avanti" has the focus and a Space brings the next question.
    QVERIFY(!c->isVisible());
    QCOMPARE(QApplication::focusWidget(), wc("BottoneAvanti"));
    tasto(Qt::Key_Space);
    QVERIFY(!wc("BottoneAvanti")->isEnabled());
    QVERIFY(!c->isVisible());
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
}

void TestFormVicini::wrongThenRight()
{
    // A question, the praise sound's draw, the next question.
    apri(Finestra::Form9, copione(Finestra::Form9, 4) << 0.6f << copione(Finestra::Form9, 2));
    // Expected sound paths are built from the program folder, as the app records full paths.
    const QString suono = paths::join(m_ambiente->programFolder(), "suoni/");
    for (int i : {0, 8, 6})
        QTest::mouseClick(wc("Image1", i), Qt::LeftButton);
    QTest::mouseClick(wc("Image1", 4), Qt::LeftButton);
    // Children 0, 8 and 6 each count one error, and 4 is the answer for t = 4.
    QCOMPARE(m_app->stato.NumeroErrati, 3);
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QCOMPARE(testo("EtichettaErrati"), "3");
    // With the 0.6 draw queued, the praise sound expected is si3.wav.
    QCOMPARE(suoni(), (QStringList{suono + "no.wav", suono + "no.wav", suono + "no.wav",
                                   suono + "si3.wav"}));
    // With the sounds off, nothing plays.
    m_app->stato.SuoniAttivi = false;
    // Avanti brings the question for t = 2 and is disabled again until it is answered. The Si icon
    // stays visible.
    QTest::mouseClick(wc("BottoneAvanti"), Qt::LeftButton);
    QVERIFY(!wc("BottoneAvanti")->isEnabled());
    QVERIFY(wc("ComandoIconaSi")->isVisible());
    // Card 0 is wrong and card 2 is right. Neither plays a sound now, so four sounds stay
    // recorded, and the right answer still counts.
    QTest::mouseClick(wc("Label4", 0), Qt::LeftButton);
    QTest::mouseClick(wc("Label4", 2), Qt::LeftButton);
    QCOMPARE(suoni().size(), 4);
    QCOMPARE(m_app->stato.NumeroEsatti, 2);
}

void TestFormVicini::resetMidTurn()
{
    // Child 0 is in Form6's queue and is not the answer for t = 3, so the click counts one error.
    apri(Finestra::Form6, copione(Finestra::Form6, 3));
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    QTest::mouseClick(wc("Image1", 0), Qt::LeftButton);
    const QList<int> prima = fila();
    // Resetting zeroes the counts but keeps the question, the queue and the No icon.
    qobject_cast<QAction *>(c("MenuAzzera"))->trigger();
    QCOMPARE(testo("EtichettaErrati"), "0");
    QCOMPARE(testo("EtichettaEsatti"), "0");
    QCOMPARE(m_app->stato.NumeroErrati, 0);
    QCOMPARE(fila(), prima);
    QVERIFY(wc("ComandoIconaNo")->isVisible());
    QVERIFY(!wc("BottoneAvanti")->isEnabled());
    QTest::mouseClick(wc("Image1", 0), Qt::LeftButton);
    // The first error after the reset shows Form6's padded count of one.
    QCOMPARE(testo("EtichettaErrati"), " 1");
}

void TestFormVicini::exitNoThenYes()
{
    // The menu's own draw comes after the question's.
    apri(Finestra::Form7, copione(Finestra::Form7, 5) << 0.1f << copione(Finestra::Form7, 2));
    // The 0.1 draw is queued for the menu to take when the window is left.
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    QTest::mouseClick(wc("Image1", 0), Qt::LeftButton);
    const QList<int> prima = fila();
    // The environment answers the next message box with No, and it records every box shown.
    m_ambiente->msgBoxAnswer = vb::vbNo;
    qobject_cast<QAction *>(c("mnuEsci"))->trigger();
    QCOMPARE(m_ambiente->messages.size(), 1);
    QCOMPARE(m_ambiente->messages.first().prompt, "Vuoi tornare al menu?");
    // Read in Italian: its buttons read so whatever the translation.
    QCOMPARE(m_ambiente->messages.first().style, 36);
    QCOMPARE(m_ambiente->messages.first().buttons, std::make_optional(QLocale(QLocale::Italian)));
    QCOMPARE(m_ambiente->messages.first().title, "Pomarelle");
    // The window stays active and keeps its queue and its error count after the No.
    Form &form = finestra(*m_app, Finestra::Form7);
    QVERIFY(form.isActive());
    QCOMPARE(fila(), prima);
    QCOMPARE(m_app->stato.NumeroErrati, 1);

    // With Yes the window is unloaded, the menu becomes active and the error count goes back to
    // zero.
    m_ambiente->msgBoxAnswer = vb::vbYes;
    qobject_cast<QAction *>(c("mnuEsci"))->trigger();
    QVERIFY(!form.isLoaded());
    QVERIFY(m_app->window<FormMenu>().isActive());
    QCOMPARE(m_app->stato.NumeroErrati, 0);
    windowtesting::flushEvents();

    // Opened again: the design state and a new question.
    form.show();
    // Shown again, the window is back in its design state. Its new question uses the draws after
    // the menu's.
    m_w = form.widget();
    QVERIFY(wc("ComandoIconaSi")->isVisible());
    QVERIFY(!wc("ComandoIconaNo")->isVisible());
    QVERIFY(!wc("BottoneAvanti")->isEnabled());
    QCOMPARE(testo("EtichettaErrati"), "0");
}

void TestFormVicini::aboutBoxKeepsTheTurn()
{
    apri(Finestra::Form5, copione(Finestra::Form5, 4));
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    // Draws used so far. An unchanged count after the about box shows it drew nothing and asked
    // nothing new.
    const int presi = dynamic_cast<ScriptedRandom &>(m_app->random()).drawsTaken();
    const QList<int> prima = fila();
    qobject_cast<QAction *>(c("MenuInformazioni"))->trigger();
    QCOMPARE(m_ambiente->messages.size(), 1);
    QCOMPARE(m_ambiente->messages.first().style, 64);
    QCOMPARE(fila(), prima);
    QCOMPARE(dynamic_cast<ScriptedRandom &>(m_app->random()).drawsTaken(), presi);
    // With Form5 and t = 4, the neighbour at index 3 keeps its slot number 4.
    QCOMPARE(testo("Label3", 3), "4");
}

void TestFormVicini::countsStartAtZeroAndStop()
{
    // ClockRandom replaces the scripted draws, so the answer is not known in advance and is read
    // from the exercise.
    m_app = m_ambiente->makeApp<PomarelleApp>(std::make_unique<ClockRandom>(3));
    // Left by another window with counts.
    m_app->stato.NumeroEsatti = 12;
    // The counts are left high, as if by another window. Opening this one must start them at zero.
    m_app->stato.NumeroErrati = 32767;
    Form &form = finestra(*m_app, Finestra::Form10);
    form.show();
    m_w = form.widget();
    QCOMPARE(m_app->stato.NumeroEsatti, 0);
    QCOMPARE(testo("EtichettaEsatti"), "0");
    QCOMPARE(testo("EtichettaErrati"), "0");
    m_app->stato.NumeroErrati = 32766;
    // The sought child is read from the window's exercise, which is only possible after the window
    // has been shown.
    const int cercato = qobject_cast<FormVicini *>(&form)->esercizio().domanda().cercato;
    // Any child other than the answer will do: 5 when the answer is 0, otherwise 0.
    const int altro = cercato == 0 ? 5 : 0;
    for (int k = 0; k < 3; ++k)
        QTest::mouseClick(wc("Image1", altro), Qt::LeftButton);
    // The first click brings the count to 32767, and the other two leave it there instead of going
    // past it.
    QCOMPARE(m_app->stato.NumeroErrati, 32767);
    QCOMPARE(testo("EtichettaErrati"), "32767");
}

void TestFormVicini::resizeKeepsTheQueueOrder()
{
    // Form8 with t = 2 gives a known queue to compare across the resize.
    apri(Finestra::Form8, copione(Finestra::Form8, 2));
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    const QList<int> prima = fila();
    // Shrinks to two thirds, which makes the window lay the queue out again.
    m_w->resize(m_w->width() * 2 / 3, m_w->height() * 2 / 3);
    QCOMPARE(fila(), prima);
    for (int i : prima)
        QVERIFY(centrato(i));
    // The queue still spans the window.
    QVERIFY(wc("Image1", prima.last())->geometry().right() < m_w->width());
    // The leftmost child starts inside the window and the rightmost ends inside it.
    QVERIFY(wc("Image1", prima.first())->x() > 0);
}

// Builds the test program's main around this class. The moc include after it is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestFormVicini)
#include "tst_formvicini.moc"
