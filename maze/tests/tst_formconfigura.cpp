/*
 * Checks the settings window: each setting it offers lands in the user's profile file, the samples
 * follow the settings, and the users' page lists, picks, makes and refuses users. Each test gets a
 * fresh AmbienteTrivanti and a colour-dialog responder that hands out the colours queued in
 * m_colori, one per dialog, and a cancelled choice once the queue is empty. A test opens the
 * window with apri, works its controls by design name through ctl, and leaves with esci. esci
 * returns to the menu and runs the menu's Timer1, which saves the profile. Only after esci do the
 * files read by righeProfilo hold the new values.
 */
#include "maze/tests/ambientetrivanti.h"

#include "colordialog.h"
#include "focusframe.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/line.h"
#include "forms/shape.h"
#include "languagesupport.h"
#include "maze/ui/campionispessore.h"
#include "maze/ui/formconfigura.h"
#include "maze/ui/formmenu.h"
#include "paths.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

using namespace trivanti;

// The settings window: every setting into the profile, the samples, the users' page.
class TestFormConfigura : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void speedTextUsesTheLanguagesDecimalMark_data();
    void speedTextUsesTheLanguagesDecimalMark();
    void sampleWidths_data();
    void sampleWidths();
    void everySettingReachesTheProfile();
    void cancelledColourKeepsTheColour();
    void scanningControls_data();
    void scanningControls();
    void speedBarByKeysAndWheel_data();
    void speedBarByKeysAndWheel();
    void soundsAndReturnColour();
    void pagesFollowTheTabs();
    void existingUsers();
    void newUser();
    void unsafeNewUserIsRefused_data();
    void unsafeNewUserIsRefused();
    void emojiNamesMakeUsers_data();
    void emojiNamesMakeUsers();
    void defaultUserTakesTheSettingsOnScreen();
    void newUserNamedLikeAnExistingOne();

private:
    void apri();
    // Forwards to the settings window's own lookup; index picks an element of a control array such
    // as Option1, while single controls such as Label7 are asked for with the default of -1.
    template <class T = QObject> T *ctl(const QString &nome, int index = -1)
    {
        return m_amb->app().window<FormConfigura>().ctl<T>(nome, index);
    }
    void esci();
    // "Nuovo utente", then `nome` typed into its box.
    QLineEdit *scriviNuovoUtente(const QString &nome);

    // Made in init and destroyed in cleanup, once per test function and data row.
    std::unique_ptr<AmbienteTrivanti> m_amb;
    QList<std::optional<QColor>> m_colori; // the colour dialog's answers, in turn
};

void TestFormConfigura::init()
{
    m_amb = std::make_unique<AmbienteTrivanti>();
    m_colori.clear();
    // The responder captures this, so each colour dialog takes the next queued answer; with
    // nothing queued it answers std::nullopt, which the window takes as a cancelled choice, as
    // cancelledColourKeepsTheColour expects.
    setColorDialogResponder([this]() -> std::optional<QColor> {
        return m_colori.isEmpty() ? std::nullopt : m_colori.takeFirst();
    });
}

void TestFormConfigura::cleanup()
{
    // Cleared before the environment goes, so no later dialog calls a responder that reads this
    // test's list.
    setColorDialogResponder(nullptr);
    m_amb.reset();
}

void TestFormConfigura::apri()
{
    m_amb->app().window<FormConfigura>().show();
}

void TestFormConfigura::esci()
{
    // Leaves through the window's own exit item, the way the user does.
    ctl<QAction>(QStringLiteral("mnuEsci"))->trigger();
    // The flush lets the settings window unload and the menu show before the menu's timer is
    // ticked.
    windowtesting::flushEvents();
    // The menu sets itself up a moment after it is shown, saving the user's profile; done
    // here, it cannot land in the middle of the next step on a slow machine.
    windowtesting::tick(
        m_amb->app().window<FormMenu>().widget()->control(QStringLiteral("Timer1")));
}

void TestFormConfigura::sampleWidths_data()
{
    QTest::addColumn<int>("spessore");
    QTest::addColumn<int>("percorso");
    QTest::addColumn<int>("muri");
    // The pairs at the design height of 80 pixels.
    QTest::newRow("1: equal, thin") << 0 << 8 << 8;
    QTest::newRow("2: equal") << 1 << 16 << 16;
    QTest::newRow("3: equal, thick") << 2 << 26 << 26;
    QTest::newRow("4: walls thinner") << 3 << 26 << 11;
    QTest::newRow("5: walls thinner") << 4 << 16 << 8;
    QTest::newRow("6: walls thicker") << 5 << 11 << 26;
    QTest::newRow("7: walls thicker") << 6 << 8 << 16;
}

