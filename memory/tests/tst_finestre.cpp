/*
 * Drives the splash, the menu and the settings window of a real Vascorel2App under the offscreen
 * platform, in a ProgramEnvironment made from the program folder the build names. The environment
 * records every message box, answers it with msgBoxAnswer and counts quit requests, so the tests
 * can check questions and their outcomes without a user. Each test starts from the state init
 * builds: the colour table filled, and the settings read from a root with no settings file, which
 * gives speed 10, archive 1 and colour 0xFFFFC0. Every question is answered yes. Controls are
 * found through c by their form names, and windowtesting::flushEvents lets queued loads and
 * unloads finish before each check.
 */
#include "memory/ui/formavvio.h"
#include "memory/ui/formconfigurazione.h"
#include "memory/ui/formmenu.h"
#include "memory/ui/vascorel2app.h"

#include "clsresize.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "programenvironment.h"
#include "testfiles.h"
#include "vbcolor.h"
#include "windowtesting.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace vascorel2;

// The splash, the menu and the settings window, driven for real under the offscreen platform.
class TestFinestre : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    // The app goes first and its pending events are flushed, so the environment it was made from
    // outlives all of them.
    void cleanup();
    void splashOpensTheMenu();
    void menuRoutes();
    void soundSwitch();
    void enterAtOpeningAsksToLeave();
    void closeRequestsAskTheWindowsOwnWayOut();
    void settingsFirstVisit();
    void settingsByKeys();
    void sharedColourSelectsTheLaterButton();
    void allArchivesHidesPreviewsAndArchiveBar();
    void archiveBarReplacesPreviews();
    void returnNoKeepsWindowYesWritesAndShowsMenuInColour();
    void colourClickSetsEveryBackground();
    void colourInNoEntrySelectsNothing();
    void missingPreviewLeavesEmptyFrame();
    void unwritableSettingsStillReturnToMenu();

private:
    // The settings window opened from the menu, its previews read; null when they never are.
    FormWidget *apriConfigurazione();
    FormWidget *finestra(Form &f) { return f.widget(); }
    // Picture `immagine` of archive `archivio` in the test's program folder.
    QString immagine(int archivio, int immagine) const
    {
        // For example, (4, 20) gives <folder>/archiviimmagini/4/20.jpg, the twentieth preview of
        // archive 4.
        return m_env->programFolder() +
               QStringLiteral("/archiviimmagini/%1/%2.jpg").arg(archivio).arg(immagine);
    }
    QString fileImpostazioni() const { return m_env->settingsRoot() + "/vascorel2.INI"; }

    std::unique_ptr<ProgramEnvironment> m_env;
    std::unique_ptr<Vascorel2App> m_app;
};

namespace {

// Looks up a control by name and, in a control array, by index (-1 for a single control). A
// missing control ends the run with qFatal, so a renamed control stops the tests at once instead
// of crashing on a null cast.
QObject *c(FormWidget *w, const QString &name, int index = -1)
{
    QObject *o = w->control(name, index);
    if (!o)
        qFatal("no control %s(%d)", qPrintable(name), index);
    return o;
}

// The colour the widget's palette gives its background role, which is what the window changes when
// it applies a colour.
QColor sfondo(QWidget *w)
{
    return w->palette().color(w->backgroundRole());
}

// The preview as it should look: the archive's picture read at the frame's inner size.
QImage attesa(const QString &percorso, QSize dentro)
{
    // Reading at the scaled size gives the pixels the window should put in the frame; callers pass
    // the frame size less 2, leaving a one-pixel line on each side.
    QImageReader r(percorso);
    r.setScaledSize(dentro);
    return r.read();
}

} // namespace

void TestFinestre::init()
{
    m_env = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    // Real draws: the game windows opened by the menu draw pictures that must differ.
    m_app = m_env->makeApp<Vascorel2App>(std::make_unique<ClockRandom>(20261214));
    // The same order as start-up: the table, then the settings.
    m_app->stato.FillColorTables();
    m_app->stato.ReadSettings();
    // Yes by default, so a question on the way out always lets the window go.
    m_env->msgBoxAnswer = vb::vbYes;
}

