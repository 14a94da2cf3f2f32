/*
 * Checks the helpers that the program tests rely on. One is ProgramEnvironment: it lays out a
 * program's files in its own folder and points TRALVI_SETTINGS_ROOT outside the build. It records
 * message boxes, opened documents and quit requests, and on destruction removes the variable and
 * the settings root. The others are the windowtesting checks: cut texts, controls outside the
 * window, overlaps, cut menu items, timer ticks, painting a control alone, screenshots and key
 * presses. The write helper and finestra build the files and the window that several tests share.
 * Each test builds its own copy, so no test depends on another.
 */
#include "documentopener.h"
#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "messagebox.h"
#include "programenvironment.h"
#include "vbtimer.h"
#include "windowtesting.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Creates the parent folders and a one-byte file, and any failure aborts the whole run through
// qFatal. Permissions are applied only when given, so the default leaves the file as it was
// created.
void write(const QString &path, QFileDevice::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("x") != 1)
        qFatal("cannot write %s", qPrintable(path));
    if (permissions)
        f.setPermissions(permissions);
}

// The smallest possible Form: an empty widget, enough to load and unload a window.
class Vuota final : public Form
{
public:
    Vuota() : Form(QStringLiteral("Vuota")) {}

protected:
    FormWidget *createWidget() override { return new FormWidget(name()); }
};

// A window of 4000 x 3000 twips with the controls the checks look at.
std::unique_ptr<FormWidget> finestra()
{
    using design::Kind;
    auto w = std::make_unique<FormWidget>(QStringLiteral("frmProva"));
    // 267 x 200 pixels is 4000 x 3000 twips at 15 twips a pixel (4000 / 15 ≈ 267).
    w->resize(267, 200);
    // Stretto is 300 twips wide for a long caption, and Basso is 60 twips high for a wrapping
    // text, so both cut their text. Fuori reaches 3500 + 1500 = 5000 twips, past the 4000-twip
    // width, so it lies outside.
    design::buildControls(
        w.get(),
        {
            design::control(Kind::CommandButton, "Stretto", -1, {}, 100, 100, 300, 400,
                            "Una didascalia lunga"),
            design::control(Kind::CommandButton, "Largo", -1, {}, 100, 600, 3000, 400, "Ok"),
            // Narrower than the style's smallest button, yet its arrow shows whole.
            design::control(Kind::CommandButton, "Freccia", -1, {}, 3200, 600, 600, 400,
                            QStringLiteral("\u2192")),
            design::control(Kind::Label, "Basso", -1, {}, 100, 1100, 600, 60,
                            "Un testo che va a capo su molte righe"),
            design::control(Kind::CheckBox, "Fuori", -1, {}, 3500, 1800, 1500, 300, "Sì"),
        });
    // The timer is built in a second call because its interval of 300 and its disabled state are
    // set on the design entry after design::control returns it.
    auto timer = design::control(Kind::Timer, "Timer1", -1, {}, 0, 0, 0, 0);
    timer.interval = 300;
    timer.enabled = false;
    design::buildControls(w.get(), {timer});
    return w;
}

} // namespace

class TestTestSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void environmentLaysOutTheProgramAndRecords();
    void environmentRestoresWhatItChanged();
    void checksFindCutTextsAndControlsOutside();
    void checksFindOverlapsAndCutMenuItems();
    void tickFiresOnlyAnEnabledTimer();
    void paintedAloneIsTheControlsOwnInk();
    void screenshotsOnlyWhenAsked();
    void keysGoToTheFocus();
};

