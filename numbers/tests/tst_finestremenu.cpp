/*
 * Runs the splash and the exercise menu in process, with a fresh ProgramEnvironment for each test
 * and a PomarelleApp whose random draws are scripted. Each test starts the app through Main, shows
 * the splash, and drives the windows with mouse clicks, key presses and menu-action triggers. It
 * then checks geometry, background colours, captions, the language ini file, and the message boxes
 * and quit requests the environment records. cleanup destroys the app before the environment,
 * flushing events in between.
 */
#include "numbers/tests/rottemenu.h"
#include "numbers/ui/formavvio.h"
#include "numbers/ui/formmenu.h"
#include "numbers/ui/pomarelleapp.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "inifile.h"
#include "languagesupport.h"
#include "paths.h"
#include "programenvironment.h"
#include "qttranslations.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace pomarelle;

using pomarelle::FormAvvio;
using pomarelle::FormMenu;
using pomarelle::PomarelleApp;

namespace {

// The draw that gives entry n of the colour table; each load of a window takes one.
float colore(int n)
{
    // Centre of the n-th of 18 equal slices of [0,1), so the draw sits away from both slice edges:
    // n = 5 gives 4.5 / 18 = 0.25.
    return (static_cast<float>(n) - 0.5f) / 18.0f;
}

QColor sfondo(QWidget *w)
{
    // Reads the colour through the widget's own background role, which is the colour its palette
    // fills with.
    return w->palette().color(w->backgroundRole());
}

} // namespace

// The splash and the exercise menu, as real windows.
class TestFinestreMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void splashOpensTheMenuAndUnloads();
    void splashAnswersTheSwitches();
    void routingTable_data();
    void routingTable();
    void backgroundsFromTheTableAtEachLoad();
    void soundBoxFollowsTheSwitch();
    void languageChoiceWritesAndRetitles();
    void textsReadAtStartKeepTheirLanguage();
    void questionsAnswerInTheirTextsLanguage_data();
    void questionsAnswerInTheirTextsLanguage();
    void noLangSettingStartsWithDesignTexts();
    void noLanguageFileSaysSoAtEachLoad();
    void exitQuestion_data();
    void exitQuestion();

private:
    // Declared before m_app, so it is destroyed after m_app even when cleanup does not run.
    std::unique_ptr<ProgramEnvironment> m_ambiente;
    std::unique_ptr<PomarelleApp> m_app;
    void avvia(QList<float> estrazioni);
    void avviaCon(std::unique_ptr<RandomSource> caso);
    FormWidget *menu() { return m_app->window<FormMenu>().widget(); }
};

void TestFinestreMenu::init()
{
    // Each test gets its own environment, and language lookups point at its program folder, where
    // tests delete or rewrite files.
    m_ambiente = std::make_unique<ProgramEnvironment>(QStringLiteral(TRALVI_PROGRAM_FOLDER));
    setLanguageFolder(m_ambiente->programFolder());
}

void TestFinestreMenu::cleanup()
{
    m_app.reset();
    // Events posted while the app's windows go away are handled here, while the environment still
    // exists.
    windowtesting::flushEvents();
    m_ambiente.reset();
}

void TestFinestreMenu::avvia(QList<float> estrazioni)
{
    // The listed draws are handed out in order, one for each window load that asks for a colour.
    avviaCon(std::make_unique<ScriptedRandom>(estrazioni));
}

void TestFinestreMenu::avviaCon(std::unique_ptr<RandomSource> caso)
{
    m_app = m_ambiente->makeApp<PomarelleApp>(std::move(caso));
    QVERIFY(Main(m_app->stato, {false, &GetLangString, &CurrentLanguage}));
    // Only the splash is shown; tests that need the menu show it and unload the splash themselves.
    m_app->window<FormAvvio>().show();
}