void TestFinestre::cleanup()
{
    m_app.reset();
    windowtesting::flushEvents();
    m_env.reset();
}

FormWidget *TestFinestre::apriConfigurazione()
{
    // Command1 is the menu's settings button, as menuRoutes shows.
    m_app->window<FormMenu>().show();
    qobject_cast<QPushButton *>(c(m_app->window<FormMenu>().widget(), "Command1"))->click();
    windowtesting::flushEvents();
    FormWidget *w = m_app->window<FormConfigurazione>().widget();
    // Null when picturesRead finds the previews not read, so the caller's QVERIFY fails at that
    // point.
    return windowtesting::picturesRead(w) ? w : nullptr;
}

void TestFinestre::splashOpensTheMenu()
{
    FormAvvio &avvio = m_app->window<FormAvvio>();
    avvio.show();
    FormWidget *w = avvio.widget();
    const QRect schermo = w->screen()->geometry();
    // The splash covers the whole screen.
    QCOMPARE(w->geometry(), schermo);
    QCOMPARE(vbctl::caption(c(w, "Label1", 0)), QString("Vascorel - 2"));
    QCOMPARE(vbctl::caption(c(w, "Label2", 1)), QString("26 aprile 2003"));
    QVERIFY(vbctl::caption(c(w, "Label1", 3)).contains("Twemoji"));
    // The default colour, 0xFFFFC0, shows on the splash before any visit to the settings.
    QCOMPARE(sfondo(w->clientArea()), vb::toQColor(0xFFFFC0));
    // Enter, the focus being on the start button, opens the menu.
    auto *avvia = qobject_cast<QPushButton *>(c(w, "Command1"));
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w, windowtesting::kPatienceMs));
    // The start button holds the focus on opening, so Return reaches it.
    QCOMPARE(QApplication::focusWidget(), avvia);
    QTest::keyClick(avvia, Qt::Key_Return);
    windowtesting::flushEvents();
    QVERIFY(!avvio.isLoaded());
    QVERIFY(m_app->window<FormMenu>().isLoaded());
    QCOMPARE(FormManager::activeForm(), &m_app->window<FormMenu>());
    // The resizer now follows the window being shown.
    QCOMPARE(m_app->Resizer->SourceForm(), m_app->window<FormMenu>().widget());
}

void TestFinestre::menuRoutes()
{
    // Button names do not follow the captions' order. Pairs and captions are matched by position,
    // so Command6 opens Form8, "Sequenza due".
    const std::pair<const char *, const char *> rotte[] = {
        {"Command3", "Form1"}, {"Command4", "Form2"}, {"Command2", "Form3"},
        {"Command5", "Form4"}, {"Command6", "Form8"}, {"Command9", "Form7"},
        {"Command8", "Form6"}, {"Command7", "Form5"}, {"Command1", "FormConfigurazione"}};
    const QStringList didascalie = {"Ricordare due",    "Ricordare tre",   "Ricordare quattro",
                                    "Ricordare cinque", "Sequenza due",    "Sequenza tre",
                                    "Sequenza quattro", "Sequenza cinque", "Configurazione"};
    int i = 0;
    for (const auto &[pulsante, finestra] : rotte) {
        FormMenu &menu = m_app->window<FormMenu>();
        menu.show();
        auto *b = qobject_cast<QPushButton *>(c(menu.widget(), pulsante));
        QCOMPARE(b->text(), didascalie[i++]);
        b->click();
        windowtesting::flushEvents();
        // Opening any window unloads the menu, and the opened window is the only form loaded.
        QVERIFY(!menu.isLoaded());
        Form *aperta = FormManager::activeForm();
        QCOMPARE(aperta->name(), QString(finestra));
        QCOMPARE(FormManager::loadedForms(), QList<Form *>{aperta});
        // Unloaded here, so the next pair starts from a freshly shown menu.
        aperta->unload();
    }
}

