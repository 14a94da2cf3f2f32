/*
 * Tests the three placing windows by opening each on a scripted random source and clicking the
 * controls a player would. apri builds a fresh app whose draws come from a list of floats, so
 * copione and estrazioni fix in advance which circle is asked and how the queue of children is
 * shuffled. Each test then checks counts, captions, pictures, circle colours and recorded sounds.
 * Pictures are compared by cache key against the app's own cache, so a match means the window
 * shows the very image the app keeps at that size. init and cleanup give every test function a new
 * environment.
 */
#include "numbers/ui/formcollocare.h"
#include "numbers/ui/formmenu.h"
#include "numbers/ui/pomarelleapp.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "languagesupport.h"
#include "paths.h"
#include "programenvironment.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

using namespace pomarelle;
using collocare::Finestra;

Q_DECLARE_METATYPE(collocare::Finestra)

namespace {

// Nine circles and nine children; also the number of equal slices each scripted draw is aimed at.
constexpr int N = 9;

// The circles of a set as drawn, with repeats of circles already numbered.
const QList<int> kEstratti{4, 4, 0, 8, 0, 2, 7, 1, 3, 5, 6};
// The circles asked, in order: kEstratti without its repeats, so 4, 4, 0, 8, 0 gives 4, 0, 8. The
// expected sounds and pictures of each test follow this order.
const QList<int> kCercati{4, 0, 8, 2, 7, 1, 3, 5, 6};

// Turns each integer k into the middle of the k-th of N equal slices of [0, 1): 4 gives 4.5 / 9 =
// 0.5. A draw scaled by N and truncated therefore lands on k, with no risk at the slice edges.
QList<float> estrazioni(const QList<int> &interi)
{
    QList<float> r;
    for (int k : interi)
        r << (static_cast<float>(k) + 0.5f) / N;
    return r;
}

// The queue's shuffle (child 8 first in the queue, child b with picture b + 1), then a set.
QList<float> copione(Finestra f, const QList<int> &cerchi = kEstratti)
{
    // Form2 has no queue to shuffle, so its set starts with the first draw. Form3 and Form4 take
    // the 18 shuffle draws first, 29 draws in all for kEstratti.
    if (f == Finestra::Form2)
        return estrazioni(cerchi);
    return estrazioni({8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}) + estrazioni(cerchi);
}

// rosso marks the lit circle, the one now asked; verde marks a circle already answered, as
// circleColours and twoClicks check.
QColor rosso()
{
    return {0xFF, 0, 0};
}
QColor verde()
{
    return {0x80, 0xFF, 0x80};
}

} // namespace

// The three placing windows, driven by clicks on circles, children, cards and buttons.
class TestFormCollocare : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void wholeSet_data();
    void wholeSet();
    void numberedCircleIsWrong();
    void circleColours();
    void twoClicks();
    void resizeKeepsThePlaces();
    void reopenedInDesignState();

