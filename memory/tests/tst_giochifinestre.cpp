#include "memory/ui/formmenu.h"
#include "memory/ui/formricorda.h"
#include "memory/ui/formsequenza.h"
#include "memory/ui/vascorel2app.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "programenvironment.h"
#include "twips.h"
#include "vbtimer.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace vascorel2;

// The remember and sequence windows, driven for real with the display timer stepped.
class TestGiochiFinestre : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rememberGame();
    void rememberLeaving();
    void sequenceRebuilt();
    void sequenceWrongClickReplaysAll();
    void aReplacedPictureShowsAtTheNextExercise();
    void soundsOff();
    void switchesPlayASequence();
    void switchesPlayARememberGame();
    void switchFramesTheLastChoiceAfterAClick();
    void switchesPlayThreeExercisesInARow_data();
    void switchesPlayThreeExercisesInARow();
    void placesOnTheScreen_data();
    void placesOnTheScreen();
    void screenshots_data();
    void screenshots();

private:
    void avvia(QList<float> draws);

    std::unique_ptr<ProgramEnvironment> m_env;
    std::unique_ptr<Vascorel2App> m_app;
};

namespace {

float per(int k, int m)
{
    return (k - 0.5f) / m;
}

QObject *c(Form &f, const QString &name, int index = -1)
{
    QObject *o = f.widget()->control(name, index);
    if (!o)
        qFatal("no control %s(%d)", qPrintable(name), index);
    return o;
}

ImageBox *img(Form &f, const QString &name, int index)
{
    return qobject_cast<ImageBox *>(c(f, name, index));
}

bool visibile(Form &f, const QString &name, int index = -1)
{
    return qobject_cast<QWidget *>(c(f, name, index))->isVisible();
}

QString testo(Form &f, const QString &name)
{
    return vbctl::caption(c(f, name));
}

VbTimer *timer(Form &f)
{
    return qobject_cast<VbTimer *>(c(f, "Timer1"));
}

void clic(Form &f, int index)
{
    QTest::mouseClick(img(f, "Image2", index), Qt::LeftButton);
}

// The display on the screen, every picture of it drawn, and its time running.
bool inVista(Form &f)
{
    return QTest::qWaitFor([&] { return timer(f)->enabled(); }, windowtesting::kPatienceMs);
}

// Shown as the menu shows it, until its first display is on the screen, the display held: a
// display ends when the test ticks its timer, never by the clock, which a busy machine may
// outrun while it shows the window.
bool mostra(Form &f)
{
    f.show();
    timer(f)->blockSignals(true);
    return inVista(f);
}

// Once the display is on the screen, one tick of its held timer, as its interval would bring
// it, and the choices read; false when no display comes.
bool scatta(Form &f)
{
    if (!inVista(f))
        return false;
    VbTimer *t = timer(f);
    t->blockSignals(false);
    const bool scattato = windowtesting::tick(t);
    t->blockSignals(true);
    return scattato && windowtesting::picturesRead(f.widget());
}

// Shown as mostra() shows it, and the active window, so the keys reach it.
bool apri(Form &f)
{
    if (!mostra(f))
        return false;
    QApplication::setActiveWindow(f.widget());
    return QTest::qWaitForWindowActive(f.widget(), windowtesting::kPatienceMs);
}

// The switch cursor on the screen: shown, over choice `index`, blue.
bool cursoreSu(Form &f, int index)
{
    auto *cursore = qobject_cast<QWidget *>(c(f, "Cursore"));
    if (!cursore->isVisible() || cursore->geometry() != img(f, "Image2", index)->geometry())
        return false;
    const QImage shot = f.widget()->grab().toImage();
    return shot.pixelColor(cursore->mapTo(f.widget(), QPoint(2, 2))) == QColor(Qt::blue);
}

// Space once for each choice of `inquadrate`, which the cursor must frame in turn.
bool scorri(Form &f, const QList<int> &inquadrate)
{
    for (int i : inquadrate) {
        if (!windowtesting::pressKey(Qt::Key_Space) || !cursoreSu(f, i))
            return false;
    }
    return true;
}

double left(Form &f, int index)
{
    return vbctl::measure(c(f, "Image2", index), vbctl::Measure::Left);
}

// What the places of a game window are made from, at design size.
struct Disposizione
{
    FormGioco &(*apri)(Vascorel2App &);
    QSizeF area;
    QRectF immagine1;  // Image1, or Image1(0) of a sequence row
    int indice1;       // its index
    double passo;      // design distance between two choices
    double primoPosto; // slot 0 after a shuffle
    int n;
};

template <class F> FormGioco &finestraDi(Vascorel2App &a)
{
    return a.window<F>();
}

// Form1 to Form8 as designed.
const Disposizione kDisposizioni[] = {
    {finestraDi<Form1>, {9525, 6885}, {3600, 960, 2415, 2175}, -1, 3360, 2000, 2},
    {finestraDi<Form2>, {9495, 6960}, {3600, 960, 2415, 2175}, -1, 2880, 1000, 3},
    {finestraDi<Form3>, {9555, 6855}, {3600, 1080, 1935, 1815}, -1, 2280, 300, 4},
    {finestraDi<Form4>, {9585, 6870}, {3000, 1080, 1815, 1695}, -1, 1800, 120, 5},
    {finestraDi<Form5>, {9510, 6810}, {120, 1080, 1695, 1695}, 0, 1800, 120, 5},
    {finestraDi<Form6>, {9405, 6810}, {120, 1080, 1815, 1815}, 0, 2040, 120, 4},
    {finestraDi<Form7>, {9705, 6720}, {600, 1080, 2415, 2175}, 0, 2880, 600, 3},
    {finestraDi<Form8>, {9540, 6765}, {2040, 1080, 2415, 2175}, 0, 2880, 2040, 2},
};

QRectF misure(QObject *o)
{
    using vbctl::Measure;
    return {vbctl::measure(o, Measure::Left), vbctl::measure(o, Measure::Top),
            vbctl::measure(o, Measure::Width), vbctl::measure(o, Measure::Height)};
}

} // namespace