void TestFinestre::soundSwitch()
{
    FormMenu &menu = m_app->window<FormMenu>();
    menu.show();
    auto *suoni = qobject_cast<QCheckBox *>(c(menu.widget(), "Check1"));
    // Ticked at start, since SoundOn starts true.
    QVERIFY(suoni->isChecked());
    QCOMPARE(suoni->text(), QString("suoni attivati"));
    // The box writes SoundOn at once, with no question.
    suoni->click();
    QVERIFY(!m_app->stato.SoundOn);
    // Back from the settings, the box shows the switch as it was left.
    qobject_cast<QPushButton *>(c(menu.widget(), "Command1"))->click();
    windowtesting::flushEvents();
    qobject_cast<QAction *>(c(m_app->window<FormConfigurazione>().widget(), "mnuTorna"))->trigger();
    windowtesting::flushEvents();
    // Looked up again: the menu was unloaded while the settings were open, and on loading again
    // the box must take its state from SoundOn.
    suoni = qobject_cast<QCheckBox *>(c(menu.widget(), "Check1"));
    QVERIFY(!suoni->isChecked());
    QVERIFY(!m_app->stato.SoundOn);
    suoni->click();
    QVERIFY(m_app->stato.SoundOn);
}

void TestFinestre::enterAtOpeningAsksToLeave()
{
    FormMenu &menu = m_app->window<FormMenu>();
    menu.show();
    // The exit button holds the focus on opening, so Return there asks to leave.
    QWidget *esci = qobject_cast<QWidget *>(c(menu.widget(), "BottoneEsci"));
    QApplication::setActiveWindow(menu.widget());
    QVERIFY(QTest::qWaitForWindowActive(menu.widget(), windowtesting::kPatienceMs));
    QCOMPARE(QApplication::focusWidget(), esci);
    m_env->msgBoxAnswer = vb::vbNo;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(m_env->messages.size(), 1);
    QCOMPARE(m_env->messages[0].prompt, QString("Vuoi uscire dal programma?"));
    // 36 is the yes and no buttons with the question icon, in the MsgBox numbering.
    QCOMPARE(m_env->messages[0].style, 36);
    QCOMPARE(m_env->messages[0].title, QString("Vascorel 2"));
    QVERIFY(menu.isLoaded());
    // No keeps the menu and asks for no quit.
    QCOMPARE(m_env->quitRequests, 0);

    m_env->msgBoxAnswer = vb::vbYes;
    QTest::keyClick(esci, Qt::Key_Space);
    windowtesting::flushEvents();
    QCOMPARE(m_env->messages.size(), 2);
    QCOMPARE(m_env->quitRequests, 1);
    // Yes ends the program: one quit request, and the resizer is dropped.
    QVERIFY(!m_app->Resizer);
    // Leaving writes nothing.
    QVERIFY(!QFile::exists(fileImpostazioni()));
}

void TestFinestre::closeRequestsAskTheWindowsOwnWayOut()
{
    m_env->msgBoxAnswer = vb::vbNo;
    // The splash goes on to the menu, as "Avvio" does.
    FormAvvio &avvio = m_app->window<FormAvvio>();
    avvio.show();
    // A close request on the splash opens the menu without asking anything.
    avvio.widget()->close();
    windowtesting::flushEvents();
    QVERIFY(!avvio.isLoaded());
    FormMenu &menu = m_app->window<FormMenu>();
    QCOMPARE(FormManager::activeForm(), &menu);
    QVERIFY(m_env->messages.isEmpty());

    // Closing the menu asks the exit question; the answer is No, so the menu stays.
    menu.widget()->close();
    QVERIFY(menu.isLoaded());
    QCOMPARE(m_env->messages.size(), 1);
    QCOMPARE(m_env->messages[0].style, 36);

    FormWidget *w = apriConfigurazione();

    QVERIFY(w);
    // Closing the settings window asks whether to go back, with style 20, and No keeps the window.
    w->close();
    QVERIFY(m_app->window<FormConfigurazione>().isLoaded());
    QCOMPARE(m_env->messages.size(), 2);
    QCOMPARE(m_env->messages[1].prompt, QString("Vuoi tornare al menù?"));
    QCOMPARE(m_env->messages[1].style, 20);
}