private:
    // Made anew by init and dropped by cleanup for every test function; the app is made from it.
    std::unique_ptr<ProgramEnvironment> m_ambiente;
    std::unique_ptr<PomarelleApp> m_app;
    // The open window's widget and form, set by apri and set again when reopenedInDesignState
    // shows the form a second time.
    FormWidget *m_w = nullptr;
    Form *m_form = nullptr;

    FormWidget *apri(Finestra f, QList<float> estrazioni);
    // Finds control nome, or member i of a control array, with -1 for a lone control. The result
    // can be null, which the picture loop in wholeSet guards against.
    QObject *c(const char *nome, int i = -1) { return m_w->control(QString::fromLatin1(nome), i); }
    QWidget *wc(const char *nome, int i = -1) { return qobject_cast<QWidget *>(c(nome, i)); }
    QString testo(const char *nome, int i = -1) { return vbctl::caption(c(nome, i)); }
    QImage figura(const char *nome, int i = -1)
    {
        return qobject_cast<ImageBox *>(c(nome, i))->picture();
    }
    // The picture shown is gif/<n>.gif or gif/<n>p.gif, as the program keeps it at the size the
    // control draws it.
    bool mostra(const char *nome, int i, int n, bool sulCerchio)
    {
        const QString file = QStringLiteral("gif/%1%2.gif").arg(n).arg(sulCerchio ? "p" : "");
        // Equal cache keys mean the window shows the same image object the app caches for that
        // file at this control's picture area, not merely one that looks alike.
        return figura(nome, i).cacheKey() == m_app->figura(file, area(nome, i)).cacheKey();
    }
    QSize area(const char *nome, int i)
    {
        return qobject_cast<ImageBox *>(c(nome, i))->pictureArea().size();
    }
    // The right answer to the present number.
    void rispondi(Finestra f, int cerchio);
    // Draws consumed so far. The reference cast throws if the app's random source is not the
    // ScriptedRandom that apri installed.
    int presi() { return dynamic_cast<ScriptedRandom &>(m_app->random()).drawsTaken(); }
    QStringList suoni() { return recordedSounds(*m_app).played; }
    QString voce(int n)
    {
        return paths::join(m_ambiente->programFolder(), QStringLiteral("voci/%1.wav").arg(n));
    }
    QString errore() { return paths::join(m_ambiente->programFolder(), "suoni/no.wav"); }
    // The colour inside circle i, off its number.
    QColor dentro(int i)
    {
        // Samples one pixel a fifth of the way in from the circle's left edge, at its vertical
        // middle, which the number drawn in the centre does not cover. The grab is of the client
        // area, so the circle's geometry is read in its coordinates.
        const QRect g = wc("Shape1", i)->geometry();
        const QPoint p(g.x() + g.width() / 5, g.center().y());
        return m_w->clientArea()->grab().toImage().pixelColor(p);
    }
};

void TestFormCollocare::init()
{
    m_ambiente = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    setLanguageFolder(m_ambiente->programFolder());
    // Were a tenth child ever asked for, it would show.
    for (const char *dieci : {"gif/10.gif", "gif/10p.gif"})
        QVERIFY(QFile::copy(paths::join(m_ambiente->programFolder(), "gif/1p.gif"),
                            paths::join(m_ambiente->programFolder(), dieci)));
}

void TestFormCollocare::cleanup()
{
    // The app goes before the environment it was made from. Flushing in between delivers the
    // events its windows leave behind.
    m_app.reset();
    windowtesting::flushEvents();
    m_ambiente.reset();
}

// Every test builds a new app here, so the listed draws are the only ones the window sees. The
// window name is "Form" followed by the enumerator's value plus 2. Main sets up the app state
// before the menu opens the exercise window, and the window is made active so focus and key checks
// apply to it.
FormWidget *TestFormCollocare::apri(Finestra f, QList<float> estrazioni)
{
    m_app = m_ambiente->makeApp<PomarelleApp>(std::make_unique<ScriptedRandom>(estrazioni));
    Main(m_app->stato, {false, &GetLangString, &CurrentLanguage});
    m_form =
        FormMenu::finestraEsercizio(*m_app, QStringLiteral("Form%1").arg(static_cast<int>(f) + 2));
    m_form->show();
    m_w = m_form->widget();
    QApplication::setActiveWindow(m_w);
    return m_w;
}

void TestFormCollocare::rispondi(Finestra f, int cerchio)
{
    // Performs the clicks the window takes as the right answer for circle cerchio. For Form4 and
    // circle 4: child 4 by its picture, since 4 is even, then circle 4.
    switch (f) {
    case Finestra::Form2:
        QTest::mouseClick(wc("Label3", cerchio), Qt::LeftButton);
        break;
    case Finestra::Form3:
        // By the child, or by its card every other time.
        QTest::mouseClick(wc(cerchio % 2 ? "Label4" : "Image1", cerchio), Qt::LeftButton);
        break;
    case Finestra::Form4:
        // Form4 needs two clicks: first the child, which it frames, then the circle it goes to.
        QTest::mouseClick(wc(cerchio % 2 ? "Label4" : "Image1", cerchio), Qt::LeftButton);
        QTest::mouseClick(wc("Label3", cerchio), Qt::LeftButton);
        break;
    }
}