void TestFormConfigura::sampleWidths()
{
    QFETCH(int, spessore);
    QFETCH(int, percorso);
    QFETCH(int, muri);
    // The function is checked at the design height first, then on screen at the height the window
    // really has.
    QCOMPARE(spessoriCampione(80, spessore), (SpessoriCampione{percorso, muri}));

    // On screen the reference line grows with the window, and the samples with it.
    apri();
    // Clicking the element stores its index in Spessore at once, before any exit.
    ctl<QRadioButton>(QStringLiteral("Option1"), spessore)->click();
    QCOMPARE(m_amb->stato().Spessore, spessore);
    auto *riferimento = ctl<Line>(QStringLiteral("Line4"));
    const int n = static_cast<int>(
        std::floor(std::round(riferimento->y2() - riferimento->y1()) / twips::perPixel()));
    // The full-screen window is larger than its design, so the line exceeds 80 pixels and the
    // samples must have grown with it.
    QVERIFY(n > 80);
    const SpessoriCampione atteso = spessoriCampione(n, spessore);
    QCOMPARE(ctl<Line>(QStringLiteral("LineaSelezione"))->borderWidth(), atteso.percorso);
    QCOMPARE(ctl<Line>(QStringLiteral("LineaPareti1"))->borderWidth(), atteso.muri);
    QCOMPARE(ctl<Line>(QStringLiteral("LineaPareti2"))->borderWidth(), atteso.muri);
}

void TestFormConfigura::everySettingReachesTheProfile()
{
    apri();
    FormWidget *finestra = m_amb->app().window<FormConfigura>().widget();
    QCOMPARE(finestra->geometry(), finestra->screen()->geometry());

    // Colours in the order of the buttons below.
    m_colori = {QColor(0x11, 0x22, 0x33), QColor(0x44, 0x55, 0x66), QColor(0x77, 0x88, 0x99),
                QColor(0xAA, 0xBB, 0xCC), QColor(0xDD, 0xEE, 0xFF), QColor(0x01, 0x02, 0x03)};
    // The five buttons take the first five colours in turn: 0x112233 the background, 0x445566 the
    // walls, 0x778899 Shape1, 0xAABBCC the path, 0xDDEEFF the return line; the sixth goes to
    // CommandScansione below.
    for (const char *p : {"Command1", "CommandSceltaColoreLinea", "Command3",
                          "CommandSceltaColoreLineaSelezione", "Command2"})
        ctl<QPushButton>(QString::fromLatin1(p))->click();
    // Element 2 of Option4 picks automatic scanning, which shows the scanning button and the speed
    // bar used next.
    ctl<QRadioButton>(QStringLiteral("Option4"), 2)->click();
    ctl<QPushButton>(QStringLiteral("CommandScansione"))->click();
    // Each step of the bar is a quarter of a second in the speed text: 9 gives 2,25 seconds, as
    // checked after reloading.
    ctl<QScrollBar>(QStringLiteral("HScroll3"))->setValue(9);
    ctl<QRadioButton>(QStringLiteral("Option1"), 5)->click();
    // Each box is clicked once, turning its default over; CheckSuoni comes after CheckSuoni2
    // because turning sounds off disables the step-sound box.
    for (const char *c :
         {"CheckMuri", "CheckRetrocedi", "CheckSuoni2", "CheckMaiuscolo", "Check1", "CheckSuoni"})
        ctl<QCheckBox>(QString::fromLatin1(c))->click();

    // The samples show the new colours at once.
    QCOMPARE(vbctl::backColor(ctl(QStringLiteral("FramePuzzle"))), 0x332211);
    QCOMPARE(ctl<Line>(QStringLiteral("LineaPareti1"))->borderColor(), QColor(0x44, 0x55, 0x66));
    QCOMPARE(ctl<Shape>(QStringLiteral("Shape1"))->backColor(), QColor(0x77, 0x88, 0x99));
    QCOMPARE(ctl<Line>(QStringLiteral("LineaSelezione"))->borderColor(), QColor(0xAA, 0xBB, 0xCC));
    QCOMPARE(vbctl::backColor(ctl(QStringLiteral("CommandScansione"))), 0x030201);

    esci();
    QVERIFY(!m_amb->app().window<FormConfigura>().isLoaded());
    QVERIFY(m_amb->app().window<FormMenu>().isActive());
    // The profile's lines in file order. Colours are written as the decimal of that same value, so
    // 0x445566 becomes 0x665544 = 6706500 and 0x010203 becomes 197121. The line at index 10 is
    // Spessore, which other tests read with value(10).
    const QStringList atteso = {" 3 ",        "True",       "False",     "False",
                                " 6706500 ",  " 13417386 ", " 3351057 ", " 10061943 ",
                                " 16772829 ", " 197121 ",   " 5 ",       "False",
                                "True",       "True",       " 2 ",       " 9 "};
    QCOMPARE(m_amb->righeProfilo(QStringLiteral("_predefinito.INI")), atteso);

    // Read back, the window shows every setting as it was left.
    m_amb->stato().SetDefaults();
    m_amb->stato().LoadProfile();
    apri();
    QVERIFY(ctl<QRadioButton>(QStringLiteral("Option1"), 5)->isChecked());
    QVERIFY(ctl<QRadioButton>(QStringLiteral("Option4"), 2)->isChecked());
    QCOMPARE(ctl<QScrollBar>(QStringLiteral("HScroll3"))->value(), 9);
    QCOMPARE(vbctl::caption(ctl(QStringLiteral("Label7"))),
             QStringLiteral("Velocità scansione: 2,25 secondi"));
    const QList<std::pair<const char *, bool>> spunte = {
        {"CheckMuri", false},     {"CheckRetrocedi", false}, {"CheckSuoni2", true},
        {"CheckMaiuscolo", true}, {"Check1", true},          {"CheckSuoni", false}};
    for (const auto &[nome, valore] : spunte)
        QVERIFY2(ctl<QCheckBox>(QString::fromLatin1(nome))->isChecked() == valore, nome);
    // Sounds are off, so the step-sound box keeps its check but cannot be changed.
    QVERIFY(!ctl<QCheckBox>(QStringLiteral("CheckSuoni2"))->isEnabled());
    QCOMPARE(vbctl::backColor(ctl(QStringLiteral("FramePuzzle"))), 0x332211);
    QCOMPARE(ctl<Line>(QStringLiteral("Line2"))->borderColor(), QColor(0xDD, 0xEE, 0xFF));
    // Line2 keeps the return colour but stays hidden while CheckRetrocedi is off.
    QVERIFY(!vbctl::visible(ctl(QStringLiteral("Line2"))));
}