void TestGiochiFinestre::init()
{
    m_env = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    m_env->msgBoxAnswer = vb::vbYes;
}

void TestGiochiFinestre::cleanup()
{
    m_app.reset();
    windowtesting::flushEvents();
    m_env.reset();
}

void TestGiochiFinestre::avvia(QList<float> draws)
{
    m_app = m_env->makeApp<Vascorel2App>(std::make_unique<ScriptedRandom>(draws));
    m_app->stato.FillColorTables();
    m_app->stato.ReadSettings();
    m_app->stato.ArchiveNumber = 2;
}

void TestGiochiFinestre::rememberGame()
{
    // Target 7; slots in order, distractors 3 and 9; after the wrong click slots from 2;
    // the praise sound.
    avvia({per(7, 20), 0, 0, 0, per(3, 20), per(9, 20), 0.9f, 0.9f, 0.9f, 0.99f});
    m_app->stato.DisplaySpeed = 4;
    m_app->stato.RightCount = 5;
    Form2 &f = m_app->window<Form2>();
    f.show();
    // The display's time runs only once its picture is on the screen.
    QVERIFY(!timer(f)->enabled());
    QVERIFY(inVista(f));
    timer(f)->blockSignals(true);
    // Showing: the picture to remember, read at the size of its frame on the whole screen.
    QVERIFY(visibile(f, "Image1"));
    QCOMPARE(img(f, "Image1", -1)->picture().size(), img(f, "Image1", -1)->pictureArea().size());
    QCOMPARE(f.widget()->geometry(), f.widget()->screen()->geometry());
    QCOMPARE(timer(f)->interval(), 1200);
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 0"));
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 0"));
    QVERIFY(visibile(f, "ComandoIconaSi"));
    QVERIFY(!visibile(f, "ComandoIconaNo"));
    QVERIFY(!visibile(f, "Command1"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(!visibile(f, "Image2", i));
    clic(f, 0); // hidden: nothing
    QCOMPARE(m_app->stato.RightCount, 0);

    // The spacing is read from the rescaled layout, the first slot stays the design number.
    const double scala = f.widget()->scaleWidth() / 9495.0;
    QVERIFY(qAbs(f.SlotSpacing() - 2880 * scala) <= 1);

    // Choosing.
    QVERIFY(scatta(f));
    QVERIFY(!timer(f)->enabled());
    QVERIFY(!visibile(f, "Image1"));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(visibile(f, "Image2", i));
        QCOMPARE(left(f, i), 1000.0 + f.SlotSpacing() * i);
    }
    const QImage primo[3] = {img(f, "Image2", 0)->picture(), img(f, "Image2", 1)->picture(),
                             img(f, "Image2", 2)->picture()};
    QVERIFY(primo[0] != primo[1] && primo[1] != primo[2] && primo[0] != primo[2]);

    // A wrong click shows the picture again for a whole display.
    clic(f, 2);
    QVERIFY(visibile(f, "ComandoIconaNo"));
    QVERIFY(!visibile(f, "ComandoIconaSi"));
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));
    QVERIFY(visibile(f, "Image1"));
    // Its time runs again once the picture is on the screen again.
    QVERIFY(!timer(f)->enabled());
    QVERIFY(inVista(f));
    QCOMPARE(recordedSounds(*m_app).played.size(), 1);
    QVERIFY(recordedSounds(*m_app).played[0].endsWith("suoni/no.wav"));

    // Resetting the counts during the display leaves the display running.
    qobject_cast<QAction *>(c(f, "mnuAzzera"))->trigger();
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 0"));
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 0"));
    QVERIFY(visibile(f, "ComandoIconaSi"));
    QVERIFY(!visibile(f, "ComandoIconaNo"));
    QVERIFY(timer(f)->enabled());

    // The same three pictures come back, in new slots.
    QVERIFY(scatta(f));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(img(f, "Image2", i)->picture(), primo[i]);
    QCOMPARE(left(f, 2), 1000.0);
    QCOMPARE(left(f, 0), 1000.0 + f.SlotSpacing());

    // Solved: the frame stands on choice 0 wherever it is; the choices no longer answer.
    clic(f, 0);
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
    QVERIFY(visibile(f, "Command1"));
    auto *cornice = qobject_cast<QWidget *>(c(f, "Shape1"));
    QVERIFY(cornice->isVisible());
    QCOMPARE(cornice->geometry(), img(f, "Image2", 0)->geometry());
    QVERIFY(recordedSounds(*m_app).played.last().endsWith("suoni/si4.wav"));
    clic(f, 1);
    clic(f, 0);
    QCOMPARE(m_app->stato.RightCount, 1);
    QCOMPARE(m_app->stato.WrongCount, 0);
    const QImage shot = f.widget()->grab().toImage();
    const QPoint angolo = cornice->mapTo(f.widget(), QPoint(1, 1));
    QCOMPARE(shot.pixelColor(angolo), QColor(Qt::red));

    // The next exercise.
    qobject_cast<QPushButton *>(c(f, "Command1"))->click();
    QVERIFY(!visibile(f, "Command1"));
    QVERIFY(!cornice->isVisible());
    QVERIFY(visibile(f, "Image1"));
    QVERIFY(!timer(f)->enabled());
    QVERIFY(inVista(f));
}

