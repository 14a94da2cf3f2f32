/*
 * Tests the level menu window, with each test building the menu inside a fresh AmbienteTrivanti.
 * Most tests first write user profiles with scriviProfilo, reload them with LoadProfile and then
 * open the menu through apriMenu. They then drive the menu's controls by name and index, and check
 * the outcome in four places: the shared game state from stato(), the saved profile lines from
 * righeProfilo, and the messages, quitRequests and documents that the environment records.
 * Controls are found through ctl, which looks them up on the environment's FormMenu, so every
 * lookup sees whichever menu window the environment currently holds.
 */
#include "maze/tests/ambientetrivanti.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/shape.h"
#include "languagesupport.h"
#include "maze/ui/formconfigura.h"
#include "maze/ui/formmenu.h"
#include "maze/ui/frmlab0.h"
#include "maze/ui/frmlab1.h"
#include "maze/ui/frmlab3.h"
#include "vbcolor.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace trivanti;

// The level menu: its user list, the level options, play and exit, the pointer feedback.
class TestFormMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void userList_data();
    void userList();
    void playOpensTheLevelsWindow_data();
    void playOpensTheLevelsWindow();
    void scanningClosesTheRunningMaze();
    void choosingAUserShowsTheirSettings();
    void exitSavesAndEnds();
    void unsavableSettingsAreReportedOnce_data();
    void unsavableSettingsAreReportedOnce();
    void pointerFeedback();
    void levelOutsideTheMenu();
    void documentation();

private:
    // Shows the menu and waits for its one-shot set-up.
    bool apriMenu();
    // Finds a control of the environment's FormMenu by its name and, for control arrays, by its
    // index, cast to T; the index defaults to -1 and is handed on unchanged.
    template <class T = QObject> T *ctl(const QString &nome, int index = -1)
    {
        return m_amb->app().window<FormMenu>().ctl<T>(nome, index);
    }
    // The user list.
    QComboBox *lista() { return ctl<QComboBox>(QStringLiteral("Combo1")); }
    // The level options form one control array, and k is the zero-based level index, so k = 2 is
    // the option for "level 3".
    QRadioButton *opzione(int k) { return ctl<QRadioButton>(QStringLiteral("Option1"), k); }

    // Remade by init before each test and destroyed by cleanup after it, so profiles, recorded
    // messages and counters never carry over from one test to the next.
    std::unique_ptr<AmbienteTrivanti> m_amb;
};

void TestFormMenu::init()
{
    // Each test starts from an environment with no profiles written and nothing recorded yet.
    m_amb = std::make_unique<AmbienteTrivanti>();
}

void TestFormMenu::cleanup()
{
    m_amb.reset();
}

bool TestFormMenu::apriMenu()
{
    FormMenu &menu = m_amb->app().window<FormMenu>();
    menu.show();
    // The set-up timer's one tick.
    QObject *timer = ctl(QStringLiteral("Timer1"));
    // Succeeds only if the tick ran and the timer then turned itself off, which shows the set-up
    // ran once and will not run again.
    return windowtesting::tick(timer) && !vbctl::enabled(timer);
}

void TestFormMenu::userList_data()
{
    // The profile file names to write, the upper-case setting they share, the list entries
    // expected in order, and the entry expected to be chosen.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("maiuscolo");
    QTest::addColumn<QStringList>("voci");
    QTest::addColumn<QString>("scelto");

    // With a single profile the list still holds its one entry but stays hidden.
    QTest::newRow("default user alone: list hidden")
        << QStringList{"_predefinito.INI"} << false << QStringList{"_predefinito"}
        << "_predefinito";
    // Mixed-case extensions are both accepted and stripped, and "Classe1" comes before "classe2",
    // so case is ignored when sorting.
    QTest::newRow("file names in any case, sorted without regard to case")
        << QStringList{"classe2.INI", "_predefinito.INI", "Classe1.ini"} << false
        << QStringList{"_predefinito", "Classe1", "classe2"} << "_predefinito";
    // The upper-case setting changes the shown entries and the chosen name, not just the captions.
    QTest::newRow("upper case") << QStringList{"_predefinito.INI", "Classe1.ini"} << true
                                << QStringList{"_PREDEFINITO", "CLASSE1"} << "_PREDEFINITO";
    // Emoji names made of several code points, which must come through the file names whole and
    // keep the expected order.
    const QString anna = QString::fromUtf16(u"Anna\U0001F469\u200D\U0001F3EB");
    const QString gio = QString::fromUtf16(u"Gio\U0001F1EE\U0001F1F9");
    const QString cuore = QString::fromUtf16(u"\u2764\uFE0F");
    QTest::newRow("names with emoji")
        << QStringList{"_predefinito.INI", anna + ".ini", gio + ".ini", cuore + ".ini"} << false
        << QStringList{"_predefinito", anna, gio, cuore} << "_predefinito";
}