void TestFormConfigura::cancelledColourKeepsTheColour()
{
    apri();
    // No colour is queued, so the dialog counts as cancelled: the stored colour and the sample
    // both keep their defaults.
    const double prima = m_amb->stato().ColoreSfondo;
    ctl<QPushButton>(QStringLiteral("Command1"))->click();
    QCOMPARE(m_amb->stato().ColoreSfondo, prima);
    QCOMPARE(vbctl::backColor(ctl(QStringLiteral("FramePuzzle"))), 0xC0FFFF);
}

void TestFormConfigura::scanningControls_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("pulsante");
    QTest::addColumn<bool>("barra");
    // modo is both the ModalitaInput value and the Option4 element that must be checked.
    QTest::newRow("arrow keys") << 0 << false << false;
    QTest::newRow("manual scanning") << 1 << true << false;
    QTest::newRow("automatic scanning") << 2 << true << true;
}

void TestFormConfigura::scanningControls()
{
    QFETCH(int, modo);
    QFETCH(bool, pulsante);
    QFETCH(bool, barra);
    m_amb->stato().ModalitaInput = modo;
    apri();
    QVERIFY(ctl<QRadioButton>(QStringLiteral("Option4"), modo)->isChecked());
    QCOMPARE(vbctl::visible(ctl(QStringLiteral("CommandScansione"))), pulsante);
    QCOMPARE(vbctl::visible(ctl(QStringLiteral("HScroll3"))), barra);
    QCOMPARE(vbctl::visible(ctl(QStringLiteral("Label7"))), barra);
    if (barra) {
        // Unless set otherwise the bar starts at 4, a quarter second a step, reading 1,00 seconds.
        QCOMPARE(ctl<QScrollBar>(QStringLiteral("HScroll3"))->value(), 4);
        QCOMPARE(vbctl::caption(ctl(QStringLiteral("Label7"))),
                 QStringLiteral("Velocità scansione: 1,00 secondi"));
    }
}