void TestGiochiFinestre::rememberLeaving()
{
    avvia({per(7, 20), 0, 0, per(3, 20)});
    Form1 &f = m_app->window<Form1>();
    QVERIFY(mostra(f));
    m_env->msgBoxAnswer = vb::vbNo;
    qobject_cast<QAction *>(c(f, "mnuEsci"))->trigger();
    QCOMPARE(m_env->messages.last().prompt, QString("Vuoi tornare al menù?"));
    QCOMPARE(m_env->messages.last().style, 20);
    QCOMPARE(m_env->messages.last().title, QString("Vascorel 2"));
    QVERIFY(f.isLoaded());
    QVERIFY(timer(f)->enabled());
    qobject_cast<QAction *>(c(f, "mnuInforma"))->trigger();
    QCOMPARE(m_env->messages.last().style, 64);
    QCOMPARE(m_env->messages.last().title, QString("Vascorel 2"));
    m_env->msgBoxAnswer = vb::vbYes;
    qobject_cast<QAction *>(c(f, "mnuEsci"))->trigger();
    windowtesting::flushEvents();
    QVERIFY(!f.isLoaded());
    QCOMPARE(FormManager::activeForm(), &m_app->window<FormMenu>());
}

void TestGiochiFinestre::sequenceRebuilt()
{
    // Pictures 4, 5, 6; slots reversed.
    avvia({per(4, 20), per(5, 20), per(6, 20), 0.9f, 0.6f, 0.0f, 0.1f, 0.1f, 0.1f, 0.1f});
    Form7 &f = m_app->window<Form7>();
    QVERIFY(mostra(f));
    QImage pezzi[3];
    for (int k = 0; k < 3; ++k) {
        pezzi[k] = img(f, "Image1", k)->picture();
        QVERIFY(!pezzi[k].isNull());
        QVERIFY(!visibile(f, "Image2", k));
    }
    QVERIFY(scatta(f));
    for (int k = 0; k < 3; ++k) {
        QVERIFY(visibile(f, "Image1", k)); // the empty frames stay
        QVERIFY(img(f, "Image1", k)->picture().isNull());
        QVERIFY(visibile(f, "Image2", k));
    }
    QCOMPARE(left(f, 2), 600.0);
    for (int k = 0; k < 3; ++k) {
        // The row and the choices show each picture from one read.
        QCOMPARE(img(f, "Image2", k)->picture().cacheKey(), pezzi[k].cacheKey());
        clic(f, k);
        QCOMPARE(img(f, "Image1", k)->picture(), pezzi[k]);
        QVERIFY(img(f, "Image2", k)->picture().isNull());
        QVERIFY(!img(f, "Image2", k)->isEnabled());
        QVERIFY(visibile(f, "Image2", k));
        QCOMPARE(visibile(f, "Command1"), k == 2);
    }
    clic(f, 0); // moved: nothing
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 3"));
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 0"));
    QCOMPARE(recordedSounds(*m_app).played.size(), 3);
}