void TestFinestreMenu::splashOpensTheMenuAndUnloads()
{
    // One draw for the splash (entry 5) and one for the menu it loads on the click (entry 12).
    avvia({colore(5), colore(12)});
    FormAvvio &avvio = m_app->window<FormAvvio>();
    QVERIFY(avvio.isActive());
    QCOMPARE(avvio.widget()->geometry(), avvio.widget()->screen()->geometry());
    // Entry 5, &H80FF: orange.
    QCOMPARE(sfondo(avvio.widget()->clientArea()), QColor(255, 128, 0));
    QCOMPARE(vbctl::caption(avvio.widget()->control("Label2", 0)), "Pomarelle");
    QTest::mouseClick(qobject_cast<QWidget *>(avvio.widget()->control("BottoneAvvio")),
                      Qt::LeftButton);
    // The click unloads the splash and activates the menu; after the flush, no quit has been asked
    // for, although the splash is gone.
    QVERIFY(!avvio.isLoaded());
    QVERIFY(m_app->window<FormMenu>().isActive());
    QCOMPARE(menu()->geometry(), menu()->screen()->geometry());
    windowtesting::flushEvents();
    QCOMPARE(m_ambiente->quitRequests, 0);
}

void TestFinestreMenu::splashAnswersTheSwitches()
{
    for (Qt::Key tasto : {Qt::Key_Space, Qt::Key_Return}) {
        // Each key gets a fresh app, so the focus is checked from the splash's first show every
        // time.
        avvia({});
        FormWidget *w = m_app->window<FormAvvio>().widget();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w, windowtesting::kPatienceMs));
        // The start button has the focus from the first show.
        QCOMPARE(QApplication::focusWidget(), w->control("BottoneAvvio"));
        // Sent to whatever widget holds the focus, as a switch user's key would be.
        QTest::keyClick(QApplication::focusWidget(), tasto);
        QVERIFY2(m_app->window<FormMenu>().isActive(), qPrintable(QTest::toString(tasto)));
        m_app.reset();
        windowtesting::flushEvents();
    }
}

void TestFinestreMenu::routingTable_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("didascalia");
    for (const RottaMenu &r : kRotteMenu)
        QTest::newRow(r.pulsante) << QString(r.pulsante) << QString(r.finestra)
                                  << QString::fromUtf8(r.didascalia);
}