void TestFormConfigura::speedBarByKeysAndWheel_data()
{
    QTest::addColumn<int>("tasto");   // 0: the wheel
    QTest::addColumn<int>("rotella"); // eighths of a degree, away from the user positive
    QTest::addColumn<int>("velocita");
    QTest::addColumn<QString>("testo");
    const QString piuLenta = QStringLiteral("Velocità scansione: 1,25 secondi");
    const QString piuVeloce = QStringLiteral("Velocità scansione: 0,75 secondi");
    // Right moves the bar from 4 to 5 (1,25 seconds); Left moves it to 3 (0,75).
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 5 << piuLenta;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 3 << piuVeloce;
    // As the desktop's scroll bars: the wheel turned away moves the bar left.
    QTest::newRow("wheel away") << 0 << 120 << 3 << piuVeloce;
    QTest::newRow("wheel toward") << 0 << -120 << 5 << piuLenta;
}

// The user picks automatic scanning on the input page and reaches the speed bar by Tab.
void TestFormConfigura::speedBarByKeysAndWheel()
{
    QFETCH(int, tasto);
    QFETCH(int, rotella);
    QFETCH(int, velocita);
    QFETCH(QString, testo);
    apri();
    FormWidget *w = m_amb->app().window<FormConfigura>().widget();
    // Made active so that the key presses below go to the focus widget of this window.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w, windowtesting::kPatienceMs));
    QTabBar *schede = ctl<QTabWidget>(QStringLiteral("TabStrip1"))->tabBar();
    QCOMPARE(schede->tabText(3), QStringLiteral("Modalità di input"));
    // The tab is clicked where it is drawn, so the input page really shows before its controls are
    // clicked.
    QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(3).center());
    QTest::mouseClick(ctl<QRadioButton>(QStringLiteral("Option4"), 2), Qt::LeftButton);
    QCOMPARE(m_amb->stato().ModalitaInput, 2);
    auto *barra = ctl<QScrollBar>(QStringLiteral("HScroll3"));
    // Grabbed before the bar has the focus, as the reference for the focus frame.
    const QImage senzaFuoco = barra->grab().toImage();
    // Tab goes round the window's controls: the bar comes before the round does.
    QWidget *partenza = QApplication::focusWidget();
    QVERIFY(partenza);
    // Each Tab must move on without coming back to where it began, so a bar left out of the round
    // fails instead of looping for ever.
    while (QApplication::focusWidget() != barra) {
        QVERIFY(windowtesting::pressKey(Qt::Key_Tab));
        QVERIFY(QApplication::focusWidget() != partenza);
    }
    // There the bar shows the focus frame a check box's caption shows, until Tab leaves it.
    const QImage conFuoco = barra->grab().toImage();
    // changedArea finds where the two grabs differ; framed draws the focus frame there on the
    // unfocused image, and an equal result means only the frame changed.
    const QRect segno = focusframe::changedArea(senzaFuoco, conFuoco);
    QVERIFY(!segno.isEmpty());
    QCOMPARE(conFuoco, focusframe::framed(senzaFuoco, barra, segno));
    QVERIFY(windowtesting::saveScreenshot(w, QStringLiteral("FormConfigura-velocita-fuoco")));
    // Leaving by Tab and coming back by Backtab shows the frame goes and returns with the focus,
    // pixel for pixel.
    QVERIFY(windowtesting::pressKey(Qt::Key_Tab));
    QVERIFY(QApplication::focusWidget() != barra);
    QCOMPARE(barra->grab().toImage(), senzaFuoco);
    QVERIFY(windowtesting::pressKey(Qt::Key_Backtab));
    QCOMPARE(QApplication::focusWidget(), barra);
    QCOMPARE(barra->grab().toImage(), conFuoco);
    if (tasto != 0) {
        QVERIFY(windowtesting::pressKey(Qt::Key(tasto)));
    } else {
        const QPointF dentro(barra->rect().center());
        // One notch is 120 eighths of a degree, on the vertical axis, at the bar's centre.
        QWheelEvent giro(dentro, barra->mapToGlobal(dentro), {}, {0, rotella}, Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent straight to the bar, so neither the pointer's position nor the focus decides which
        // widget gets it.
        QApplication::sendEvent(barra, &giro);
    }
    // The profile's speed changes with the bar at once, before any exit.
    QCOMPARE(m_amb->stato().VelocitaScansione, velocita);
    QCOMPARE(vbctl::caption(ctl(QStringLiteral("Label7"))), testo);
}