void TestFinestre::settingsFirstVisit()
{
    const QStringList colori = {"Bianco",         "Rosa Chiaro",  "Rosa Scuro",    "Rosso",
                                "Arancio Chiaro", "Arancio Vivo", "Giallo Chiaro", "Giallo Vivo",
                                "Marrone Chiaro", "Verde Chiaro", "Verde Vivo",    "Azzurro Chiaro",
                                "Azzurro Vivo",   "Lilla",        "Viola Chiaro",  "Viola Vivo",
                                "Grigio Chiaro",  "BluVivo",      "Viola Intenso", "Nero"};
    FormWidget *w = apriConfigurazione();
    QVERIFY(w);
    // The settings window fills the screen.
    QCOMPARE(w->geometry(), w->screen()->geometry());
    QCOMPARE(vbctl::caption(c(w, "Label1")), QString("velocità = 10"));
    QCOMPARE(vbctl::caption(c(w, "Label2")), QString("Archivio in uso 1"));
    QCOMPARE(qobject_cast<QScrollBar *>(c(w, "HScroll1"))->value(), 10);
    // The speed bar holds the focus on opening.
    QCOMPARE(QApplication::focusWidget(), qobject_cast<QWidget *>(c(w, "HScroll1")));
    QVERIFY(!qobject_cast<QCheckBox *>(c(w, "Check1"))->isChecked());
    for (int i = 0; i < 20; ++i) {
        auto *o = qobject_cast<QRadioButton *>(c(w, "Option4", i));
        QCOMPARE(o->text(), colori[i]);
        // Button 11, "Azzurro Chiaro", matches the default colour.
        QCOMPARE(o->isChecked(), i == 11);
        auto *a = qobject_cast<ImageBox *>(c(w, "Image1", i));
        QVERIFY(a->isVisible());
        // Frame i shows picture i + 1 of archive 1.
        QCOMPARE(a->picture(), attesa(immagine(1, i + 1), a->size() - QSize(2, 2)));
    }
    QCOMPARE(sfondo(w->clientArea()), vb::toQColor(0xFFFFC0));
    // The caption is compared with its trailing spaces.
    QCOMPARE(vbctl::caption(c(w, "mnuTorna")), QString("Torna al menù            "));
    // The speed bar changes the speed and its caption.
    auto *velocita = qobject_cast<QScrollBar *>(c(w, "HScroll1"));
    // One step down lowers DisplaySpeed from 10 to 9 and rewrites the caption.
    velocita->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(m_app->stato.DisplaySpeed, 9);
    QCOMPARE(vbctl::caption(c(w, "Label1")), QString("velocità = 9"));
}