void TestFormCollocare::wholeSet_data()
{
    QTest::addColumn<Finestra>("f");
    QTest::addColumn<QList<int>>("figure"); // picture placed on circle 0..8
    QTest::addColumn<QList<int>>("voci");   // numbers spoken, in order
    // dopo and chiamati both hold kCercati plus one, that is 5, 1, 9, 3, 8, 2, 4, 6, 7: each
    // number is spoken as it is asked, whichever the window.
    QList<int> dopo, chiamati;
    for (int c : kCercati) {
        dopo << c + 1;
        chiamati << c + 1;
    }
    // In Form2 the k-th child answered carries picture k + 1 and lands on circle kCercati[k]:
    // circle 4 gets picture 1, circle 0 picture 2, circle 8 picture 3. In Form3 and Form4 child b
    // carries picture b + 1 and goes to circle b, so circle i shows picture i + 1.
    QTest::newRow("Form2") << Finestra::Form2 << QList<int>{2, 6, 4, 7, 1, 8, 9, 5, 3} << dopo;
    QTest::newRow("Form3") << Finestra::Form3 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << dopo;
    QTest::newRow("Form4") << Finestra::Form4 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << chiamati;
}

void TestFormCollocare::wholeSet()
{
    QFETCH(Finestra, f);
    QFETCH(QList<int>, figure);
    QFETCH(QList<int>, voci);
    // A whole set, then the start of the next.
    apri(f, copione(f) + copione(f, {3}));
    // The set after "avanti" is scripted to ask circle 3 first, which cercato() confirms at the
    // end.
    QVERIFY(QTest::qWaitForWindowActive(m_w, windowtesting::kPatienceMs));
    for (int k = 0; k < N; ++k) {
        const int cerchio = kCercati.at(k);
        if (f == Finestra::Form2) {
            // The children come in picture order, each holding the present number.
            QVERIFY(windowtesting::picturesRead(m_app->figure()));
            QVERIFY(mostra("Image1", -1, k + 1, false));
            QCOMPARE(testo("Label4"), QString::number(cerchio + 1));
        }
        // Avanti stays disabled until the ninth right answer.
        QVERIFY(!wc("BottoneAvanti")->isEnabled());
        rispondi(f, cerchio);
        // Each rispondi adds exactly one right answer and writes the circle's number, 1 to 9, on
        // that circle.
        QCOMPARE(m_app->stato.NumeroEsatti, k + 1);
        QCOMPARE(testo("Label3", cerchio), QString::number(cerchio + 1));
    }
    // The count caption carries a leading space: " 9", not "9".
    QCOMPARE(testo("EtichettaEsatti"), " 9");
    QCOMPARE(m_app->stato.NumeroErrati, 0);
    QVERIFY(wc("ComandoIconaSi")->isVisible());
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    for (int i = 0; i < N; ++i) {
        QVERIFY(mostra("Image2", i, figure.at(i), true));
        if (f != Finestra::Form2) {
            QVERIFY(figura("Image1", i).isNull());
            QCOMPARE(testo("Label4", i), QString());
        }
    }
    // The voices only: no praise sound in these windows.
    QStringList attese;
    for (int n : voci)
        attese << voce(n);
    QCOMPARE(suoni(), attese);
    QVERIFY(wc("BottoneAvanti")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), wc("BottoneAvanti"));
    const int estratti = presi();
    // Every draw scripted for the first set has been taken: 11 for Form2, 29 for the others.
    QCOMPARE(estratti, copione(f).size());

    // Finished: no click counts, draws or loads another child until "avanti".
    if (f == Finestra::Form2) {
        QVERIFY(figura("Image1").isNull());
        QCOMPARE(testo("Label4"), QString());
    }
    // Clicks on every circle, child and card after the set has ended; by now Form4 has disabled
    // all three kinds.
    for (int i = 0; i < N; ++i) {
        QTest::mouseClick(wc("Label3", i), Qt::LeftButton);
        if (f != Finestra::Form2) {
            QTest::mouseClick(wc("Image1", i), Qt::LeftButton);
            QTest::mouseClick(wc("Label4", i), Qt::LeftButton);
        }
        if (f == Finestra::Form4) {
            QVERIFY(!wc("Image1", i)->isEnabled());
            QVERIFY(!wc("Label4", i)->isEnabled());
            QVERIFY(!wc("Label3", i)->isEnabled());
        }
    }
    QCOMPARE(m_app->stato.NumeroEsatti, 9);
    QCOMPARE(m_app->stato.NumeroErrati, 0);
    QCOMPARE(presi(), estratti);
    QCOMPARE(suoni(), attese);
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    // No picture shown, lone or in an array, may be the gif/10p.gif copy made by init; that would
    // mean a tenth child was loaded.
    for (const char *nome : {"Image1", "Image2"})
        for (int i = -1; i < N; ++i)
            if (c(nome, i) && !figura(nome, i).isNull())
                QVERIFY(figura(nome, i).cacheKey() !=
                        m_app->figura(QStringLiteral("gif/10p.gif"), area(nome, i)).cacheKey());

    // "avanti", by a switch: a new set from scratch, the counts kept.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Space on the focused BottoneAvanti acts as a press. The new set clears the circles and the
    // placed pictures but keeps the right count at " 9".
    QVERIFY(!wc("BottoneAvanti")->isEnabled());
    QCOMPARE(qobject_cast<FormCollocare *>(m_form)->serie().Conteggio(), 1);
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    for (int i = 0; i < N; ++i) {
        QCOMPARE(testo("Label3", i), QString());
        QVERIFY(figura("Image2", i).isNull());
    }
    QCOMPARE(testo("EtichettaEsatti"), " 9");
    // The new set takes 1 draw in Form2 and 19 in the others, where the queue is shuffled again.
    QCOMPARE(presi(), estratti + copione(f, {3}).size());
    QCOMPARE(qobject_cast<FormCollocare *>(m_form)->serie().cercato(), 3);
}