void TestFormConfigura::soundsAndReturnColour()
{
    apri();
    auto *suoni = ctl<QCheckBox>(QStringLiteral("CheckSuoni"));
    auto *passo = ctl<QCheckBox>(QStringLiteral("CheckSuoni2"));
    // Step sound is turned on first, so that turning all sounds off can be seen to keep it.
    passo->click();
    QVERIFY(m_amb->stato().SuonoPasso);
    suoni->click();
    QVERIFY(!m_amb->stato().SuoniAttivi);
    QVERIFY(!passo->isEnabled());
    QVERIFY(passo->isChecked());
    QVERIFY(m_amb->stato().SuonoPasso);
    // Sounds on again gives the step-sound box back.
    suoni->click();
    QVERIFY(passo->isEnabled());

    // CheckRetrocedi starts checked; turning it off drops the return colour and hides its button
    // and sample line.
    ctl<QCheckBox>(QStringLiteral("CheckRetrocedi"))->click();
    QVERIFY(!m_amb->stato().CambiaColoreRitorno);
    QVERIFY(!vbctl::visible(ctl(QStringLiteral("Command2"))));
    QVERIFY(!vbctl::visible(ctl(QStringLiteral("Line2"))));
}

void TestFormConfigura::pagesFollowTheTabs()
{
    apri();
    // In tab order: the page at index i belongs to tab i.
    const QStringList pagine = {"FrameUtente", "FramePuzzle", "FrameCaratteri", "FramePunt"};
    const auto mostrate = [&] {
        QStringList v;
        for (const QString &p : pagine) {
            if (qobject_cast<QWidget *>(ctl(p))->isVisible())
                v << p;
        }
        return v;
    };
    QCOMPARE(mostrate(), QStringList{"FrameUtente"});
    auto *schede = ctl<QTabWidget>(QStringLiteral("TabStrip1"));
    // Out of order, so each switch starts from a page other than the one before it, and the first
    // page is shown again at the end.
    for (int i : {3, 1, 2, 0}) {
        schede->setCurrentIndex(i);
        QCOMPARE(mostrate(), QStringList{pagine.at(i)});
    }
}

void TestFormConfigura::existingUsers()
{
    Profilo mario;
    mario.PuntatoreSistema = true;
    mario.ModalitaInput = 2;
    mario.Spessore = 6;
    // A default profile and two named ones, one of them in lower case.
    m_amb->scriviProfilo(QStringLiteral("_predefinito.INI"), Profilo{});
    m_amb->scriviProfilo(QStringLiteral("mario.ini"), mario);
    m_amb->scriviProfilo(QStringLiteral("Bice.ini"), Profilo{});
    apri();
    ctl<QRadioButton>(QStringLiteral("OptionUtente"), 1)->click();
    auto *elenco = ctl<QListWidget>(QStringLiteral("ListModificaUtente"));
    QVERIFY(elenco->isVisible());
    QStringList nomi;
    for (int i = 0; i < elenco->count(); ++i)
        nomi << elenco->item(i)->text();
    // Names are listed upper case and sorted, without the default profile.
    QCOMPARE(nomi, (QStringList{"BICE", "MARIO"}));

    elenco->setCurrentRow(1);
    QCOMPARE(m_amb->stato().NomeUtente, QStringLiteral("MARIO"));
    // The chosen profile's file name is upper case too.
    QVERIFY(m_amb->stato().FileProfilo.endsWith(QStringLiteral("/MARIO.ini")));
    QCOMPARE(vbctl::caption(ctl(QStringLiteral("Label4"))), QStringLiteral("MARIO"));
    QCOMPARE(m_amb->stato().Spessore, 6);
    QVERIFY(ctl<QRadioButton>(QStringLiteral("Option1"), 6)->isChecked());
    // Every control shows MARIO's settings, his pointer and input mode too.
    QVERIFY(ctl<QCheckBox>(QStringLiteral("Check1"))->isChecked());
    QVERIFY(ctl<QRadioButton>(QStringLiteral("Option4"), 2)->isChecked());

    esci();
    // The same file, whatever the case of its name.
    QCOMPARE(m_amb->righeProfilo(QStringLiteral("mario.ini")).value(10), " 6 ");
    // Still three files: leaving added no second file for MARIO.
    QCOMPARE(QDir(m_amb->cartellaProfili()).entryList(QDir::Files).size(), 3);
}