void TestGiochiFinestre::sequenceWrongClickReplaysAll()
{
    avvia({per(1, 20), per(2, 20), per(3, 20), per(4, 20), per(5, 20), 0, 0, 0, 0, 0});
    m_app->stato.SoundOn = false;
    Form5 &f = m_app->window<Form5>();
    QVERIFY(mostra(f));
    QVERIFY(scatta(f));
    for (int k = 0; k < 3; ++k)
        clic(f, k);
    clic(f, 4);
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));
    QVERIFY(visibile(f, "ComandoIconaNo"));
    QVERIFY(inVista(f));
    for (int k = 0; k < 5; ++k) {
        QVERIFY(!img(f, "Image1", k)->picture().isNull());
        QVERIFY(!visibile(f, "Image2", k));
        QVERIFY(img(f, "Image2", k)->isEnabled());
    }
    clic(f, 0); // hidden during the display: nothing
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 3"));
    QVERIFY(scatta(f));
    clic(f, 0);
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 4"));
}

// A teacher changes a picture of the archive while a child plays: the replay of the sequence
// keeps what the child was shown, the next exercise shows the new picture.
void TestGiochiFinestre::aReplacedPictureShowsAtTheNextExercise()
{
    // Pictures 1 and 2; slots 1, 0 (a wrong first click); then pictures 1 and 2 again.
    avvia({per(1, 20), per(2, 20), 0.9f, 0, 0, 0, per(1, 20), per(2, 20)});
    m_app->stato.SoundOn = false;
    Form8 &f = m_app->window<Form8>();
    QVERIFY(mostra(f));
    const QImage prima = img(f, "Image1", 0)->picture();
    QImage rossa(400, 300, QImage::Format_RGB32);
    rossa.fill(Qt::red);
    const QString file = m_app->stato.picturePath(2, 1);
    QVERIFY(QFile::remove(file));
    QVERIFY(rossa.save(file, "JPG"));
    QVERIFY(scatta(f));
    clic(f, 1);
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));
    QVERIFY(inVista(f));
    QCOMPARE(img(f, "Image1", 0)->picture(), prima);
    QVERIFY(scatta(f));
    clic(f, 0);
    clic(f, 1);
    QVERIFY(visibile(f, "Command1"));
    qobject_cast<QPushButton *>(c(f, "Command1"))->click();
    QVERIFY(inVista(f));
    const QImage dopo = img(f, "Image1", 0)->picture();
    const QColor mezzo = dopo.pixelColor(dopo.width() / 2, dopo.height() / 2);
    QVERIFY2(mezzo.red() > 200 && mezzo.green() < 60 && mezzo.blue() < 60,
             qPrintable(mezzo.name()));
    QCOMPARE(f.stato().SequencePictures[0], 1);
}

void TestGiochiFinestre::soundsOff()
{
    avvia({per(7, 20), 0, 0, per(3, 20), 0, 0});
    m_app->stato.SoundOn = false;
    Form1 &f = m_app->window<Form1>();
    QVERIFY(mostra(f));
    QVERIFY(scatta(f));
    clic(f, 1);
    QVERIFY(scatta(f));
    clic(f, 0);
    QCOMPARE(m_app->stato.RightCount, 1);
    QCOMPARE(m_app->stato.WrongCount, 1);
    QVERIFY(recordedSounds(*m_app).played.isEmpty());
}

