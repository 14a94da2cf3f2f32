#include "formmenu.h"
#include "formricorda.h"
#include "formsequenza.h"
#include "vascorel2app.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "programenvironment.h"
#include "testfiles.h"
#include "vbcolor.h"
#include "vbtimer.h"
#include "windowtesting.h"

#include <QAction>
#include <QFileInfo>
#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace vascorel;

// The whole program in one process, as a teacher and a child use it: the start on a fresh
// settings root, splash, menu, the settings, each of the eight games played a step with the
// mouse or with the switches, and the way out.
class TestPercorso : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeProgram();
};

namespace {

QObject *c(Form &f, const QString &name, int index = -1)
{
    QObject *o = f.widget()->control(name, index);
    if (!o)
        qFatal("no control %s(%d) in %s", qPrintable(name), index, qPrintable(f.name()));
    return o;
}

template <class T> T *w(Form &f, const QString &name, int index = -1)
{
    return qobject_cast<T *>(c(f, name, index));
}

Form &attiva()
{
    windowtesting::flushEvents();
    Form *f = FormManager::activeForm();
    if (!f)
        qFatal("no window is active");
    return *f;
}

QString testo(Form &f, const QString &name)
{
    return vbctl::caption(c(f, name));
}

// What the window shows where nothing covers it.
QColor sfondo(Form &f)
{
    return f.widget()->grab().toImage().pixelColor(2, f.widget()->height() - 3);
}

// A button pressed with the mouse, or with the switches once it has the focus.
void premi(QPushButton *b, bool interruttori)
{
    if (interruttori) {
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
    } else {
        QTest::mouseClick(b, Qt::LeftButton);
    }
}

// Choice `index` picked with the mouse, or with the switches: Space until the cursor frames
// it, then Enter.
void scegli(Form &g, int index, int n, bool interruttori)
{
    ImageBox *scelta = w<ImageBox>(g, "Image2", index);
    if (!interruttori) {
        QTest::mouseClick(scelta, Qt::LeftButton);
        return;
    }
    auto *cursore = w<QWidget>(g, "Cursore");
    for (int passo = 0; passo < n; ++passo) {
        QTest::keyClick(g.widget(), Qt::Key_Space);
        if (cursore->isVisible() && cursore->geometry() == scelta->geometry())
            break;
    }
    QTest::keyClick(g.widget(), Qt::Key_Return);
}

// The picture as the frame shows it: read at the frame's inner size.
QImage attesa(const Vascorel2 &stato, int archivio, int immagine, const ImageBox *cornice)
{
    QImageReader r(stato.picturePath(archivio, immagine));
    r.setScaledSize(cornice->size() - QSize(2, 2));
    return r.read();
}

} // namespace