void TestFormConfigura::newUser()
{
    apri();
    // Element 2 of OptionUtente is the new-user choice, element 1 the list of users, element 0 the
    // default user.
    ctl<QRadioButton>(QStringLiteral("OptionUtente"), 2)->click();
    auto *nuovo = ctl<QLineEdit>(QStringLiteral("TextNuovoUtente"));
    QVERIFY(nuovo->isVisible());
    // The box can hold the focus only once its window is active.
    QVERIFY(QTest::qWaitForWindowActive(nuovo->window(), windowtesting::kPatienceMs));
    QVERIFY(nuovo->hasFocus());
    // Blanks alone change nothing: the user stays the default one.
    QTest::keyClicks(nuovo, QStringLiteral("   "));
    QCOMPARE(m_amb->stato().NomeUtente, QStringLiteral("_predefinito"));
    nuovo->clear();
    QTest::keyClicks(nuovo, QStringLiteral("Lu"));
    QTest::keyClick(nuovo, Qt::Key_Backspace);
    QTest::keyClick(nuovo, Qt::Key_Backspace);
    // The last name that was not blank stays.
    QCOMPARE(m_amb->stato().NomeUtente, QStringLiteral("L"));
    QTest::keyClicks(nuovo, QStringLiteral("Luca"));
    // Label4 shows the name as typed, not upper-cased as the list of users shows names.
    QCOMPARE(vbctl::caption(ctl(QStringLiteral("Label4"))), QStringLiteral("Luca"));
    ctl<QRadioButton>(QStringLiteral("Option1"), 2)->click();
    esci();
    QCOMPARE(m_amb->righeProfilo(QStringLiteral("Luca.ini")).value(10), " 2 ");
}

void TestFormConfigura::unsafeNewUserIsRefused_data()
{
    QTest::addColumn<QString>("nome");
    // First names that reach outside the profile folder or start with a dot, then names with no
    // visible character.
    QTest::newRow("parent folder") << "../fuori";
    QTest::newRow("separator") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("leading dot") << ".nascosto";
    QTest::newRow("only an invisible character") << QString::fromUtf16(u"\u200B");
    QTest::newRow("no visible character") << QString::fromUtf16(u"\u3164\u00A0\u3164");
    QTest::newRow("lone variation selector") << QString::fromUtf16(u"\uFE0F");
    QTest::newRow("lone zero-width joiner") << QString::fromUtf16(u"\u200D");
    QTest::newRow("lone combining grapheme joiner") << QString::fromUtf16(u"\u034F");
    QTest::newRow("tag characters") << QString::fromUtf16(u"\U000E0041\U000E0042");
}