void TestTestSupport::environmentLaysOutTheProgramAndRecords()
{
    // The built folder holds a sound file and an executable file named Programma.
    QTemporaryDir built;
    write(built.filePath("suoni/si.wav"));
    write(built.filePath("Programma"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The checks below show that the sound is laid out in a folder named prova, the executable is
    // left out, and the settings root lies outside the built folder.
    ProgramEnvironment env(built.path(), "prova");
    QCOMPARE(QFileInfo(env.programFolder()).fileName(), QStringLiteral("prova"));
    QVERIFY(QFile::exists(env.programFolder() + "/suoni/si.wav"));
    QVERIFY(!QFile::exists(env.programFolder() + "/Programma"));
    QCOMPARE(qEnvironmentVariable("TRALVI_SETTINGS_ROOT"), env.settingsRoot());
    QVERIFY(!env.settingsRoot().startsWith(built.path()));

    // With this answer set, MsgBox returns vbNo and the call is recorded in messages.
    env.msgBoxAnswer = vb::vbNo;
    QCOMPARE(vb::MsgBox("Salvare?", 4, "Prova"), int(vb::vbNo));
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(env.messages.first().prompt, QStringLiteral("Salvare?"));
    QCOMPARE(env.messages.first().style, 4);
    write(env.programFolder() + "/guida.pdf");
    // The request ends up in documents, where the check below reads it.
    openDocument(env.programFolder() + "/guida.pdf");
    QCOMPARE(env.documents, QStringList{env.programFolder() + "/guida.pdf"});
    {
        Vuota ultima;
        ultima.load();
        ultima.unload();
        windowtesting::flushEvents();
    }
    QCOMPARE(env.quitRequests, 1);

    // The app is built from the environment's services with a scripted random source whose first
    // value is 0.25.
    auto app = std::make_unique<ProgramAppOf<ProgramApp>>(
        env.services(std::make_unique<ScriptedRandom>(QList<float>{0.25f})));
    // The name is found without regard to case: SUONI/SI.WAV gives the laid-out suoni/si.wav.
    QCOMPARE(app->programFile("SUONI/SI.WAV"), env.programFolder() + "/suoni/si.wav");
    QCOMPARE(app->random().next(), 0.25f);
    // Sound and music go to recorders, which are read back through recordedSounds and
    // recordedMusic.
    app->soundSink().play("a.wav");
    QCOMPARE(recordedSounds(*app).played, QStringList{"a.wav"});
    app->musicDevice().open("b.mid");
    QCOMPARE(recordedMusic(*app).calls, QStringList{"open b.mid"});
}

void TestTestSupport::environmentRestoresWhatItChanged()
{
    QTemporaryDir built;
    QString root;
    {
        // Built without a program name in an inner scope, so its destructor runs before the checks
        // below.
        ProgramEnvironment env(built.path());
        root = env.settingsRoot();
        // The root is created so that the check below proves the destructor removes a folder that
        // existed.
        QVERIFY(QDir().mkpath(root));
    }
    QVERIFY(!qEnvironmentVariableIsSet("TRALVI_SETTINGS_ROOT"));
    QVERIFY(!QFileInfo::exists(root));
}

void TestTestSupport::checksFindCutTextsAndControlsOutside()
{
    auto w = finestra();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get(), windowtesting::kPatienceMs));
    QCOMPARE(windowtesting::cutTexts(w.get()), (QStringList{"Stretto", "Basso"}));
    QCOMPARE(windowtesting::controlsOutside(w.get()), QStringList{"Fuori"});
    // Hidden controls are not the user's problem.
    vbctl::setVisible(w->control("Stretto"), false);
    vbctl::setVisible(w->control("Fuori"), false);
    // With Stretto hidden, only Basso is still reported as cut.
    QCOMPARE(windowtesting::cutTexts(w.get()), QStringList{"Basso"});
    QCOMPARE(windowtesting::controlsOutside(w.get()), QStringList());
}

void TestTestSupport::checksFindOverlapsAndCutMenuItems()
{
    using design::Kind;
    FormWidget w(QStringLiteral("frmProva"));
    w.resize(400, 300);
    // Sopra (2000 to 2800 across, 700 to 1000 down) lies inside Largo (100 to 3100, 600 to 1000),
    // the one overlap expected. Cornice surrounds Largo. Sotto's top at 985 is 15 twips, one
    // pixel, above Largo's bottom. Neither of these is reported.
    design::buildControls(
        &w, {
                design::control(Kind::CommandButton, "Largo", -1, {}, 100, 600, 3000, 400, "Ok"),
                design::control(Kind::Label, "Sopra", -1, {}, 2000, 700, 800, 300, "Qui"),
                // A border drawn round the button, and a button sharing its lower edge.
                design::control(Kind::Shape, "Cornice", -1, {}, 60, 560, 3080, 480),
                design::control(Kind::CommandButton, "Sotto", -1, {}, 100, 985, 1000, 400, "Su"),
            });
    design::Menu informazioni{QStringLiteral("mnuInformazioni"), -1,
                              QStringLiteral("&Informazioni")};
    informazioni.items = {{QStringLiteral("mnuDocumentazione"), -1, "documentazione"}};
    design::buildMenus(&w, {informazioni});
    auto *menu = qobject_cast<QMenu *>(w.control(QStringLiteral("mnuInformazioni")));
    // The menu font is enlarged to 21.6 points; under the widget's style the item still fits.
    QFont grande = menu->font();
    grande.setPointSizeF(21.6);
    menu->setFont(grande);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, windowtesting::kPatienceMs));
    QCOMPARE(windowtesting::overlappingControls(&w), QStringList{"Largo/Sopra"});
    QCOMPARE(windowtesting::cutMenuItems(&w), QStringList());
    // Qt's own sizing of a large menu font cuts the item.
    menu->setStyle(nullptr);
    QCOMPARE(windowtesting::cutMenuItems(&w), QStringList{"mnuDocumentazione \"documentazione\""});
}

void TestTestSupport::tickFiresOnlyAnEnabledTimer()
{
    auto w = finestra();
    auto *timer = qobject_cast<VbTimer *>(w->control("Timer1"));
    QVERIFY(timer);
    QSignalSpy ticks(timer, &VbTimer::timeout);
    // While the timer is disabled, tick returns false and emits no timeout.
    QVERIFY(!windowtesting::tick(timer));
    QCOMPARE(ticks.size(), 0);
    timer->setEnabled(true);
    QVERIFY(windowtesting::tick(timer));
    QCOMPARE(ticks.size(), 1);
    // A control that is not a timer also gives false.
    QVERIFY(!windowtesting::tick(w->control("Largo")));
}