void TestPercorso::wholeProgram()
{
    ProgramEnvironment env(QStringLiteral(TRALVI_PROGRAM_FOLDER), QStringLiteral("vascorel2"));
    env.msgBoxAnswer = vb::vbYes;
    const QString impostazioni = env.settingsRoot() + "/vascorel2.INI";
    auto app = env.makeApp<Vascorel2App>(std::make_unique<ClockRandom>(20261214));
    const Vascorel2 &stato = app->stato;

    // The start: the readme of the settings root, nothing else written, the splash.
    QVERIFY(avvia(*app, false));
    QVERIFY(QFileInfo::exists(env.settingsRoot() + "/leggimi.txt"));
    QVERIFY(!QFileInfo::exists(impostazioni));
    Form &avvio = attiva();
    QCOMPARE(avvio.name(), QString("FormAvvio"));
    QCOMPARE(avvio.widget()->geometry(), avvio.widget()->screen()->geometry());
    QApplication::setActiveWindow(avvio.widget());
    QVERIFY(QTest::qWaitForWindowActive(avvio.widget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // The menu, in the default colour; the settings.
    Form &menu = attiva();
    QCOMPARE(menu.name(), QString("FormMenu"));
    QCOMPARE(sfondo(menu), vb::toQColor(0xFFFFC0));
    premi(w<QPushButton>(menu, "Command1"), false);
    Form &configurazione = attiva();
    QCOMPARE(configurazione.name(), QString("FormConfigurazione"));
    auto *velocita = w<QScrollBar>(configurazione, "HScroll1");
    QTest::keyClick(velocita, Qt::Key_Home);
    QCOMPARE(testo(configurazione, "Label1"), QString("velocità = 1"));
    auto *archivio = w<QScrollBar>(configurazione, "HScroll6");
    // Two clicks on the bar's right arrow.
    const QPoint freccia(archivio->width() - archivio->height() / 2, archivio->height() / 2);
    QTest::mouseClick(archivio, Qt::LeftButton, {}, freccia);
    QTest::mouseClick(archivio, Qt::LeftButton, {}, freccia);
    QCOMPARE(testo(configurazione, "Label2"), QString("Archivio in uso 3"));
    auto *anteprima = w<ImageBox>(configurazione, "Image1", 19);
    QCOMPARE(anteprima->picture(), attesa(stato, 3, 20, anteprima));
    const int colore = stato.ColorValues[2];
    auto *opzione = w<QRadioButton>(configurazione, "Option4", 2);
    QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(8, opzione->height() / 2));
    QCOMPARE(sfondo(configurazione), vb::toQColor(colore));
    w<QAction>(configurazione, "mnuTorna")->trigger();
    QCOMPARE(env.messages.last().prompt, QString("Vuoi tornare al menù?"));
    const QByteArray scritto =
        QStringLiteral(" %1 \r\n 1\r\n 3\r\nfalso\r\n").arg(colore).toLatin1();
    QCOMPARE(testfiles::readFile(impostazioni), scritto);
    QCOMPARE(&attiva(), &menu);
    QCOMPARE(sfondo(menu), vb::toQColor(colore));

    // Every game from its menu button, half with the mouse and half with the switches.
    int giocati = 0;
    for (const FormMenu::Rotta &rotta : FormMenu::kRotte) {
        const bool interruttori = giocati++ % 2 == 1;
        const QString nome = QString::fromLatin1(rotta.finestra);
        premi(w<QPushButton>(attiva(), QString::fromLatin1(rotta.pulsante)), interruttori);
        Form &g = attiva();
        QCOMPARE(g.name(), nome);
        const auto n = static_cast<int>(g.widget()->members(QStringLiteral("Image2")).size());
        QCOMPARE(sfondo(g), vb::toQColor(colore));
        auto *timer = w<VbTimer>(g, "Timer1");
        QCOMPARE(timer->interval(), 300);
        // The first display may have ended by itself while the window opened: 300 ms are
        // short for a test build.
        if (timer->enabled())
            QVERIFY(windowtesting::tick(timer));
        QVERIFY(w<QWidget>(g, "Image2", 0)->isVisible());
        // The pictures read at load are as sharp as the full-screen window shows them.
        auto *letta = g.name() <= "Form4" ? w<ImageBox>(g, "Image1") : w<ImageBox>(g, "Image2", 0);
        QCOMPARE(letta->picture().size(), letta->size() - QSize(2, 2));

        if (auto *ricorda = dynamic_cast<FormRicorda *>(&g)) {
            QCOMPARE(ricorda->stato().ExerciseArchive, 3);
            auto *primo = w<ImageBox>(g, "Image2", 0);
            QCOMPARE(primo->picture(), attesa(stato, 3, ricorda->stato().TargetNumber, primo));
            // A wrong answer shows the picture again; then the right one.
            scegli(g, n - 1, n, interruttori);
            QCOMPARE(testo(g, "EtichettaErrati"), QString(" 1"));
            QVERIFY(windowtesting::tick(timer));
            scegli(g, 0, n, interruttori);
            QCOMPARE(testo(g, "EtichettaEsatti"), QString(" 1"));
            QVERIFY(w<QWidget>(g, "Shape1")->isVisible());
        } else {
            auto *sequenza = dynamic_cast<FormSequenza *>(&g);
            QVERIFY(sequenza);
            QCOMPARE(sequenza->stato().ExerciseArchive, 3);
            for (int k = 0; k < n; ++k)
                scegli(g, k, n, interruttori);
            QCOMPARE(testo(g, "EtichettaEsatti"), ' ' + QString::number(n));
            QCOMPARE(testo(g, "EtichettaErrati"), QString(" 0"));
            for (int k = 0; k < n; ++k) {
                auto *riga = w<ImageBox>(g, "Image1", k);
                QCOMPARE(riga->picture(),
                         attesa(stato, 3, sequenza->stato().SequencePictures[k], riga));
            }
        }
        // The next exercise, then back to the menu.
        auto *avanti = w<QPushButton>(g, "Command1");
        QVERIFY(avanti->isVisible());
        premi(avanti, interruttori);
        QVERIFY(!avanti->isVisible());
        QVERIFY(timer->enabled());
        w<QAction>(g, "mnuEsci")->trigger();
        QCOMPARE(&attiva(), &menu);
        QVERIFY(!g.isLoaded());
    }
    QCOMPARE(giocati, 8);
    QVERIFY(!recordedSounds(*app).played.isEmpty());

    // Back into a game already played: counts from zero, a fresh display, the switches work.
    premi(w<QPushButton>(menu, "Command7"), true);
    Form &ancora = attiva();
    QCOMPARE(ancora.name(), QString("Form5"));
    QCOMPARE(testo(ancora, "EtichettaEsatti"), QString(" 0"));
    QVERIFY(!w<QWidget>(ancora, "Cursore")->isVisible());
    auto *timer = w<VbTimer>(ancora, "Timer1");
    if (timer->enabled())
        QVERIFY(windowtesting::tick(timer));
    for (int k = 0; k < 5; ++k)
        scegli(ancora, k, 5, true);
    QCOMPARE(testo(ancora, "EtichettaEsatti"), QString(" 5"));
    w<QAction>(ancora, "mnuEsci")->trigger();
    QCOMPARE(&attiva(), &menu);

    // The way out, from the focus the menu starts with: nothing more is written.
    QApplication::setActiveWindow(menu.widget());
    QVERIFY(QTest::qWaitForWindowActive(menu.widget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    windowtesting::flushEvents();
    QCOMPARE(env.messages.last().prompt, QString("Vuoi uscire dal programma?"));
    QCOMPARE(env.quitRequests, 1);
    QVERIFY(FormManager::loadedForms().isEmpty());
    QCOMPARE(testfiles::readFile(impostazioni), scritto);
    app.reset();
    windowtesting::flushEvents();
}

QTEST_MAIN(TestPercorso)
#include "tst_percorso.moc"