void TestFinestreMenu::routingTable()
{
    QFETCH(QString, pulsante);
    QFETCH(QString, finestra);
    QFETCH(QString, didascalia);
    // The exercise shuffles its queue: real draws.
    avviaCon(std::make_unique<ClockRandom>(7));
    m_app->window<FormMenu>().show();
    // Reaches the menu without the splash's click, leaving the menu as the only window.
    m_app->window<FormAvvio>().unload();
    auto *b = qobject_cast<QPushButton *>(menu()->control(pulsante));
    QVERIFY(b);
    QCOMPARE(vbctl::caption(b), didascalia);
    // The large arrow, pointing with its tip.
    QCOMPARE(b->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(b->cursor().hotSpot(), QPoint(2, 2));
    QTest::mouseClick(b, Qt::LeftButton);
    // The window that came up, whatever the program calls it.
    const Form *aperta = FormManager::activeForm();
    QVERIFY(aperta);
    QCOMPARE(aperta->name(), finestra);
    QCOMPARE(aperta->widget()->objectName(), finestra);
    // Opening an exercise unloads the menu.
    QVERIFY(!m_app->window<FormMenu>().isLoaded());
}

void TestFinestreMenu::backgroundsFromTheTableAtEachLoad()
{
    // Splash, then three loads of the menu; the check box takes the menu's colour.
    avvia({colore(1), colore(14), colore(18), colore(7)});
    m_app->window<FormMenu>().show();
    m_app->window<FormAvvio>().unload();
    // Entries 14 (&HFFC0FF, pink), 18 (&HFF00FF, magenta) and 7 (&HFFFF, yellow).
    for (const QColor atteso : {QColor(255, 192, 255), QColor(255, 0, 255), QColor(255, 255, 0)}) {
        // The first pass finds the menu already loaded by the show above; later passes reload it,
        // and that reload takes the next draw.
        if (!m_app->window<FormMenu>().isLoaded())
            m_app->window<FormMenu>().show();
        QCOMPARE(sfondo(menu()->clientArea()), atteso);
        auto *suoni = qobject_cast<QWidget *>(menu()->control("Check1"));
        QCOMPARE(sfondo(suoni), atteso);
        // Without auto-fill, the palette colour set on the check box would not be painted behind
        // it.
        QVERIFY(suoni->autoFillBackground());
        m_app->window<FormMenu>().unload();
        windowtesting::flushEvents();
    }
}

void TestFinestreMenu::soundBoxFollowsTheSwitch()
{
    avvia({});
    m_app->window<FormMenu>().show();
    m_app->window<FormAvvio>().unload();
    auto *suoni = qobject_cast<QCheckBox *>(menu()->control("Check1"));
    QVERIFY(suoni->isChecked());
    QTest::mouseClick(suoni, Qt::LeftButton);
    // The click both unchecks the box and clears the shared sounds flag.
    QVERIFY(!m_app->stato.SuoniAttivi);
    // Away from the menu and back: still off, and no praise sound plays.
    m_app->window<FormMenu>().unload();
    windowtesting::flushEvents();
    m_app->window<FormMenu>().show();
    QVERIFY(!qobject_cast<QCheckBox *>(menu()->control("Check1"))->isChecked());
    // Played straight through the sound helper, so only the flag can keep them silent.
    m_app->coloriSuoni().PlayRightSound();
    m_app->coloriSuoni().PlayWrongSound();
    QVERIFY(recordedSounds(*m_app).played.isEmpty());
    // The next start has it on again.
    m_app.reset();
    windowtesting::flushEvents();
    // A new app starts with sounds on: the choice lives only in that app's state.
    avvia({});
    m_app->window<FormMenu>().show();
    QVERIFY(qobject_cast<QCheckBox *>(menu()->control("Check1"))->isChecked());
}

void TestFinestreMenu::languageChoiceWritesAndRetitles()
{
    avvia({});
    m_app->window<FormMenu>().show();
    m_app->window<FormAvvio>().unload();
    const QList<QObject *> voci = menu()->members("mnuLanguage");
    // English comes first and Italian second; Italian is the one checked at start here.
    QCOMPARE(voci.size(), 2);
    QCOMPARE(vbctl::caption(voci.at(0)), "English");
    QVERIFY(vbctl::checked(voci.at(1)));
    qobject_cast<QAction *>(voci.at(0))->trigger();
    // The choice is written to LangSetting.ini in the program folder at once.
    QCOMPARE(ReadIni(paths::join(m_ambiente->programFolder(), "LangSetting.ini"), "Language",
                     "CurrentLanguage"),
             "English");
    QCOMPARE(vbctl::caption(menu()->control("Command4")), "who is in the middle? (1)");
    QCOMPARE(vbctl::caption(menu()->control("Command1")), "Exit");
    QVERIFY(vbctl::checked(voci.at(0)));
    QVERIFY(!vbctl::checked(voci.at(1)));
    // The texts read at start stay in the start's language.
    QCOMPARE(m_app->stato.TestoEsatti, "Esatti");
    QCOMPARE(m_app->stato.TestoTornaMenu, "Vuoi tornare al menu?");
    // Back to Italian brings every design text back.
    qobject_cast<QAction *>(voci.at(1))->trigger();
    QCOMPARE(vbctl::caption(menu()->control("Command4")),
             QString::fromUtf8("chi c'è in mezzo? (1)"));
    QCOMPARE(vbctl::caption(menu()->control("Check1")), "Suoni attivati");
}

void TestFinestreMenu::textsReadAtStartKeepTheirLanguage()
{
    avvia({});
    m_app->window<FormMenu>().show();
    m_app->window<FormAvvio>().unload();
    // English is chosen before the exercise opens, so the exercise loads with English texts.
    qobject_cast<QAction *>(menu()->members("mnuLanguage").at(0))->trigger();
    QCOMPARE(CurrentLanguage(), "English");
    QTest::mouseClick(qobject_cast<QWidget *>(menu()->control("Command12")), Qt::LeftButton);
    Form *esercizio = FormManager::activeForm();
    QVERIFY(esercizio);
    FormWidget *w = esercizio->widget();
    // The window speaks English; the count captions and the question keep the start's texts.
    QCOMPARE(vbctl::caption(w->control("BottoneAvanti")), "next");
    QCOMPARE(vbctl::caption(w->control("LabelEst")), "Esatti");
    QCOMPARE(vbctl::caption(w->control("LabelErt")), "Errati");
    // Answering No keeps the exercise open; only the question's prompt is checked.
    m_ambiente->msgBoxAnswer = vb::vbNo;
    qobject_cast<QAction *>(w->control("mnuEsci"))->trigger();
    QCOMPARE(m_ambiente->messages.size(), 1);
    QCOMPARE(m_ambiente->messages.last().prompt, "Vuoi tornare al menu?");
}

void TestFinestreMenu::questionsAnswerInTheirTextsLanguage_data()
{
    QTest::addColumn<QString>("avvio");  // the language at start
    QTest::addColumn<QString>("scelta"); // the language then chosen in the menu, if any
    QTest::addColumn<bool>("esercizio"); // an exercise's "Esci", else the menu's
    QTest::addColumn<QString>("domanda");
    // Compared after sorting, because the order of a message box's buttons follows the platform
    // style.
    QTest::addColumn<QStringList>("pulsanti"); // in alphabetical order
    const QString tornaIt = "Vuoi tornare al menu?";
    const QString tornaEn = "Do you want to go back to the menu?";
    const QStringList it{"&No", "&Sì"};
    const QStringList en{"&No", "&Yes"};
    QTest::newRow("exercise, Italian kept") << "Italiano"
                                            << "" << true << tornaIt << it;
    QTest::newRow("exercise, Italian then English") << "Italiano"
                                                    << "English" << true << tornaIt << it;
    QTest::newRow("exercise, English kept") << "English"
                                            << "" << true << tornaEn << en;
    QTest::newRow("exercise, English then Italian") << "English"
                                                    << "Italiano" << true << tornaEn << en;
    QTest::newRow("menu, read anew in English")
        << "Italiano"
        << "English" << false << "Do you want to quit the program?" << en;
    QTest::newRow("menu, read anew in Italian")
        << "English"
        << "Italiano" << false << "Vuoi uscire dal programma?" << it;
}

// The real question box: its buttons speak the language of its text, whatever language the
// program speaks when it asks. "No" clicked leaves everything as it was.
void TestFinestreMenu::questionsAnswerInTheirTextsLanguage()
{
    QFETCH(QString, avvio);
    QFETCH(QString, scelta);
    QFETCH(bool, esercizio);
    QFETCH(QString, domanda);
    QFETCH(QStringList, pulsanti);
    // Written before start, so Main reads this as the start language.
    QVERIFY(WriteIni(langSettingPath(), "Language", "CurrentLanguage", avvio));
    // As the program's start does.
    useQtTranslations(avvio);
    avvia({});
    m_app->window<FormMenu>().show();
    m_app->window<FormAvvio>().unload();
    // Language entries are matched by caption; an empty choice keeps the start language.
    if (!scelta.isEmpty()) {
        for (QObject *voce : menu()->members("mnuLanguage")) {
            if (vbctl::caption(voce) == scelta)
                qobject_cast<QAction *>(voce)->trigger();
        }
    }
    QCOMPARE(CurrentLanguage(), scelta.isEmpty() ? avvio : scelta);
    Form *aperta = &m_app->window<FormMenu>();
    if (esercizio) {
        QTest::mouseClick(qobject_cast<QWidget *>(menu()->control("Command12")), Qt::LeftButton);
        aperta = FormManager::activeForm();
        QVERIFY(aperta && aperta != &m_app->window<FormMenu>());
    }

    // Without a responder, the question goes to a real QMessageBox, which the timer below finds
    // and answers.
    vb::setMsgBoxResponder(nullptr);
    QString testo;
    QStringList visti;
    QTimer guarda;
    // trigger and click block in the box's modal loop until it is answered, so the box is polled
    // every 10 ms from a timer that runs inside that loop.
    guarda.setInterval(10);
    connect(&guarda, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped first, so the box is read and answered only once.
        guarda.stop();
        testo = box->text();
        for (QAbstractButton *b : box->buttons())
            visti << b->text();
        // Clicking No ends the modal loop and lets the trigger or click above return.
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    guarda.start();
    if (esercizio)
        qobject_cast<QAction *>(aperta->widget()->control("mnuEsci"))->trigger();
    else
        QTest::mouseClick(qobject_cast<QWidget *>(menu()->control("Command1")), Qt::LeftButton);
    visti.sort();
    QCOMPARE(testo, domanda);
    QCOMPARE(visti, pulsanti);
    // After No, the window that asked is still active and no quit was requested.
    QVERIFY(aperta->isActive());
    QCOMPARE(m_ambiente->quitRequests, 0);
}

void TestFinestreMenu::noLangSettingStartsWithDesignTexts()
{
    // With no LangSetting.ini, the language and the texts read at start are empty, the splash
    // keeps its design caption, no language entry is checked, and nothing is reported.
    QVERIFY(QFile::remove(paths::join(m_ambiente->programFolder(), "LangSetting.ini")));
    avvia({});
    QVERIFY(CurrentLanguage().isEmpty());
    QVERIFY(m_app->stato.TestoEsatti.isEmpty());
    QCOMPARE(vbctl::caption(m_app->window<FormAvvio>().widget()->control("BottoneAvvio")), "Avvio");
    m_app->window<FormMenu>().show();
    for (QObject *v : menu()->members("mnuLanguage"))
        QVERIFY(!vbctl::checked(v));
    QVERIFY(m_ambiente->messages.isEmpty());
}

void TestFinestreMenu::noLanguageFileSaysSoAtEachLoad()
{
    // Both language files are gone, while LangSetting.ini still names a language.
    for (const char *lingua : {"Italiano.lng", "English.lng"})
        QVERIFY(QFile::remove(paths::join(m_ambiente->programFolder(), lingua)));
    avvia({});
    QVERIFY(m_app->stato.TestoTornaMenu.isEmpty());
    for (int volta = 1; volta <= 2; ++volta) {
        m_app->window<FormMenu>().show();
        m_app->window<FormAvvio>().unload();
        // Each menu load reports the missing file again: one message after the first load, two
        // after the second.
        QCOMPARE(m_ambiente->messages.size(), volta);
        // The caption falls back to the design text.
        QCOMPARE(vbctl::caption(menu()->control("Command14")), "salta avanti");
        m_app->window<FormMenu>().unload();
        windowtesting::flushEvents();
    }
    // The exit question then has an empty text and still asks.
    m_app->window<FormMenu>().show();
    m_ambiente->msgBoxAnswer = vb::vbNo;
    QTest::mouseClick(qobject_cast<QWidget *>(menu()->control("Command1")), Qt::LeftButton);
    QCOMPARE(m_ambiente->messages.last().prompt, QString());
    // 36 is vbYesNo (4) plus vbQuestion (32), the same style as with texts present.
    QCOMPARE(m_ambiente->messages.last().style, 36);
}

void TestFinestreMenu::exitQuestion_data()
{
    QTest::addColumn<int>("risposta");
    QTest::addColumn<int>("uscite");
    // Yes asks the program to quit once; No asks nothing.
    QTest::newRow("yes") << int(vb::vbYes) << 1;
    QTest::newRow("no") << int(vb::vbNo) << 0;
}

void TestFinestreMenu::exitQuestion()
{
    QFETCH(int, risposta);
    QFETCH(int, uscite);
    avvia({});
    m_app->window<FormMenu>().show();
    m_app->window<FormAvvio>().unload();
    m_ambiente->msgBoxAnswer = risposta;
    QTest::mouseClick(qobject_cast<QWidget *>(menu()->control("Command1")), Qt::LeftButton);
    QCOMPARE(m_ambiente->messages.size(), 1);
    QCOMPARE(m_ambiente->messages.first().prompt, "Vuoi uscire dal programma?");
    QCOMPARE(m_ambiente->messages.first().style, 36);
    QCOMPARE(m_ambiente->messages.first().title, "Pomarelle");
    QCOMPARE(m_ambiente->quitRequests, uscite);
    // Ending runs no window's Unload: the menu is still loaded when the program goes.
    QVERIFY(m_app->window<FormMenu>().isLoaded());
}

// QTEST_MAIN with a full QApplication, since these tests show widgets and send them input.
QTEST_MAIN(TestFinestreMenu)
#include "tst_finestremenu.moc"