void TestFormCollocare::numberedCircleIsWrong()
{
    // Circle 4 is asked first. The first click answers it; the second hits a circle already
    // numbered and counts as an error, so the sounds are voice 5 and the error sound.
    apri(Finestra::Form2, copione(Finestra::Form2));
    QTest::mouseClick(wc("Label3", 4), Qt::LeftButton);
    QTest::mouseClick(wc("Label3", 4), Qt::LeftButton);
    QCOMPARE(m_app->stato.NumeroErrati, 1);
    QCOMPARE(testo("EtichettaErrati"), " 1");
    QVERIFY(wc("ComandoIconaNo")->isVisible());
    QVERIFY(!wc("ComandoIconaSi")->isVisible());
    QCOMPARE(suoni(), (QStringList{voce(5), errore()}));
    // The question stays: the second child, card 1.
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    QVERIFY(mostra("Image1", -1, 2, false));
    QCOMPARE(testo("Label4"), "1");
    QTest::mouseClick(wc("Label3", 0), Qt::LeftButton);
    QCOMPARE(m_app->stato.NumeroEsatti, 2);
    QVERIFY(wc("ComandoIconaSi")->isVisible());
}

void TestFormCollocare::circleColours()
{
    // Form3 asks circle 4 first, so it alone starts red. Colours are read off the painted client
    // area, hence the wait for exposure.
    apri(Finestra::Form3, copione(Finestra::Form3));
    QVERIFY(QTest::qWaitForWindowExposed(m_w, windowtesting::kPatienceMs));
    const QColor sfondo = m_w->clientArea()->palette().color(QPalette::Window);
    QCOMPARE(dentro(4), rosso());
    QCOMPARE(dentro(0), sfondo);
    // Child 4 by its picture, then child 0 by its card: two right answers, which leave circle 8
    // asked.
    QTest::mouseClick(wc("Image1", 4), Qt::LeftButton);
    QTest::mouseClick(wc("Label4", 0), Qt::LeftButton);
    // Lit, answered and not yet asked.
    QCOMPARE(dentro(8), rosso());
    for (int i : {4, 0})
        QCOMPARE(dentro(i), verde());
    for (int i : {1, 2, 3, 5, 6, 7})
        QCOMPARE(dentro(i), sfondo);
    // A child already placed is a wrong answer, and the lit circle stays.
    QTest::mouseClick(wc("Image1", 4), Qt::LeftButton);
    QCOMPARE(m_app->stato.NumeroErrati, 1);
    QCOMPARE(dentro(8), rosso());
    QCOMPARE(suoni(), (QStringList{voce(5), voce(1), errore()}));
}