void TestGiochiFinestre::switchesPlayASequence()
{
    // Pictures 1..4; slots 2, 3, 1, 0, so the screen shows choices 3, 2, 0, 1; then in order;
    // the next sequence 5..8.
    avvia({per(1, 20), per(2, 20), per(3, 20), per(4, 20), 0.9f, 0.6f, 0, 0, 0, 0, 0, 0, per(5, 20),
           per(6, 20), per(7, 20), per(8, 20)});
    m_app->stato.SoundOn = false;
    Form6 &f = m_app->window<Form6>();
    QVERIFY(apri(f));
    QVERIFY(windowtesting::pressKey(Qt::Key_Space)); // during the display: nothing to frame
    QVERIFY(!visibile(f, "Cursore"));
    QVERIFY(scatta(f));
    QVERIFY(scorri(f, {3, 2, 0}));
    QVERIFY(windowtesting::saveScreenshot(f.widget(), QStringLiteral("vascorel2-Form6-cursore")));
    QVERIFY(windowtesting::pressKey(Qt::Key_Return));
    QVERIFY(!visibile(f, "Cursore"));
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
    QVERIFY(!img(f, "Image1", 0)->picture().isNull());
    // On from where it stood, past the emptied frame.
    QVERIFY(scorri(f, {1}));
    QVERIFY(windowtesting::pressKey(Qt::Key_Return));
    QVERIFY(scorri(f, {3}));
    QVERIFY(windowtesting::pressKey(Qt::Key_Return)); // position 2 was due: the whole row again
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));
    QVERIFY(!visibile(f, "Cursore"));
    QVERIFY(inVista(f));

    QVERIFY(scatta(f));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(scorri(f, {i}));
        QVERIFY(windowtesting::pressKey(Qt::Key_Return));
    }
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 6"));
    // The row is complete: the next-sequence button has the focus and either switch presses it.
    auto *avanti = qobject_cast<QPushButton *>(c(f, "Command1"));
    QVERIFY(avanti->isVisible());
    QCOMPARE(QApplication::focusWidget(), avanti);
    QVERIFY(windowtesting::pressKey(Qt::Key_Return));
    QVERIFY(!visibile(f, "Cursore"));
    QVERIFY(!avanti->isVisible());
    QVERIFY(inVista(f));
    QCOMPARE(f.stato().NextPosition, 0);
}

void TestGiochiFinestre::switchesPlayARememberGame()
{
    // Target 7 in slots 0..3 with distractors 3, 9, 12; after the wrong answer, slots from 3.
    avvia({per(7, 20), 0, 0, 0, 0, per(3, 20), per(9, 20), per(12, 20), 0.9f, 0, 0, 0});
    m_app->stato.SoundOn = false;
    Form3 &f = m_app->window<Form3>();
    QVERIFY(apri(f));
    QVERIFY(scatta(f));
    QVERIFY(scorri(f, {0, 1}));
    QVERIFY(windowtesting::pressKey(Qt::Key_Return));
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));
    QVERIFY(visibile(f, "Image1"));
    QVERIFY(inVista(f));
    QVERIFY(windowtesting::pressKey(Qt::Key_Space));
    QVERIFY(windowtesting::pressKey(Qt::Key_Return));
    QVERIFY(!visibile(f, "Cursore"));
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 1"));

    // Shuffled anew, the cursor starts again from the left: choice 3 stands in slot 0.
    QVERIFY(scatta(f));
    QVERIFY(scorri(f, {3, 0}));
    QVERIFY(windowtesting::pressKey(Qt::Key_Return));
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
    QVERIFY(visibile(f, "Shape1"));
    auto *avanti = qobject_cast<QPushButton *>(c(f, "Command1"));
    QCOMPARE(QApplication::focusWidget(), avanti);
    QVERIFY(windowtesting::pressKey(Qt::Key_Space));
    QVERIFY(!avanti->isVisible());
    QVERIFY(visibile(f, "Image1"));
}

