#include "memory/ui/formavvio.h"
#include "memory/ui/formricorda.h"
#include "memory/ui/formsequenza.h"
#include "memory/ui/vascorel2app.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "programenvironment.h"
#include "testfiles.h"
#include "vbcolor.h"
#include "vbtimer.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace vascorel2;

// The whole program in one process, as a teacher and a child use it: the start on a fresh
// settings root, splash, menu, the settings, each of the eight games played two exercises in a
// row with the mouse or with the switches, and the way out.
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

// The window the program shows now, made the active one as a window manager does with a new
// window, so the keys reach it.
Form &attiva()
{
    windowtesting::flushEvents();
    Form *f = FormManager::activeForm();
    if (!f)
        qFatal("no window is active");
    QApplication::setActiveWindow(f->widget());
    if (!QTest::qWaitForWindowActive(f->widget(), windowtesting::kPatienceMs))
        qFatal("%s never became active", qPrintable(f->name()));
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

// The display of game `g` over, by its own time or by a tick once it is on the screen, and
// the choices read.
bool finisci(Form &g)
{
    auto *timer = w<VbTimer>(g, "Timer1");
    auto *scelta = w<QWidget>(g, "Image2", 0);
    const auto finita = [&] { return scelta->isVisible(); };
    if (!QTest::qWaitFor([&] { return timer->enabled() || finita(); }, windowtesting::kPatienceMs))
        return false;
    // Short displays may end by themselves meanwhile: 300 ms are short for a test build.
    if (timer->enabled())
        windowtesting::tick(timer);
    return finita() && windowtesting::picturesRead(g.widget());
}

// A menu button pressed with the mouse, or from the keyboard: Tab from where the focus is
// until the button has it, then Space.
bool premi(QPushButton *b, bool tastiera)
{
    if (!tastiera) {
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }
    for (int passo = 0; passo < 12 && QApplication::focusWidget() != b; ++passo) {
        if (!windowtesting::pressKey(Qt::Key_Tab))
            return false;
    }
    return QApplication::focusWidget() == b && windowtesting::pressKey(Qt::Key_Space);
}

// Choice `index` picked with the mouse, or with the switches: Space until the cursor frames
// it, then Enter. False when the switches cannot reach it.
bool scegli(Form &g, int index, int n, bool interruttori)
{
    ImageBox *scelta = w<ImageBox>(g, "Image2", index);
    if (!interruttori) {
        QTest::mouseClick(scelta, Qt::LeftButton);
        return true;
    }
    auto *cursore = w<QWidget>(g, "Cursore");
    const auto inquadrata = [&] {
        return cursore->isVisible() && cursore->geometry() == scelta->geometry();
    };
    for (int passo = 0; passo < n && !inquadrata(); ++passo) {
        if (!windowtesting::pressKey(Qt::Key_Space))
            return false;
    }
    return inquadrata() && windowtesting::pressKey(Qt::Key_Return);
}

// "avanti" pressed with the mouse, or with a switch: it must have the focus already.
bool avanti(QPushButton *b, bool interruttori, Qt::Key interruttore)
{
    if (!interruttori) {
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }
    return QApplication::focusWidget() == b && windowtesting::pressKey(interruttore);
}

// Picture `immagine` of archive `archivio` of the program in `cartella` as the frame shows it:
// read at the frame's inner size.
QImage attesa(const QString &cartella, int archivio, int immagine, const ImageBox *cornice)
{
    QImageReader r(cartella +
                   QStringLiteral("/archiviimmagini/%1/%2.jpg").arg(archivio).arg(immagine));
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
    const QString cartella = env.programFolder();

    // The start: the readme of the settings root, nothing else written, the splash.
    QVERIFY(avvia(*app, false));
    app->window<FormAvvio>().show();
    QVERIFY(QFileInfo::exists(env.settingsRoot() + "/leggimi.txt"));
    QVERIFY(!QFileInfo::exists(impostazioni));
    Form &avvio = attiva();
    QCOMPARE(avvio.name(), QString("FormAvvio"));
    QCOMPARE(avvio.widget()->geometry(), avvio.widget()->screen()->geometry());
    QVERIFY(windowtesting::pressKey(Qt::Key_Return));

    // The menu, in the default colour; the settings.
    Form &menu = attiva();
    QCOMPARE(menu.name(), QString("FormMenu"));
    QCOMPARE(sfondo(menu), vb::toQColor(0xFFFFC0));
    QVERIFY(premi(w<QPushButton>(menu, "Command1"), false));
    Form &configurazione = attiva();
    QCOMPARE(configurazione.name(), QString("FormConfigurazione"));
    auto *velocita = w<QScrollBar>(configurazione, "HScroll1");
    QCOMPARE(QApplication::focusWidget(), velocita);
    QVERIFY(windowtesting::pressKey(Qt::Key_Home));
    QCOMPARE(testo(configurazione, "Label1"), QString("velocità = 1"));
    auto *archivio = w<QScrollBar>(configurazione, "HScroll6");
    // Two clicks on the bar's right arrow.
    const QPoint freccia(archivio->width() - archivio->height() / 2, archivio->height() / 2);
    QTest::mouseClick(archivio, Qt::LeftButton, {}, freccia);
    QTest::mouseClick(archivio, Qt::LeftButton, {}, freccia);
    QCOMPARE(testo(configurazione, "Label2"), QString("Archivio in uso 3"));
    QVERIFY(windowtesting::picturesRead(configurazione.widget()));
    auto *anteprima = w<ImageBox>(configurazione, "Image1", 19);
    QCOMPARE(anteprima->picture(), attesa(cartella, 3, 20, anteprima));
    // "Rosa Scuro", &H8080FF.
    const int colore = 0x8080FF;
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

    // Every game from its menu button, half with the mouse and half from the keyboard and then
    // with the switches; two exercises in a row, the first of a remember game answered wrong
    // once.
    const std::pair<const char *, const char *> rotte[] = {
        {"Command3", "Form1"}, {"Command4", "Form2"}, {"Command2", "Form3"}, {"Command5", "Form4"},
        {"Command6", "Form8"}, {"Command9", "Form7"}, {"Command8", "Form6"}, {"Command7", "Form5"}};
    int giocati = 0;
    for (const auto &[pulsante, finestra] : rotte) {
        const bool interruttori = giocati++ % 2 == 1;
        const QString nome = QString::fromLatin1(finestra);
        QVERIFY(premi(w<QPushButton>(attiva(), QString::fromLatin1(pulsante)), interruttori));
        Form &g = attiva();
        QCOMPARE(g.name(), nome);
        const auto n = static_cast<int>(g.widget()->members(QStringLiteral("Image2")).size());
        QCOMPARE(sfondo(g), vb::toQColor(colore));
        auto *timer = w<VbTimer>(g, "Timer1");
        QCOMPARE(timer->interval(), 300);
        auto *ricorda = dynamic_cast<FormRicorda *>(&g);
        auto *sequenza = dynamic_cast<FormSequenza *>(&g);
        QVERIFY(ricorda || sequenza);
        auto *pulsanteAvanti = w<QPushButton>(g, "Command1");
        for (int esercizio = 1; esercizio <= 2; ++esercizio) {
            const QString quale = QStringLiteral("%1, exercise %2").arg(nome).arg(esercizio);
            QVERIFY2(finisci(g), qPrintable(quale));
            if (esercizio == 1) {
                // The pictures are read as sharp as the full-screen window shows them.
                auto *letta = ricorda ? w<ImageBox>(g, "Image1") : w<ImageBox>(g, "Image2", 0);
                QCOMPARE(letta->picture().size(), letta->size() - QSize(2, 2));
            }
            if (ricorda) {
                QCOMPARE(ricorda->stato().ExerciseArchive, 3);
                auto *primo = w<ImageBox>(g, "Image2", 0);
                QCOMPARE(primo->picture(),
                         attesa(cartella, 3, ricorda->stato().TargetNumber, primo));
                if (esercizio == 1) {
                    // A wrong answer shows the picture again; then the right one.
                    QVERIFY2(scegli(g, n - 1, n, interruttori), qPrintable(quale));
                    QCOMPARE(testo(g, "EtichettaErrati"), QString(" 1"));
                    QVERIFY2(finisci(g), qPrintable(quale));
                }
                QVERIFY2(scegli(g, 0, n, interruttori), qPrintable(quale));
                QCOMPARE(testo(g, "EtichettaEsatti"), ' ' + QString::number(esercizio));
                QVERIFY(w<QWidget>(g, "Shape1")->isVisible());
            } else {
                QCOMPARE(sequenza->stato().ExerciseArchive, 3);
                for (int k = 0; k < n; ++k)
                    QVERIFY2(scegli(g, k, n, interruttori), qPrintable(quale));
                QCOMPARE(testo(g, "EtichettaEsatti"), ' ' + QString::number(n * esercizio));
                QCOMPARE(testo(g, "EtichettaErrati"), QString(" 0"));
                for (int k = 0; k < n; ++k) {
                    auto *riga = w<ImageBox>(g, "Image1", k);
                    QCOMPARE(riga->picture(),
                             attesa(cartella, 3, sequenza->stato().SequencePictures[k], riga));
                }
            }
            // The next exercise: Space after the first, Enter after the second.
            QVERIFY(pulsanteAvanti->isVisible());
            QVERIFY2(avanti(pulsanteAvanti, interruttori,
                            esercizio == 1 ? Qt::Key_Space : Qt::Key_Return),
                     qPrintable(quale));
            QVERIFY(!pulsanteAvanti->isVisible());
            QVERIFY(!w<QWidget>(g, "Image2", 0)->isVisible());
        }
        // Then back to the menu.
        w<QAction>(g, "mnuEsci")->trigger();
        QCOMPARE(&attiva(), &menu);
        QVERIFY(!g.isLoaded());
    }
    QCOMPARE(giocati, 8);
    QVERIFY(!recordedSounds(*app).played.isEmpty());

    // Back into a game already played: counts from zero, a fresh display, the switches work.
    QVERIFY(premi(w<QPushButton>(menu, "Command7"), true));
    Form &ancora = attiva();
    QCOMPARE(ancora.name(), QString("Form5"));
    QCOMPARE(testo(ancora, "EtichettaEsatti"), QString(" 0"));
    QVERIFY(!w<QWidget>(ancora, "Cursore")->isVisible());
    QVERIFY(finisci(ancora));
    for (int k = 0; k < 5; ++k)
        QVERIFY(scegli(ancora, k, 5, true));
    QCOMPARE(testo(ancora, "EtichettaEsatti"), QString(" 5"));
    w<QAction>(ancora, "mnuEsci")->trigger();
    QCOMPARE(&attiva(), &menu);

    // The way out, from the focus the menu starts with: nothing more is written.
    QCOMPARE(QApplication::focusWidget(), w<QPushButton>(menu, "BottoneEsci"));
    QVERIFY(windowtesting::pressKey(Qt::Key_Return));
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