void TestFormCollocare::twoClicks()
{
    // In Form4 the circles take no click until a child is chosen, and the frame Shape2 stays
    // hidden until then.
    apri(Finestra::Form4, copione(Finestra::Form4));
    QVERIFY(QTest::qWaitForWindowActive(m_w, windowtesting::kPatienceMs));
    QCOMPARE(testo("Label5"),
             "Clicca prima sul bambino che deve muoversi e poi sul cerchio dove deve andare");
    QCOMPARE(suoni(), QStringList{voce(5)});
    for (int i = 0; i < N; ++i)
        QVERIFY(!wc("Label3", i)->isEnabled());
    QVERIFY(!wc("Shape2")->isVisible());
    // A wrong child, then the right one: chosen, framed, nothing counted.
    QTest::mouseClick(wc("Image1", 2), Qt::LeftButton);
    QCOMPARE(m_app->stato.NumeroErrati, 1);
    QTest::mouseClick(wc("Label4", 4), Qt::LeftButton);
    QCOMPARE(m_app->stato.NumeroEsatti, 0);
    QCOMPARE(m_app->stato.NumeroErrati, 1);
    QVERIFY(wc("ComandoIconaSi")->isVisible());
    QVERIFY(!wc("ComandoIconaNo")->isVisible());
    QVERIFY(wc("Shape2")->isVisible());
    // Shape2 frames the chosen child by taking that child's geometry.
    QCOMPARE(wc("Shape2")->geometry(), wc("Image1", 4)->geometry());
    // The tag marks child 4, the one asked, as done and child 3 as still to do. Choosing a child
    // disables every child and enables every circle.
    QCOMPARE(vbctl::tag(c("Label4", 4)), "fatta");
    QCOMPARE(vbctl::tag(c("Label4", 3)), "da fare");
    for (int i = 0; i < N; ++i) {
        QVERIFY(!wc("Image1", i)->isEnabled());
        QVERIFY(wc("Label3", i)->isEnabled());
    }
    // A wrong circle: counted, and the child stays chosen.
    QTest::mouseClick(wc("Label3", 3), Qt::LeftButton);
    QCOMPARE(m_app->stato.NumeroErrati, 2);
    QCOMPARE(testo("EtichettaErrati"), " 2");
    QVERIFY(wc("ComandoIconaNo")->isVisible());
    QVERIFY(wc("Shape2")->isVisible());
    QCOMPARE(wc("Shape2")->geometry(), wc("Image1", 4)->geometry());
    // The loudspeaker says the number again, by click and by either switch.
    QTest::mouseClick(wc("Command2"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), wc("Command2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Two errors, the wrong child and then the wrong circle, followed by the voice three times:
    // the mouse click, Space and Return on the focused loudspeaker.
    QCOMPARE(suoni(), (QStringList{voce(5), errore(), errore(), voce(5), voce(5), voce(5)}));

    // The right circle counts the answer, hides the frame and shows picture 5 on circle 4, green
    // inside.
    QTest::mouseClick(wc("Label3", 4), Qt::LeftButton);
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QCOMPARE(testo("Label3", 4), "5");
    QVERIFY(!wc("Shape2")->isVisible());
    QCOMPARE(vbctl::tag(c("Label3", 4)), "fatta");
    QCOMPARE(dentro(4), verde());
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    QVERIFY(mostra("Image2", 4, 5, true));
    // The next number is called; the placed child and the circles take no click.
    QCOMPARE(suoni().last(), voce(1));
    QVERIFY(!wc("Image1", 4)->isEnabled());
    QVERIFY(wc("Image1", 0)->isEnabled());
    QVERIFY(!wc("Label3", 0)->isEnabled());
    QTest::mouseClick(wc("Label3", 0), Qt::LeftButton);
    QCOMPARE(m_app->stato.NumeroEsatti, 1);
    QCOMPARE(m_app->stato.NumeroErrati, 2);
}

void TestFormCollocare::resizeKeepsThePlaces()
{
    // Circle 4 gets child 4, then child 0 is chosen and framed, so a placed child and a chosen
    // child are both on screen when the window shrinks to two thirds.
    apri(Finestra::Form4, copione(Finestra::Form4));
    rispondi(Finestra::Form4, 4);
    QTest::mouseClick(wc("Image1", 0), Qt::LeftButton);
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    QVERIFY(mostra("Image2", 4, 5, true));
    const qint64 posato = figura("Image2", 4).cacheKey();
    m_w->resize(m_w->width() * 2 / 3, m_w->height() * 2 / 3);
    // The queue still in its drawn order (child 8 first), the frame on the chosen child, the
    // placed child still shown.
    for (int i = 1; i < N; ++i)
        QVERIFY(wc("Image1", i - 1)->x() > wc("Image1", i)->x());
    QCOMPARE(wc("Shape2")->geometry(), wc("Image1", 0)->geometry());
    // The same cache key: the placed picture is kept as it was, not loaded again.
    QCOMPARE(figura("Image2", 4).cacheKey(), posato);
    QCOMPARE(testo("Label3", 4), "5");
    // Child 0, the rightmost of the queue, still fits inside the narrower window.
    QVERIFY(wc("Image1", 0)->geometry().right() < m_w->width());
}

void TestFormCollocare::reopenedInDesignState()
{
    // A set begun, the menu's background draw, a new set.
    apri(Finestra::Form4, copione(Finestra::Form4, {4, 0})
                              << 0.1f << copione(Finestra::Form4, {2}));
    // Child 4 is placed and child 0 chosen. Leaving by the menu, with the confirmation answered
    // yes, then unloads the form.
    rispondi(Finestra::Form4, 4);
    QTest::mouseClick(wc("Image1", 0), Qt::LeftButton);
    m_ambiente->msgBoxAnswer = vb::vbYes;
    qobject_cast<QAction *>(c("mnuEsci"))->trigger();
    QVERIFY(!m_form->isLoaded());
    windowtesting::flushEvents();
    // Showing the form again loads it afresh: count "0", no frame, no placed picture, every child
    // enabled, and the first number of the new set, 3, is spoken.
    m_form->show();
    m_w = m_form->widget();
    QApplication::setActiveWindow(m_w);
    QVERIFY(QTest::qWaitForWindowActive(m_w, windowtesting::kPatienceMs));
    QCOMPARE(testo("EtichettaEsatti"), "0");
    QVERIFY(!wc("Shape2")->isVisible());
    QVERIFY(windowtesting::picturesRead(m_app->figure()));
    for (int i = 0; i < N; ++i) {
        QCOMPARE(testo("Label3", i), QString());
        QVERIFY(figura("Image2", i).isNull());
        QVERIFY(wc("Image1", i)->isEnabled());
    }
    // Sounds so far are 5 and 1 from the first set and 3 from the new one; the Space adds a
    // fourth, 3 again.
    QCOMPARE(suoni().last(), voce(3));
    // A switch repeats the number at once.
    QCOMPARE(QApplication::focusWidget(), wc("Command2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(suoni().last(), voce(3));
    QCOMPARE(suoni().size(), 4);
}

QTEST_MAIN(TestFormCollocare)
#include "tst_formcollocare.moc"