void TestTestSupport::paintedAloneIsTheControlsOwnInk()
{
    using design::Kind;
    FormWidget w(QStringLiteral("frmProva"));
    w.resize(400, 300);
    // A bold 36-point letter with backStyle 0 and foreColor 0. The checks below expect only black
    // ink and clear space from it.
    auto scritta = design::control(Kind::Label, "Scritta", -1, {}, 300, 300, 1500, 900, "I",
                                   design::arial(36, true));
    scritta.backStyle = 0;
    scritta.foreColor = 0;
    // A red disc under the letter, on a cyan window.
    auto disco = design::control(Kind::Shape, "Disco", -1, {}, 300, 300, 1500, 1500);
    // With shape 3, backStyle 1 and backColor 0xFF, the shape paints a red centre, which the check
    // on the middle pixel expects.
    disco.shape = 3;
    disco.backStyle = 1;
    disco.backColor = 0xFF;
    design::buildControls(&w, {disco, scritta});
    // 0xFFFF00 gives the window the cyan that painting a control alone must not show.
    vbctl::setBackColor(&w, 0xFFFF00);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, windowtesting::kPatienceMs));

    auto *etichetta = qobject_cast<QWidget *>(w.control("Scritta"));
    const QImage lettera = windowtesting::paintedAlone(etichetta);
    QCOMPARE(lettera.size(), etichetta->size());
    // Black ink and clear space: neither the window's cyan nor the disc under it.
    int nere = 0;
    // Each opaque pixel must be near black and transparent ones are skipped. More than 50 opaque
    // pixels prove that a letter was drawn.
    for (int y = 0; y < lettera.height(); ++y)
        for (int x = 0; x < lettera.width(); ++x) {
            const QRgb p = lettera.pixel(x, y);
            if (qAlpha(p) == 255) {
                QVERIFY(qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60);
                ++nere;
            }
        }
    QVERIFY(nere > 50);
    // The corner lies outside the letter, so it stays fully transparent.
    QCOMPARE(qAlpha(lettera.pixel(0, 0)), 0);

    auto *forma = qobject_cast<QWidget *>(w.control("Disco"));
    const QImage cerchio = windowtesting::paintedAlone(forma);
    QCOMPARE(cerchio.pixel(cerchio.rect().center()), qRgb(255, 0, 0));
    // The corner of the disc's square falls outside the circle, so it is clear as well.
    QCOMPARE(qAlpha(cerchio.pixel(0, 0)), 0);
}

void TestTestSupport::screenshotsOnlyWhenAsked()
{
    auto w = finestra();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get(), windowtesting::kPatienceMs));
    // The file name carries the screen size: an 800 x 800 screen gives
    // tst_testsupport-800x800.png.
    const QSize screen = w->screen()->size();
    const QString file = QStringLiteral("%1/tst_testsupport-%2x%3.png")
                             .arg(windowtesting::screenshotFolder())
                             .arg(screen.width())
                             .arg(screen.height());
    QFile::remove(file);
    // Without TRALVI_SCREENSHOTS, saveScreenshot still returns true but writes no file.
    qunsetenv("TRALVI_SCREENSHOTS");
    QVERIFY(windowtesting::saveScreenshot(w.get(), "tst_testsupport"));
    QVERIFY(!QFile::exists(file));
    qputenv("TRALVI_SCREENSHOTS", "1");
    QVERIFY(windowtesting::saveScreenshot(w.get(), "tst_testsupport"));
    // The variable is unset again straight away, so later tests take no screenshots.
    qunsetenv("TRALVI_SCREENSHOTS");
    // The screenshot folder lies under the build folder given to the test when it is compiled.
    QVERIFY(windowtesting::screenshotFolder().startsWith(QStringLiteral(TRALVI_BUILD_FOLDER)));
    QCOMPARE(QImage(file).size(), w->size());
    QFile::remove(file);
}

void TestTestSupport::keysGoToTheFocus()
{
    // A plain QWidget with two line edits, the second one moved 40 pixels down so they do not
    // overlap.
    QWidget finestra;
    auto *primo = new QLineEdit(&finestra);
    auto *secondo = new QLineEdit(&finestra);
    secondo->move(0, 40);
    QVERIFY(!QApplication::focusWidget());
    // With no focus widget, pressKey reports false.
    QVERIFY(!windowtesting::pressKey(Qt::Key_A));
    finestra.show();
    // The window is made active so that setFocus below gives secondo the application's focus.
    QApplication::setActiveWindow(&finestra);
    QVERIFY(QTest::qWaitForWindowActive(&finestra, windowtesting::kPatienceMs));
    secondo->setFocus();
    QVERIFY(windowtesting::pressKey(Qt::Key_A));
    // The key arrives as a lowercase a, and only in the focused edit.
    QCOMPARE(secondo->text(), QString("a"));
    QCOMPARE(primo->text(), QString());
}

QTEST_MAIN(TestTestSupport)
#include "tst_testsupport.moc"