// A teacher's click, then a child's switch: Space frames the one choice left, in the last slot.
void TestGiochiFinestre::switchFramesTheLastChoiceAfterAClick()
{
    // Pictures 1 and 2; slots drawn 0, 0: choice i in slot i.
    avvia({per(1, 20), per(2, 20), 0, 0});
    m_app->stato.SoundOn = false;
    Form8 &f = m_app->window<Form8>();
    QVERIFY(apri(f));
    QVERIFY(scatta(f));
    QCOMPARE(left(f, 1), 2040.0 + f.SlotSpacing());
    clic(f, 0);
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 1"));
    QVERIFY(scorri(f, {1}));
    QVERIFY(scorri(f, {1}));
    QVERIFY(windowtesting::pressKey(Qt::Key_Return));
    QCOMPARE(testo(f, "EtichettaEsatti"), QString(" 2"));
    QVERIFY(visibile(f, "Command1"));
}

void TestGiochiFinestre::switchesPlayThreeExercisesInARow_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("remember: Form3") << 3;
    QTest::newRow("sequence: Form7") << 7;
}

// Exercise after exercise by Space and Enter alone: each new one starts with the focus where
// the first one had it, so Space frames the choices again and Enter picks; either switch
// presses "avanti" once an exercise is done.
void TestGiochiFinestre::switchesPlayThreeExercisesInARow()
{
    QFETCH(int, window);
    m_app = m_env->makeApp<Vascorel2App>(std::make_unique<ClockRandom>(20261214));
    m_app->stato.FillColorTables();
    m_app->stato.ReadSettings();
    m_app->stato.SoundOn = false;
    const Disposizione &d = kDisposizioni[window - 1];
    FormGioco &f = d.apri(*m_app);
    QVERIFY(apri(f));
    auto *avanti = qobject_cast<QPushButton *>(c(f, "Command1"));
    auto *ricorda = dynamic_cast<FormRicorda *>(&f);
    auto *sequenza = dynamic_cast<FormSequenza *>(&f);
    // The choice the exercise waits for: the remembered picture, or the next of the row.
    const auto dovuta = [&] { return ricorda ? 0 : sequenza->stato().NextPosition; };
    const int giusteOgni = ricorda ? 1 : d.n;

    QWidget *primo = QApplication::focusWidget();
    QVERIFY(primo);
    for (int esercizio = 1; esercizio <= 3; ++esercizio) {
        QCOMPARE(QApplication::focusWidget(), primo);
        QVERIFY(primo->isVisible());
        // During the display either switch does nothing.
        QVERIFY(windowtesting::pressKey(Qt::Key_Space));
        QVERIFY(windowtesting::pressKey(Qt::Key_Return));
        QVERIFY(!visibile(f, "Cursore"));
        QVERIFY(inVista(f));
        QCOMPARE(m_app->stato.RightCount + m_app->stato.WrongCount, (esercizio - 1) * giusteOgni);
        QVERIFY(scatta(f));
        for (int k = 0; k < giusteOgni; ++k) {
            const int scelta = dovuta();
            for (int passo = 0; passo < d.n && !cursoreSu(f, scelta); ++passo)
                QVERIFY(windowtesting::pressKey(Qt::Key_Space));
            QVERIFY2(cursoreSu(f, scelta), qPrintable(QString("exercise %1").arg(esercizio)));
            QVERIFY(windowtesting::pressKey(Qt::Key_Return));
        }
        QCOMPARE(m_app->stato.RightCount, esercizio * giusteOgni);
        QCOMPARE(testo(f, "EtichettaEsatti"), ' ' + QString::number(esercizio * giusteOgni));
        QVERIFY(avanti->isVisible());
        QCOMPARE(QApplication::focusWidget(), avanti);
        if (esercizio == 3) {
            QVERIFY(windowtesting::saveScreenshot(
                f.widget(), QStringLiteral("vascorel2-%1-switches-3").arg(f.name())));
        }
        // Space for the first and the third "avanti", Enter for the second.
        QVERIFY(windowtesting::pressKey(esercizio == 2 ? Qt::Key_Return : Qt::Key_Space));
        QVERIFY(!avanti->isVisible());
        QVERIFY(QApplication::focusWidget() != avanti);
    }
    QCOMPARE(m_app->stato.WrongCount, 0);
    QCOMPARE(testo(f, "EtichettaErrati"), QString(" 0"));
}