void TestFormMenu::userList()
{
    QFETCH(QStringList, files);
    QFETCH(bool, maiuscolo);
    QFETCH(QStringList, voci);
    QFETCH(QString, scelto);
    Profilo p;
    p.Maiuscolo = maiuscolo;
    for (const QString &f : files)
        m_amb->scriviProfilo(f, p);
    // The profiles are loaded only after every file is written, and before the menu opens, because
    // the menu builds its list from the loaded state.
    m_amb->stato().LoadProfile();
    QVERIFY(apriMenu());

    QStringList mostrate;
    for (int i = 0; i < lista()->count(); ++i)
        mostrate << lista()->itemText(i);
    QCOMPARE(mostrate, voci);
    // The list is shown only when there are at least two users to choose from.
    QCOMPARE(vbctl::visible(lista()), voci.size() >= 2);
    QCOMPARE(lista()->currentText(), scelto);
    // Whatever entry is chosen also becomes the player's name in the shared state.
    QCOMPARE(m_amb->stato().NomeGiocatore, scelto);
    QCOMPARE(vbctl::caption(ctl(QStringLiteral("Frame1"))),
             maiuscolo ? QStringLiteral("IMPOSTA IL LIVELLO")
                       : QStringLiteral("Imposta il livello"));
}

void TestFormMenu::playOpensTheLevelsWindow_data()
{
    // Rows and columns of 0 mean the level sets no grid size and none is checked.
    QTest::addColumn<int>("livello");
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("righe");
    QTest::addColumn<int>("colonne");
    // Otherwise the Qt key code used to press the play button.
    QTest::addColumn<int>("tasto"); // 0: a click
    QTest::newRow("level 3: fixed grid") << 2 << "frmLab0" << 0 << 0 << 0;
    QTest::newRow("level 7: running maze") << 6 << "frmLab1" << 0 << 0 << 0;
    // The growing-grid levels write their grid size into the state when their option is clicked:
    // index 12 gives 8 x 10 and index 15 gives 15 x 20.
    QTest::newRow("level 13: growing grid") << 12 << "frmLab3" << 8 << 10 << 0;
    QTest::newRow("level 16: largest grid") << 15 << "frmLab3" << 15 << 20 << 0;
    // Space and Return must both press the focused play button, just as a click does.
    QTest::newRow("level 3, one switch: Space") << 2 << "frmLab0" << 0 << 0 << int(Qt::Key_Space);
    QTest::newRow("level 13, the other switch: Enter")
        << 12 << "frmLab3" << 8 << 10 << int(Qt::Key_Return);
}

void TestFormMenu::playOpensTheLevelsWindow()
{
    QFETCH(int, livello);
    QFETCH(QString, finestra);
    QFETCH(int, righe);
    QFETCH(int, colonne);
    QFETCH(int, tasto);
    QVERIFY(apriMenu());
    opzione(livello)->click();
    QCOMPARE(m_amb->stato().Livello, livello);
    if (righe > 0) {
        QCOMPARE(m_amb->stato().RigheGriglia, righe);
        QCOMPARE(m_amb->stato().ColonneGriglia, colonne);
    }
    // The chosen option takes the same highlight colour that the hovered buttons show in
    // pointerFeedback.
    QCOMPARE(vbctl::backColor(opzione(livello)), 255);

    // Index 0 of the Command1 array is play and index 1 is exit.
    auto *gioca = qobject_cast<QPushButton *>(ctl(QStringLiteral("Command1"), 0));
    if (tasto == 0) {
        gioca->click();
    } else {
        // The key goes to the widget with focus, so the button needs focus first.
        gioca->setFocus();
        QTest::keyClick(gioca, Qt::Key(tasto));
    }
    // The window switch is delivered as posted events, so they are run before the menu and the new
    // active form are checked.
    windowtesting::flushEvents();
    QVERIFY(!m_amb->app().window<FormMenu>().isLoaded());
    Form *attiva = FormManager::activeForm();
    QVERIFY(attiva);
    QCOMPARE(attiva->name(), finestra);
    // The profile was saved before the maze window opened.
    const QStringList righeFile = m_amb->righeProfilo(QStringLiteral("_predefinito.ini"));
    // A saved profile has 16 lines, and the first holds the level index with a space on each side,
    // e.g. " 2 " for level 3.
    QCOMPARE(righeFile.size(), 16);
    QCOMPARE(righeFile.at(0), QStringLiteral(" %1 ").arg(livello));
}