// A teacher without a mouse: Tab goes from the speed bar to the archive bar, the colours (at
// the one selected) and the all-archives box, and round; each bar's arrows move it the way they
// point. One visit, step by step, each step from where the one before left it.
void TestFinestre::settingsByKeys()
{
    // One step of the walk: the keys pressed, then the focus and the state expected after them.
    struct Passo
    {
        const char *cosa;
        QList<Qt::Key> tasti;
        const char *fuoco; // the control that holds the keyboard after the keys
        int indice;        // its index, -1 for none
        int velocita;
        int archivio;
        int colore; // the option button selected
    };
    using enum Qt::Key;
    // On opening: speed 10, archive 1, "Azzurro Chiaro" (button 11), the box cleared.
    const Passo passi[] = {
        {"Right raises the speed", {Key_Right}, "HScroll1", -1, 11, 1, 11},
        {"Left lowers it", {Key_Left, Key_Left}, "HScroll1", -1, 9, 1, 11},
        {"Tab: the archive bar; Right: archive 2", {Key_Tab, Key_Right}, "HScroll6", -1, 9, 2, 11},
        {"its Left goes back", {Key_Right, Key_Left}, "HScroll6", -1, 9, 2, 11},
        {"then the colours, at the one selected", {Key_Tab}, "Option4", 11, 9, 2, 11},
        {"Down selects the colour below", {Key_Down}, "Option4", 12, 9, 2, 12},
        {"then the all-archives box", {Key_Tab}, "Check1", -1, 9, 2, 12},
        {"and round to the speed bar", {Key_Tab, Key_Right}, "HScroll1", -1, 10, 2, 12},
        {"Shift+Tab goes back to the box", {Key_Backtab}, "Check1", -1, 10, 2, 12},
        // Ticked, the box hides the archive bar: Tab passes over it.
        {"all archives: past the bar", {Key_Space, Key_Tab, Key_Tab}, "Option4", 12, 10, 2, 12},
        {"and Shift+Tab back to the speed bar", {Key_Backtab}, "HScroll1", -1, 10, 2, 12},
    };
    FormWidget *w = apriConfigurazione();
    QVERIFY(w);
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w, windowtesting::kPatienceMs));
    // Preview 19 shows picture 20 of the archive in use, so comparing it after each step checks
    // that the archive bar reloaded the previews.
    auto *anteprima = qobject_cast<ImageBox *>(c(w, "Image1", 19));
    for (const Passo &p : passi) {
        for (Qt::Key tasto : p.tasti)
            QVERIFY2(windowtesting::pressKey(tasto), p.cosa);
        // An index of -1 names a control outside any array, such as the two bars and the box.
        QVERIFY2(QApplication::focusWidget() == c(w, p.fuoco, p.indice), p.cosa);
        QVERIFY2(m_app->stato.DisplaySpeed == p.velocita, p.cosa);
        QVERIFY2(vbctl::caption(c(w, "Label1")) == QStringLiteral("velocità = %1").arg(p.velocita),
                 p.cosa);
        QVERIFY2(m_app->stato.ArchiveNumber == p.archivio, p.cosa);
        QVERIFY2(windowtesting::picturesRead(w), p.cosa);
        // While all archives are in use, the label and the previews are hidden and are not
        // compared.
        if (!m_app->stato.UseAllArchives) {
            QVERIFY2(vbctl::caption(c(w, "Label2")) ==
                         QStringLiteral("Archivio in uso %1").arg(p.archivio),
                     p.cosa);
            QVERIFY2(anteprima->picture() ==
                         attesa(immagine(p.archivio, 20), anteprima->size() - QSize(2, 2)),
                     p.cosa);
        }
        QVERIFY2(qobject_cast<QRadioButton *>(c(w, "Option4", p.colore))->isChecked(), p.cosa);
    }
    // The Space of the tenth step ticked the box, and nothing cleared it after that.
    QVERIFY(m_app->stato.UseAllArchives);
}

void TestFinestre::sharedColourSelectsTheLaterButton()
{
    FormWidget *w = apriConfigurazione();
    QVERIFY(w);
    // Button 14 gives 0xFFC0FF, the same value that button 15 holds.
    qobject_cast<QRadioButton *>(c(w, "Option4", 14))->click();
    QCOMPARE(m_app->stato.BackColorSetting, 0xFFC0FF);
    qobject_cast<QAction *>(c(w, "mnuTorna"))->trigger();
    windowtesting::flushEvents();
    w = apriConfigurazione();
    QVERIFY(w);
    // On the next visit the window selects the later of the two buttons that share the value.
    QVERIFY(qobject_cast<QRadioButton *>(c(w, "Option4", 15))->isChecked());
    QVERIFY(!qobject_cast<QRadioButton *>(c(w, "Option4", 14))->isChecked());
}