void TestFormConfigura::unsafeNewUserIsRefused()
{
    QFETCH(QString, nome);
    apri();
    auto *nuovo = scriviNuovoUtente(nome);
    QVERIFY(qobject_cast<QWidget *>(ctl(QStringLiteral("LabelNomeNonValido")))->isVisible());
    // The page says why, in words shown whole.
    FormWidget *w = m_amb->app().window<FormConfigura>().widget();
    // cutTexts lists the window's texts that are cut short; none may be.
    QCOMPARE(windowtesting::cutTexts(w), QStringList());
    QVERIFY(windowtesting::saveScreenshot(w, QStringLiteral("FormConfigura-nome-non-valido")));
    // The user from before stays, not the part of the name typed before the refused character.
    const QString utente = m_amb->stato().NomeUtente;
    QCOMPARE(utente, QStringLiteral("_predefinito"));
    QCOMPARE(vbctl::caption(ctl(QStringLiteral("Label4"))), utente);
    nuovo->clear();
    QVERIFY(!qobject_cast<QWidget *>(ctl(QStringLiteral("LabelNomeNonValido")))->isVisible());
    esci();
    // A kept user other than the default one would need its file to exist.
    QVERIFY(QFileInfo::exists(paths::join(m_amb->cartellaProfili(), utente + ".ini")) ||
            utente == QStringLiteral("_predefinito"));
    // The parent of the profile folder holds only leggimi.txt, so a name such as ../fuori made no
    // file there.
    QDir radice(m_amb->cartellaProfili() + QStringLiteral("/.."));
    QCOMPARE(radice.entryList(QDir::Files), QStringList{"leggimi.txt"});
    // No folder inside the profile folder either, as a name such as a/b might have made.
    QCOMPARE(QDir(m_amb->cartellaProfili()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{});
}

QLineEdit *TestFormConfigura::scriviNuovoUtente(const QString &nome)
{
    ctl<QRadioButton>(QStringLiteral("OptionUtente"), 2)->click();
    auto *nuovo = ctl<QLineEdit>(QStringLiteral("TextNuovoUtente"));
    // Typed one character at a time; those without a key of their own come as text, a
    // character beyond U+FFFF whole.
    for (const char32_t c : nome.toUcs4()) {
        // Below 128 a character is sent as its own key press.
        if (c < 128)
            QTest::keyClick(nuovo, char(c));
        else
            QTest::sendKeyEvent(QTest::Click, nuovo, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
    }
    // qFatal stops the whole run, since the checks that follow mean nothing unless the box holds
    // exactly the name.
    if (nuovo->text() != nome)
        qFatal("the typed name did not reach the box");
    return nuovo;
}

void TestFormConfigura::emojiNamesMakeUsers_data()
{
    QTest::addColumn<QString>("nome");
    // Each of these names has visible characters beside the joiners and selectors that the refused
    // rows had alone.
    QTest::newRow("teacher: woman, joiner, school")
        << QString::fromUtf16(u"Anna\U0001F469\u200D\U0001F3EB");
    QTest::newRow("flag of Italy") << QString::fromUtf16(u"Gio\U0001F1EE\U0001F1F9");
    QTest::newRow("heart with its selector") << QString::fromUtf16(u"\u2764\uFE0F");
    QTest::newRow("letters around a zero-width space") << QString::fromUtf16(u"Lu\u200Bca");
}

void TestFormConfigura::emojiNamesMakeUsers()
{
    QFETCH(QString, nome);
    apri();
    // Thickness 5 is chosen before the name, so the new user's file must carry it.
    ctl<QRadioButton>(QStringLiteral("Option1"), 5)->click();
    scriviNuovoUtente(nome);
    QVERIFY(!qobject_cast<QWidget *>(ctl(QStringLiteral("LabelNomeNonValido")))->isVisible());
    QCOMPARE(m_amb->stato().NomeUtente, nome);
    QCOMPARE(vbctl::caption(ctl(QStringLiteral("Label4"))), nome);
    esci();
    // Written under the name as typed, read back and listed as any other user.
    const QString file = nome + QStringLiteral(".ini");
    // The only .ini file is the one named exactly as typed.
    QCOMPARE(QDir(m_amb->cartellaProfili()).entryList({"*.ini"}, QDir::Files), QStringList{file});
    QCOMPARE(m_amb->righeProfilo(file).value(10), " 5 ");

    // Zeroed in memory, so the 5 read below can only come from the file.
    m_amb->stato().Spessore = 0;
    apri();
    ctl<QRadioButton>(QStringLiteral("OptionUtente"), 1)->click();
    auto *elenco = ctl<QListWidget>(QStringLiteral("ListModificaUtente"));
    QCOMPARE(elenco->count(), 1);
    // Listed upper case, like any other user.
    QCOMPARE(elenco->item(0)->text(), nome.toUpper());
    elenco->setCurrentRow(0);
    QCOMPARE(m_amb->stato().NomeUtente, nome.toUpper());
    QCOMPARE(m_amb->stato().Spessore, 5);
    QVERIFY(ctl<QRadioButton>(QStringLiteral("Option1"), 5)->isChecked());
}

void TestFormConfigura::newUserNamedLikeAnExistingOne()
{
    Profilo mario;
    mario.Spessore = 6;
    mario.ModalitaInput = 2;
    m_amb->scriviProfilo(QStringLiteral("mario.ini"), mario);
    // Kept to show, after leaving, that mario's file was never written over.
    const QStringList righe = m_amb->righeProfilo(QStringLiteral("mario.ini"));
    apri();
    // Thickness 3 on screen before the name is typed.
    ctl<QRadioButton>(QStringLiteral("Option1"), 3)->click();
    ctl<QRadioButton>(QStringLiteral("OptionUtente"), 2)->click();
    auto *nuovo = ctl<QLineEdit>(QStringLiteral("TextNuovoUtente"));
    auto *esiste = qobject_cast<QWidget *>(ctl(QStringLiteral("LabelUtenteEsistente")));
    // MARI matches no file; the O that follows makes MARIO, which matches mario.ini whatever the
    // case.
    QTest::keyClicks(nuovo, QStringLiteral("MARI"));
    QVERIFY(!esiste->isVisible());
    QTest::keyClicks(nuovo, QStringLiteral("O"));
    // MARIO is mario: he becomes the user with his settings on screen, and the page says so.
    QVERIFY(esiste->isVisible());
    QCOMPARE(vbctl::caption(esiste),
             QStringLiteral("Questo utente esiste già: ora sono in uso le sue impostazioni."));
    // The user takes the file's spelling, mario, not the typed MARIO.
    QCOMPARE(m_amb->stato().NomeUtente, QStringLiteral("mario"));
    QCOMPARE(vbctl::caption(ctl(QStringLiteral("Label4"))), QStringLiteral("mario"));
    QVERIFY(ctl<QRadioButton>(QStringLiteral("Option1"), 6)->isChecked());
    QVERIFY(ctl<QRadioButton>(QStringLiteral("Option4"), 2)->isChecked());
    // Typing on makes a new user again, with the settings on screen before.
    QTest::keyClicks(nuovo, QStringLiteral("S"));
    QVERIFY(!esiste->isVisible());
    QCOMPARE(m_amb->stato().NomeUtente, QStringLiteral("MARIOS"));
    QVERIFY(ctl<QRadioButton>(QStringLiteral("Option1"), 3)->isChecked());
    // ModalitaInput goes back to 0, its value before mario's settings came in.
    QCOMPARE(m_amb->stato().ModalitaInput, 0);
    // Back to MARIO, mario's settings and the notice return.
    QTest::keyClick(nuovo, Qt::Key_Backspace);
    QVERIFY(esiste->isVisible());
    esci();
    // His file is the same, and no second file for him was made.
    QCOMPARE(m_amb->righeProfilo(QStringLiteral("mario.ini")), righe);
    // filter ignores case, so a second file for mario under any spelling would show here.
    QCOMPARE(QDir(m_amb->cartellaProfili())
                 .entryList(QDir::Files)
                 .filter(QStringLiteral("mario"), Qt::CaseInsensitive),
             QStringList({QStringLiteral("mario.ini")}));
}

void TestFormConfigura::defaultUserTakesTheSettingsOnScreen()
{
    Profilo anna;
    anna.Spessore = 4;
    m_amb->scriviProfilo(QStringLiteral("Anna.ini"), anna);
    apri();
    // Picking Anna from the list loads her thickness of 4.
    ctl<QRadioButton>(QStringLiteral("OptionUtente"), 1)->click();
    ctl<QListWidget>(QStringLiteral("ListModificaUtente"))->setCurrentRow(0);
    QCOMPARE(m_amb->stato().Spessore, 4);
    // Back to the default user, which keeps the settings on screen and saves them as its own.
    ctl<QRadioButton>(QStringLiteral("OptionUtente"), 0)->click();
    QCOMPARE(m_amb->stato().NomeUtente, QStringLiteral("_predefinito"));
    QVERIFY(!vbctl::visible(ctl(QStringLiteral("ListModificaUtente"))));
    esci();
    QCOMPARE(m_amb->righeProfilo(QStringLiteral("_predefinito.ini")).value(10), " 4 ");
}

void TestFormConfigura::speedTextUsesTheLanguagesDecimalMark_data()
{
    QTest::addColumn<QString>("lingua");
    QTest::addColumn<QString>("testo");
    // Only the decimal mark follows the language: 9 steps of a quarter second give 2.25 either
    // way.
    QTest::newRow("Italian") << "Italiano"
                             << "Velocità scansione: 2,25 secondi";
    QTest::newRow("English") << "English"
                             << "Velocità scansione: 2.25 secondi";
}

void TestFormConfigura::speedTextUsesTheLanguagesDecimalMark()
{
    QFETCH(QString, lingua);
    QFETCH(QString, testo);
    setCurrentLanguage(lingua);
    QCOMPARE(testoVelocita(9), testo);
}

// QTEST_MAIN, as these tests show real widgets.
QTEST_MAIN(TestFormConfigura)
#include "tst_formconfigura.moc"