void TestFormMenu::scanningClosesTheRunningMaze()
{
    Profilo p;
    // The profile stores the level index (6, the running maze) together with input mode 1.
    p.Livello = 6;
    p.ModalitaInput = 1;
    m_amb->scriviProfilo(QStringLiteral("_predefinito.INI"), p);
    m_amb->stato().LoadProfile();
    QVERIFY(apriMenu());

    // In that input mode the loaded index 6 is shown as index 4, and options 5 to 7 cannot be
    // picked.
    QVERIFY(opzione(4)->isChecked());
    QCOMPARE(vbctl::backColor(opzione(4)), 255);
    for (int k = 5; k <= 7; ++k)
        QVERIFY(!vbctl::enabled(opzione(k)));
    QCOMPARE(qobject_cast<Shape *>(ctl(QStringLiteral("Shape2")))->borderColor(),
             QColor(Qt::white));
    qobject_cast<QPushButton *>(ctl(QStringLiteral("Command1"), 0))->click();
    windowtesting::flushEvents();
    QCOMPARE(FormManager::activeForm()->name(), QStringLiteral("frmLab0"));
    // Playing saves the level as it was changed, " 4 ", not the 6 that was loaded.
    QCOMPARE(m_amb->righeProfilo(QStringLiteral("_predefinito.ini")).value(0), " 4 ");
}