void TestGiochiFinestre::placesOnTheScreen_data()
{
    QTest::addColumn<int>("window");
    for (int w = 1; w <= 8; ++w)
        QTest::newRow(qPrintable(QString("Form%1").arg(w))) << w;
}

// On every screen, a 4K one too: the layout rescaled, the choices at the design first slot
// plus k times the rescaled spacing, each drawn where its left says, all inside the window.
void TestGiochiFinestre::placesOnTheScreen()
{
    QFETCH(int, window);
    avvia({per(1, 20), per(2, 20), per(3, 20), per(4, 20), per(5, 20), 0.9f, 0.3f, 0.5f, 0.1f, 0.7f,
           per(6, 20), per(7, 20), per(8, 20), per(9, 20)});
    m_app->stato.SoundOn = false;
    const Disposizione &d = kDisposizioni[window - 1];
    FormGioco &f = d.apri(*m_app);
    QVERIFY(mostra(f));
    windowtesting::flushEvents();
    const QRect schermo = f.widget()->screen()->geometry();
    QCOMPARE(f.widget()->frameGeometry(), schermo);

    const double sx = f.widget()->scaleWidth() / d.area.width();
    const double sy = f.widget()->scaleHeight() / d.area.height();
    const double pixel = twips::perPixel();
    const QRectF uno = misure(c(f, "Image1", d.indice1));
    const QRectF atteso(d.immagine1.left() * sx, d.immagine1.top() * sy, d.immagine1.width() * sx,
                        d.immagine1.height() * sy);
    QVERIFY2(qAbs(uno.left() - atteso.left()) <= 2 * pixel &&
                 qAbs(uno.top() - atteso.top()) <= 2 * pixel &&
                 qAbs(uno.width() - atteso.width()) <= 2 * pixel &&
                 qAbs(uno.height() - atteso.height()) <= 2 * pixel,
             qPrintable(QString("Image1 %1,%2 %3x%4")
                            .arg(uno.left())
                            .arg(uno.top())
                            .arg(uno.width())
                            .arg(uno.height())));
    QVERIFY(qAbs(f.SlotSpacing() - d.passo * sx) <= 2 * pixel);

    QVERIFY(scatta(f));
    QList<double> lefts;
    for (int i = 0; i < d.n; ++i) {
        ImageBox *scelta = img(f, "Image2", i);
        QVERIFY(scelta->isVisible());
        lefts << left(f, i);
        QVERIFY(qAbs(scelta->x() - lefts.last() / pixel) <= 1);
    }
    std::sort(lefts.begin(), lefts.end());
    for (int k = 0; k < d.n; ++k)
        QCOMPARE(lefts[k], d.primoPosto + double(f.SlotSpacing()) * k);
    const QStringList fuori = windowtesting::controlsOutside(f.widget());
    QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join(' ')));
}

void TestGiochiFinestre::screenshots_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("state"); // 0 showing, 1 choosing, 2 solved or complete
    for (int w : {4, 5})
        for (int s = 0; s < 3; ++s)
            QTest::newRow(qPrintable(QString("Form%1 state %2").arg(w).arg(s))) << w << s;
}

void TestGiochiFinestre::screenshots()
{
    QFETCH(int, window);
    QFETCH(int, state);
    avvia({per(1, 20), per(2, 20), per(3, 20), per(4, 20), per(5, 20), 0.9f, 0.3f, 0.5f, 0.1f, 0.7f,
           per(6, 20), per(7, 20), per(8, 20), per(9, 20)});
    m_app->stato.SoundOn = false;
    Form &f = window == 4 ? static_cast<Form &>(m_app->window<Form4>())
                          : static_cast<Form &>(m_app->window<Form5>());
    QVERIFY(mostra(f));
    windowtesting::flushEvents();
    if (state > 0)
        QVERIFY(scatta(f));
    if (state > 1) {
        for (int k = 0; k < 5; ++k)
            clic(f, k);
    }
    const QStringList tagliati = windowtesting::cutTexts(f.widget());
    QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join(' ')));
    const QStringList fuori = windowtesting::controlsOutside(f.widget());
    QVERIFY2(fuori.isEmpty(), qPrintable(fuori.join(' ')));
    QVERIFY(windowtesting::saveScreenshot(
        f.widget(), QStringLiteral("vascorel2-%1-%2").arg(f.name()).arg(state)));
}

QTEST_MAIN(TestGiochiFinestre)
#include "tst_giochifinestre.moc"