void TestFinestre::allArchivesHidesPreviewsAndArchiveBar()
{
    m_app->stato.ArchiveNumber = 3;
    FormWidget *w = apriConfigurazione();
    QVERIFY(w);
    auto *tutti = qobject_cast<QCheckBox *>(c(w, "Check1"));
    auto *barra = qobject_cast<QScrollBar *>(c(w, "HScroll6"));
    // The bar moves the archive to 5 before the box is ticked; the written file shows the 5 is
    // kept.
    barra->setValue(5);
    tutti->click();
    QVERIFY(m_app->stato.UseAllArchives);
    QVERIFY(!barra->isVisible());
    QVERIFY(!qobject_cast<QWidget *>(c(w, "Label2"))->isVisible());
    for (int i = 0; i < 20; ++i)
        QVERIFY(!qobject_cast<QWidget *>(c(w, "Image1", i))->isVisible());
    // Leaving and coming back keeps it ticked, with nothing to preview.
    qobject_cast<QAction *>(c(w, "mnuTorna"))->trigger();
    windowtesting::flushEvents();
    // 16777152 is 0xFFFFC0, the default colour; then speed 10, archive 5 and the ticked box.
    QCOMPARE(testfiles::readFile(fileImpostazioni()),
             QByteArray(" 16777152 \r\n 10\r\n 5\r\nvero\r\n"));
    w = apriConfigurazione();
    QVERIFY(w);
    tutti = qobject_cast<QCheckBox *>(c(w, "Check1"));
    QVERIFY(tutti->isChecked());
    QVERIFY(!qobject_cast<QWidget *>(c(w, "HScroll6"))->isVisible());
    QVERIFY(!qobject_cast<QWidget *>(c(w, "Image1", 0))->isVisible());
    // Cleared: the previews of the archive last on the bar.
    tutti->click();
    // Clearing the box shows the previews of archive 5, the last value on the bar, not the 3 set
    // before opening.
    QVERIFY(!m_app->stato.UseAllArchives);
    QVERIFY(qobject_cast<QWidget *>(c(w, "HScroll6"))->isVisible());
    QVERIFY(windowtesting::picturesRead(w));
    for (int i = 0; i < 20; ++i) {
        auto *a = qobject_cast<ImageBox *>(c(w, "Image1", i));
        QVERIFY(a->isVisible());
        QCOMPARE(a->picture(), attesa(immagine(5, i + 1), a->size() - QSize(2, 2)));
    }
}

void TestFinestre::archiveBarReplacesPreviews()
{
    m_app->stato.ArchiveNumber = 3;
    FormWidget *w = apriConfigurazione();
    QVERIFY(w);
    QCOMPARE(vbctl::caption(c(w, "Label2")), QString("Archivio in uso 3"));
    auto *barra = qobject_cast<QScrollBar *>(c(w, "HScroll6"));
    QCOMPARE(barra->value(), 3);
    // One step right moves from archive 3 to 4; the caption and all twenty previews follow.
    barra->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(m_app->stato.ArchiveNumber, 4);
    QCOMPARE(vbctl::caption(c(w, "Label2")), QString("Archivio in uso 4"));
    QVERIFY(windowtesting::picturesRead(w));
    for (int i = 0; i < 20; ++i) {
        auto *a = qobject_cast<ImageBox *>(c(w, "Image1", i));
        QCOMPARE(a->picture(), attesa(immagine(4, i + 1), a->size() - QSize(2, 2)));
    }
}

void TestFinestre::returnNoKeepsWindowYesWritesAndShowsMenuInColour()
{
    FormWidget *w = apriConfigurazione();
    QVERIFY(w);
    // Button 3, "Rosso", sets the colour to 255.
    qobject_cast<QRadioButton *>(c(w, "Option4", 3))->click();
    m_env->msgBoxAnswer = vb::vbNo;
    // With No, the window stays and nothing is written.
    qobject_cast<QAction *>(c(w, "mnuTorna"))->trigger();
    windowtesting::flushEvents();
    QVERIFY(m_app->window<FormConfigurazione>().isLoaded());
    QVERIFY(!QFile::exists(fileImpostazioni()));
    m_env->msgBoxAnswer = vb::vbYes;
    qobject_cast<QAction *>(c(w, "mnuTorna"))->trigger();
    windowtesting::flushEvents();
    QVERIFY(!m_app->window<FormConfigurazione>().isLoaded());
    // With Yes, all four settings are written; speed 10 and archive 1 are unchanged.
    QCOMPARE(testfiles::readFile(fileImpostazioni()),
             QByteArray(" 255 \r\n 10\r\n 1\r\nfalso\r\n"));
    FormWidget *menu = m_app->window<FormMenu>().widget();
    // 255 keeps red in the low byte, so the menu and its sound box come back red.
    QCOMPARE(sfondo(menu->clientArea()), QColor(Qt::red));
    QCOMPARE(sfondo(qobject_cast<QWidget *>(c(menu, "Check1"))), QColor(Qt::red));
}