void TestFormMenu::choosingAUserShowsTheirSettings()
{
    Profilo predefinito;
    predefinito.Livello = 6;
    m_amb->scriviProfilo(QStringLiteral("_predefinito.INI"), predefinito);
    Profilo anna;
    anna.Livello = 9;
    anna.ModalitaInput = 2;
    anna.Maiuscolo = true;
    anna.PuntatoreSistema = true;
    m_amb->scriviProfilo(QStringLiteral("Anna.ini"), anna);
    m_amb->stato().LoadProfile();
    QVERIFY(apriMenu());
    // The default user has no input mode set, so level index 6 is both chosen and open to them.
    QVERIFY(opzione(6)->isChecked());
    QVERIFY(vbctl::enabled(opzione(6)));

    // The default user changes level before switching to Anna.
    opzione(2)->click();
    // Setting the index alone does not switch users; the test also emits activated, which is the
    // signal the menu answers.
    lista()->setCurrentIndex(1);
    Q_EMIT lista()->activated(1);
    // Switching users saves the outgoing user's profile first, with the level they just picked.
    QCOMPARE(m_amb->righeProfilo(QStringLiteral("_predefinito.INI")).value(0), " 2 ");
    QCOMPARE(m_amb->stato().NomeUtente, QStringLiteral("Anna"));
    QCOMPARE(m_amb->stato().NomeGiocatore, QStringLiteral("Anna"));
    QCOMPARE(m_amb->stato().Livello, 9);
    // Anna's level index 9 brings its grid size into the state, here 4 rows.
    QCOMPARE(m_amb->stato().RigheGriglia, 4);
    QVERIFY(opzione(9)->isChecked());
    QCOMPARE(vbctl::backColor(opzione(9)), 255);
    // The level the outgoing user picked loses the highlight once Anna's level is shown.
    QCOMPARE(vbctl::backColor(opzione(2)), 0xFFFFFF);
    // Anna scans: the running maze is closed to her, and her texts are in upper case.
    for (int k = 5; k <= 7; ++k)
        QVERIFY(!vbctl::enabled(opzione(k)));
    QCOMPARE(vbctl::caption(ctl(QStringLiteral("Frame1"))), QStringLiteral("IMPOSTA IL LIVELLO"));
    QCOMPARE(lista()->itemText(1), QStringLiteral("ANNA"));
    // Anna's system-pointer setting leaves the plain arrow over the options and buttons.
    QCOMPARE(opzione(12)->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(qobject_cast<QWidget *>(ctl(QStringLiteral("Command1"), 0))->cursor().shape(),
             Qt::ArrowCursor);

    // Back to the default user: the running maze opens again, the texts as written.
    lista()->setCurrentIndex(0);
    Q_EMIT lista()->activated(0);
    // Leaving Anna saves her profile in turn, still at index 9.
    QCOMPARE(m_amb->righeProfilo(QStringLiteral("Anna.ini")).value(0), " 9 ");
    // The default user comes back with the level they saved on leaving (2), not the 6 they were
    // loaded with.
    QCOMPARE(m_amb->stato().Livello, 2);
    for (int k = 5; k <= 7; ++k)
        QVERIFY(vbctl::enabled(opzione(k)));
    QCOMPARE(vbctl::caption(ctl(QStringLiteral("Frame1"))), QStringLiteral("Imposta il livello"));
    QCOMPARE(lista()->itemText(1), QStringLiteral("Anna"));
    // Without the system-pointer setting the options show the program's own bitmap cursor.
    QCOMPARE(opzione(12)->cursor().shape(), Qt::BitmapCursor);
}

void TestFormMenu::exitSavesAndEnds()
{
    // The counter is read before the menu opens, so only the exits made in this test are counted.
    const int richiestePrima = m_amb->quitRequests;
    QVERIFY(apriMenu());
    // Opening the menu saves nothing: no profile lines exist until exit.
    QVERIFY(m_amb->righeProfilo(QStringLiteral("_predefinito.ini")).isEmpty());
    opzione(10)->click();
    // Only the exit button has the focus when the window opens; Space presses it.
    auto *esci = qobject_cast<QPushButton *>(ctl(QStringLiteral("Command1"), 1));
    // The check also passes when no widget has focus at all.
    QVERIFY(esci->hasFocus() || QApplication::focusWidget() == nullptr);
    esci->click();
    // One press makes exactly one quit request.
    QCOMPARE(m_amb->quitRequests - richiestePrima, 1);
    QCOMPARE(m_amb->righeProfilo(QStringLiteral("_predefinito.ini")).value(0), " 10 ");
    // A profile that can be saved raises no message box.
    QVERIFY(m_amb->messages.isEmpty());
}

void TestFormMenu::unsavableSettingsAreReportedOnce_data()
{
    // Whether a second app is started after the folder is blocked, so that the failure shows at
    // start-up rather than at the first save.
    QTest::addColumn<bool>("allAvvio");
    QTest::newRow("folder not made at start") << true;
    QTest::newRow("profile not saved later") << false;
}

void TestFormMenu::unsavableSettingsAreReportedOnce()
{
    QFETCH(bool, allAvvio);
    // A file where the program's settings folder should be: nothing can be made or saved in it.
    const QString cartella = m_amb->cartellaProfili();
    // The folder must be gone first, otherwise the file could not be created at its path.
    QVERIFY(QDir(cartella).removeRecursively());
    QFile ostacolo(cartella);
    QVERIFY(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();
    // Messages from the environment's own start-up are dropped, so only the ones that follow are
    // counted.
    m_amb->messages.clear();
    std::unique_ptr<TrivantiApp> nuova;
    if (allAvvio) {
        nuova = m_amb->makeApp<TrivantiApp>();
        QVERIFY(nuova->avvia(AmbienteAvvio{false, GetLangString}));
        // The start-up itself reports the folder once.
        QCOMPARE(m_amb->messages.size(), 1);
    }
    // Without a second app, the environment's app meets the blocked folder only when it tries to
    // save.
    TrivantiApp &app = nuova ? *nuova : m_amb->app();
    const int richiestePrima = m_amb->quitRequests;
    app.window<FormMenu>().show();
    // Ticks the menu's set-up timer directly on this app's window; ctl cannot be used here because
    // it always looks at the environment's app.
    QVERIFY(windowtesting::tick(app.window<FormMenu>().widget()->control("Timer1")));
    // Three exits, each of which tries to save the profile.
    for (int i = 0; i < 3; ++i) {
        qobject_cast<QPushButton *>(
            app.window<FormMenu>().widget()->control(QStringLiteral("Command1"), 1))
            ->click();
    }
    // The program went on: each exit still ended it.
    QCOMPARE(m_amb->quitRequests - richiestePrima, 3);
    // However many saves fail, and whether the start-up already reported the failure, only one
    // message is ever shown.
    QCOMPARE(m_amb->messages.size(), 1);
    const vb::MsgBoxCall &avviso = m_amb->messages.first();
    // The box style, the title and the prompt with the folder in native separators are all fixed.
    QCOMPARE(avviso.style, 48);
    QCOMPARE(avviso.title, QStringLiteral("Trivanti"));
    QCOMPARE(avviso.prompt,
             QStringLiteral("Non è possibile salvare le impostazioni in questa cartella:\r\n%1\r\n"
                            "Trivanti continua, ma le impostazioni non verranno ricordate.")
                 .arg(QDir::toNativeSeparators(cartella)));
    // The failed saves did not replace the blocking file with a folder.
    QVERIFY(QFileInfo(cartella).isFile());
}

void TestFormMenu::pointerFeedback()
{
    QVERIFY(apriMenu());
    auto *gioca = qobject_cast<QWidget *>(ctl(QStringLiteral("Command1"), 0));
    auto *esci = qobject_cast<QWidget *>(ctl(QStringLiteral("Command1"), 1));
    QTest::mouseMove(gioca, gioca->rect().center());
    QCOMPARE(vbctl::backColor(gioca), 255);
    // Only the button under the pointer is highlighted; the other keeps 0xE0E0E0.
    QCOMPARE(vbctl::backColor(esci), 0xE0E0E0);
    QTest::mouseMove(esci, esci->rect().center());
    QCOMPARE(vbctl::backColor(gioca), 0xE0E0E0);
    QCOMPARE(vbctl::backColor(esci), 255);
    QWidget *sfondo = m_amb->app().window<FormMenu>().widget()->clientArea();
    // A point near the top-right corner of the client area, which lies outside both buttons.
    QTest::mouseMove(sfondo, QPoint(sfondo->width() - 2, 2));
    QCOMPARE(vbctl::backColor(esci), 0xE0E0E0);

    // An option stays orange until the pointer crosses the frame itself.
    QTest::mouseMove(opzione(0), opzione(0)->rect().center());
    QCOMPARE(vbctl::backColor(opzione(0)), 0x80FF);
    QTest::mouseMove(opzione(1), opzione(1)->rect().center());
    // Moving from one option to the next does not clear the first one.
    QCOMPARE(vbctl::backColor(opzione(0)), 0x80FF);
    auto *frame = qobject_cast<QWidget *>(ctl(QStringLiteral("Frame1")));
    // A point near the frame's bottom-right corner, meant to land on the frame itself rather than
    // on an option.
    QTest::mouseMove(frame, QPoint(frame->width() - 4, frame->height() - 4));
    QCOMPARE(vbctl::backColor(opzione(0)), 0xFFFFFF);
    QCOMPARE(vbctl::backColor(opzione(1)), 0xFFFFFF);
    // Crossing the frame clears the hover colour, but the chosen option keeps its highlight; with
    // no profile loaded, the chosen option is index 3.
    QCOMPARE(vbctl::backColor(opzione(3)), 255);
}

void TestFormMenu::levelOutsideTheMenu()
{
    // A level index beyond the last option.
    m_amb->stato().Livello = 40;
    QVERIFY(apriMenu());
    // Opening the menu replaces the out-of-range level with index 3 and checks that option.
    QCOMPARE(m_amb->stato().Livello, 3);
    QVERIFY(opzione(3)->isChecked());
}

void TestFormMenu::documentation()
{
    QVERIFY(apriMenu());
    qobject_cast<QAction *>(ctl(QStringLiteral("mnuDocumentazione")))->trigger();
    // The documentation is handed to the environment's document opener once, as a path ending in
    // trivanti.pdf, and the menu stays the active window.
    QCOMPARE(m_amb->documents.size(), 1);
    QVERIFY(m_amb->documents.first().endsWith(QStringLiteral("/trivanti.pdf")));
    QVERIFY(m_amb->app().window<FormMenu>().isActive());

    qobject_cast<QAction *>(ctl(QStringLiteral("mnuConfigura")))->trigger();
    // The switch to the settings window is posted, so events are run before the menu is checked as
    // unloaded.
    windowtesting::flushEvents();
    QVERIFY(!m_amb->app().window<FormMenu>().isLoaded());
    QVERIFY(m_amb->app().window<FormConfigura>().isActive());
}

QTEST_MAIN(TestFormMenu)
#include "tst_formmenu.moc"