void TestFinestre::colourClickSetsEveryBackground()
{
    FormWidget *w = apriConfigurazione();
    QVERIFY(w);
    // Bianco, Verde Chiaro, BluVivo, Nero: the button, the setting, the colour on the screen.
    const std::tuple<int, int, QColor> colori[] = {{0, 0xFFFFFF, QColor(0xFF, 0xFF, 0xFF)},
                                                   {9, 0x80FF80, QColor(0x80, 0xFF, 0x80)},
                                                   {17, 0xFF0000, QColor(0x00, 0x00, 0xFF)},
                                                   {19, 0x000000, QColor(0x00, 0x00, 0x00)}};
    for (const auto &[k, valore, atteso] : colori) {
        qobject_cast<QRadioButton *>(c(w, "Option4", k))->click();
        QCOMPARE(m_app->stato.BackColorSetting, valore);
        QCOMPARE(sfondo(w->clientArea()), atteso);
        // The box and all twenty option buttons take the colour, as the window does.
        QCOMPARE(sfondo(qobject_cast<QWidget *>(c(w, "Check1"))), atteso);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(sfondo(qobject_cast<QWidget *>(c(w, "Option4", i))), atteso);
        // What shows on screen: the window between the controls.
        const QImage shot = w->clientArea()->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() - 3, shot.height() - 3), atteso);
    }
}

void TestFinestre::colourInNoEntrySelectsNothing()
{
    // A value no button holds: no button is checked, the setting stays as it was, and the
    // background is still painted in it.
    m_app->stato.BackColorSetting = 0x123456;
    FormWidget *w = apriConfigurazione();
    QVERIFY(w);
    for (int i = 0; i < 20; ++i)
        QVERIFY(!qobject_cast<QRadioButton *>(c(w, "Option4", i))->isChecked());
    QCOMPARE(m_app->stato.BackColorSetting, 0x123456);
    QCOMPARE(sfondo(w->clientArea()), vb::toQColor(0x123456));
}

void TestFinestre::missingPreviewLeavesEmptyFrame()
{
    m_app->stato.ArchiveNumber = 2;
    // Picture 5 is removed and picture 6 turned into text; they are read into frames 4 and 5.
    QVERIFY(QFile::remove(immagine(2, 5)));
    QFile rotta(immagine(2, 6));
    QVERIFY(rotta.open(QIODevice::WriteOnly | QIODevice::Truncate));
    rotta.write("non una immagine");
    rotta.close();
    FormWidget *w = apriConfigurazione();
    QVERIFY(w);
    for (int i = 0; i < 20; ++i) {
        auto *a = qobject_cast<ImageBox *>(c(w, "Image1", i));
        QVERIFY(a->isVisible());
        // Only those two frames are empty, and all twenty stay visible.
        QCOMPARE(a->picture().isNull(), i == 4 || i == 5);
    }
    // The empty frame still shows its line.
    auto *vuota = qobject_cast<ImageBox *>(c(w, "Image1", 4));
    const QImage shot = vuota->grab().toImage();
    // The top-left pixel is the frame's black line.
    QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::black));
}

void TestFinestre::unwritableSettingsStillReturnToMenu()
{
    // The settings root is a file: nothing can be written under it.
    QDir(m_env->settingsRoot()).removeRecursively();
    // A plain file where the root should be, so the settings cannot be written under it.
    testfiles::writeFile(m_env->settingsRoot(), "x");
    FormWidget *w = apriConfigurazione();
    QVERIFY(w);
    qobject_cast<QRadioButton *>(c(w, "Option4", 10))->click();
    qobject_cast<QAction *>(c(w, "mnuTorna"))->trigger();
    windowtesting::flushEvents();
    // Even so, the window returns to the menu, and the chosen colour, 0x00C000 for button 10,
    // stays in memory.
    QVERIFY(m_app->window<FormMenu>().isLoaded());
    QCOMPARE(m_app->stato.BackColorSetting, 0x00C000);
}

// QTEST_MAIN rather than the GUI-less main, since the test builds real widgets.
QTEST_MAIN(TestFinestre)
#include "tst_finestre.moc"
