// The window over a recording player: the list's rules by mouse and by keys, what a selection
// asks of the player, names shown as plain text, the error box, the cursor (and a cursor file
// that is a huge file, a link to /dev/zero or a fifo), and the layout on two screens.

#include "flashplayer/tests/peakmemory.h"
#include "flashplayer/tests/playertesting.h"
#include "flashplayer/tests/recordingplayer.h"
#include "flashplayer/ui/cercavox9xapp.h"
#include "flashplayer/ui/filelistbox.h"
#include "flashplayer/ui/form1.h"
#include "flashplayer/ui/panel.h"
#include "flashplayer/ui/resizerpanel.h"
#include "fonts.h"
#include "forms/formwidget.h"
#include "messagebox.h"
#include "oddfiles.h"
#include "windowtesting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <unistd.h>

using namespace cercavox9x;

namespace {

// A movie whose name would show bold and large red letters if it were taken as rich text.
const QString richName = QStringLiteral("<b>grassetto <font color=red size=7>ROSSO.swf");

// Writes the bytes (none by default) to a new or emptied file. A failed open or a short write ends
// the whole run through qFatal, since every later check would rest on that file.
void touch(const QString &path, const QByteArray &bytes = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The entries' texts in display order, as listRules and keyRules compare them.
QStringList shown(const FileListBox *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

// True at the first strongly red pixel, for example (200, 40, 40). It shows whether the red of
// richName was drawn, which would mean the name was taken as markup.
bool hasRed(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}

// How many rows inside the frame of a grabbed label hold a pixel of the text colour.
int inkRows(const QImage &grabbed, const QColor &ink)
{
    // Trims 3 pixels on each side so that the label's frame is not counted as ink.
    const QImage image = grabbed.copy(grabbed.rect().adjusted(3, 3, -3, -3));
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as ink when its channel differences sum under 60, so anti-aliased
            // edges still count: (10, 140, 20) against (0, 128, 0) sums 10 + 12 + 20 = 42.
            if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                    std::abs(c.blue() - ink.blue()) <
                60) {
                ++rows;
                // One ink pixel is enough for its row; leaving the row at once counts each row a
                // single time.
                break;
            }
        }
    // The count gives the text's height in rows, so a value above the font's height means more
    // than one line or larger letters.
    return rows;
}

} // namespace

// Builds a fresh program folder for each test, opens Form1 on it through Cercavox9xApp with a
// RecordingPlayer as its player, and drives the window by mouse and keys. Message boxes and quit
// requests are caught into m_boxes and m_quits, so nothing waits for a user and the run goes on
// after the window leaves.
class TestForm1 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void listRules_data();
    void listRules();
    void keyRules_data();
    void keyRules();
    void selection_data();
    void selection();
    void keysMoveAndLoad();
    void namesArePlainText();
    void missingMovieFolder();
    void cursor_data();
    void cursor();
    void oddCursorFile_data();
    void oddCursorFile();
    void layoutOnTheScreen();
    void leaving_data();
    void leaving();

private:
    // A program folder holding the movie tree; with or without its "swf" folder and cursor.
    QString makeProgramFolder(bool withMovies, const QByteArray &cursor);
    // Sets m_form and m_player, so it must come before any use of ctl, movieList or panel.
    void openForm(const QString &programFolder);
    // Exactly one entry may carry the name; clicking, double-clicking and then releasing follows
    // the events of a real double-click.
    void doubleClick(const QString &name);
    // The move that, as listRules shows, narrows an opened subfolder to its movies.
    void moveMouseOverList();
    // A single click on the one entry named so, which is what hands a movie to the player.
    void select(const QString &name);

    // The window's controls, by name.
    template <class T = QWidget> T *ctl(const char *name) const
    {
        // Looks the control up by its name in the open window. m_form is null until openForm runs.
        return m_form->ctl<T>(QLatin1String(name));
    }
    FileListBox *movieList() const { return ctl<FileListBox>("CaricaSwf"); }
    Panel *panel(const char *name) const { return ctl<Panel>(name); }

    // One temporary root for the whole run; each test's folder is a new numbered folder under it,
    // so no two tests share files.
    QTemporaryDir m_dir;
    // Counter for the numbered folders; it only grows, so folder names never repeat.
    int m_folders = 0;
    // The shipped arrow's bytes, read once and written into the folders that need a cursor.
    QByteArray m_cursor;
    // Owns the application, its window and the player; reset in cleanup.
    std::unique_ptr<Cercavox9xApp> m_app;
    // Both pointers belong to m_app and are cleared right after it is reset.
    Form1 *m_form = nullptr;
    RecordingPlayer *m_player = nullptr;
    // Every message box the program asked for, in order; each one is answered with OK.
    QList<vb::MsgBoxCall> m_boxes;
    // How many times the program asked to quit.
    int m_quits = 0;
};

// Reads the shipped cursor and installs, for the whole run, a box responder that records each call
// and answers vbOK at once.
void TestForm1::initTestCase()
{
    QFile cursor(QStringLiteral(CERCAVOX_DATA "/Hwarrow.cur"));
    QVERIFY(cursor.open(QIODevice::ReadOnly));
    m_cursor = cursor.readAll();
    vb::setMsgBoxResponder([this](const vb::MsgBoxCall &call) {
        m_boxes.append(call);
        return int(vb::vbOK);
    });
}

// The quit handler only counts, so a test that leaves the window does not end the test run.
void TestForm1::init()
{
    m_boxes.clear();
    m_quits = 0;
    FormManager::setQuitHandler([this] { ++m_quits; });
}

void TestForm1::cleanup()
{
    // Destroying the application takes the window and the player with it, so the borrowed pointers
    // are cleared next.
    m_app.reset();
    m_form = nullptr;
    m_player = nullptr;
    FormManager::setQuitHandler(nullptr);
}

QString TestForm1::makeProgramFolder(bool withMovies, const QByteArray &cursor)
{
    // The trailing slash lets callers append "swf/..." directly; the third call, for example,
    // gives "<temp>/3/".
    const QString folder = m_dir.filePath(QString::number(++m_folders)) + u'/';
    QDir dir(folder);
    dir.mkpath(QStringLiteral("."));
    // An empty cursor means no cursor file at all, which is the "no cursor file" row of cursor().
    if (!cursor.isEmpty())
        touch(folder + "Hwarrow.cur", cursor);
    if (!withMovies)
        return folder;
    // "Animali/x.swf" is a folder whose name looks like a movie's.
    for (const char *sub : {"zoo", "Animali/mare", "Animali/x.swf"})
        dir.mkpath(QStringLiteral("swf/") + QLatin1String(sub));
    // Names of mixed case and extension, plus a hidden file; the root rows of listRules leave out
    // ".hidden".
    for (const char *file : {"uno.swf", "a.b.swf", "B.SWF", "notes.txt", ".hidden",
                             "Animali/gatto.swf", "Animali/Cane.SWF", "Animali/note.txt"})
        touch(folder + "swf/" + QLatin1String(file));
    // Links out of the movie root are never listed, nor opened by mouse or keys.
    dir.mkpath(QStringLiteral("swf2/Fuori"));
    // A link to /etc, one to /dev/zero named like a movie, and two that lead to swf2 outside the
    // movie root; none of them shows in the expected lists.
    for (const auto &[link, target] : {std::pair{"etc-link", "/etc"},
                                       {"zero.swf", "/dev/zero"},
                                       {"gemello", "../swf2"},
                                       {"Animali/su", "../../swf2"}}) {
        // A link that cannot be made ends the run, since the listing checks would then prove
        // nothing.
        if (symlink(target, qPrintable(folder + "swf/" + QLatin1String(link))) != 0)
            qFatal("cannot link %s", link);
    }
    return folder;
}

// Creates the application on the folder. Its player factory is called while the window is built,
// and it records the new RecordingPlayer in m_player.
void TestForm1::openForm(const QString &programFolder)
{
    m_app = std::make_unique<Cercavox9xApp>(Cercavox9xApp::services(programFolder),
                                            [this](QWidget *parent) {
                                                m_player = new RecordingPlayer(parent);
                                                return m_player;
                                            });
    m_form = &m_app->window<Form1>();
    m_form->show();
    // Waits until the window is on screen, because clicks and grabs need it drawn.
    QVERIFY(QTest::qWaitForWindowExposed(m_form->widget(), windowtesting::kPatienceMs));
    QVERIFY(m_player); // made with the window
    // The window's "FlashControl1" must be this recording player, so the calls recorded are the
    // window's own.
    QCOMPARE(ctl<MoviePlayer>("FlashControl1"), m_player);
}

void TestForm1::doubleClick(const QString &name)
{
    FileListBox *list = movieList();
    // A name that matches no entry or several fails the test here, before any click.
    const auto items = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    const QPoint at = list->visualItemRect(items.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at); // as a real double-click ends
}

void TestForm1::moveMouseOverList()
{
    QWidget *viewport = movieList()->viewport();
    QTest::mouseMove(viewport, QPoint(20, 5));
    QTest::mouseMove(viewport, QPoint(30, 10));
}

void TestForm1::select(const QString &name)
{
    FileListBox *list = movieList();
    const auto items = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
}

// Steps are "move", "back" or "open <name>"; the folder is relative to the program folder. The
// root shows folders first and then files with case ignored: a.b.swf, B.SWF, notes.txt, uno.swf.
void TestForm1::listRules_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("entries");

    const QStringList root = {"Animali", "zoo", "a.b.swf", "B.SWF", "notes.txt", "uno.swf"};
    QTest::newRow("root, folders first, case ignored") << QStringList() << "swf"
                                                       << "*.*" << root;
    QTest::newRow("root after a mouse move") << QStringList{"move"} << "swf"
                                             << "*.*" << root;
    // Just opened, a subfolder shows everything under "*.*", its folder and its text file too.
    QTest::newRow("subfolder just opened")
        << QStringList{"open Animali"} << "swf/Animali"
        << "*.*" << QStringList{"mare", "x.swf", "Cane.SWF", "gatto.swf", "note.txt"};
    // After a move only "*.swf" entries stay: the folder mare and note.txt go, and the folder
    // x.swf stays.
    QTest::newRow("subfolder after a mouse move")
        << QStringList{"open Animali", "move"} << "swf/Animali"
        << "*.swf" << QStringList{"x.swf", "Cane.SWF", "gatto.swf"};
    // Opening the folder named like a movie shows its contents, which are empty.
    QTest::newRow("a folder named like a movie opens")
        << QStringList{"open Animali", "move", "open x.swf"} << "swf/Animali/x.swf"
        << "*.swf" << QStringList();
    // "<" goes from the subfolder back to the root and to "*.*" again.
    QTest::newRow("back to the root") << QStringList{"open Animali", "move", "back"} << "swf"
                                      << "*.*" << root;
    // "<" in the root leaves the list where it is.
    QTest::newRow("back in the root") << QStringList{"back"} << "swf"
                                      << "*.*" << root;
}

void TestForm1::listRules()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, folder);
    QFETCH(QString, mask);
    QFETCH(QStringList, entries);
    const QString program = makeProgramFolder(true, m_cursor);
    openForm(program);
    for (const QString &step : steps) {
        // Anything that is neither "move" nor "back" is an open; section(u' ', 1) takes the name
        // after "open ".
        if (step == QLatin1String("move"))
            moveMouseOverList();
        else if (step == QLatin1String("back"))
            QTest::mouseClick(panel("VaiIndietro"), Qt::LeftButton);
        else
            doubleClick(step.section(u' ', 1));
    }
    // The expected directory has no trailing slash: the program folder plus "swf" or
    // "swf/Animali".
    QCOMPARE(movieList()->directory(), program + folder);
    QCOMPARE(movieList()->mask(), mask);
    QCOMPARE(shown(movieList()), entries);
    // None of the rows may ask for a message box.
    QVERIFY(m_boxes.isEmpty());
}

void TestForm1::keyRules_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("entries");

    const QStringList root = {"Animali", "zoo", "a.b.swf", "B.SWF", "notes.txt", "uno.swf"};
    const QStringList movies = {"x.swf", "Cane.SWF", "gatto.swf"};
    // The first Space chooses the first entry, Animali, and Return opens it.
    QTest::newRow("Enter opens the folder, as a double-click does")
        << QList<Qt::Key>{Qt::Key_Space, Qt::Key_Return} << "swf/Animali"
        << "*.*" << QStringList{"mare", "x.swf", "Cane.SWF", "gatto.swf", "note.txt"};
    QTest::newRow("the next key leaves the movies only, as a mouse move does")
        << QList<Qt::Key>{Qt::Key_Space, Qt::Key_Return, Qt::Key_Down} << "swf/Animali"
        << "*.swf" << movies;
    QTest::newRow("a second level only through a folder named like a movie")
        << QList<Qt::Key>{Qt::Key_Space, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return}
        << "swf/Animali/x.swf"
        << "*.swf" << QStringList();
    // In the root the keys never narrow the mask, whatever they reach.
    QTest::newRow("keys in the root keep everything")
        << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Space} << "swf"
        << "*.*" << root;
    // End reaches uno.swf, a file; Return on it keeps the root.
    QTest::newRow("Enter on a movie opens nothing")
        << QList<Qt::Key>{Qt::Key_End, Qt::Key_Return} << "swf"
        << "*.*" << root;
}

void TestForm1::keyRules()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QString, folder);
    QFETCH(QString, mask);
    QFETCH(QStringList, entries);
    const QString program = makeProgramFolder(true, m_cursor);
    openForm(program);
    // Keys go to the active window, so every key pressed before it became active would be lost.
    QVERIFY(QTest::qWaitForWindowActive(m_form->widget(), windowtesting::kPatienceMs));
    for (const Qt::Key key : keys)
        press(key);
    QCOMPARE(movieList()->directory(), program + folder);
    QCOMPARE(movieList()->mask(), mask);
    QCOMPARE(shown(movieList()), entries);
    QVERIFY(m_boxes.isEmpty());
}

// Calls are written with paths relative to the movie root and made absolute in selection(). The
// title is the movie's name without ".swf", and it stays empty when nothing plays or a call fails.
void TestForm1::selection_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("tooltipSet");

    // The three calls a playable movie asks for, in this order.
    const auto movie = [](const QString &path) {
        return QStringList{"Movie " + path, "Play", "GotoFrame 19"};
    };
    QTest::newRow("movie") << ""
                           << "uno.swf"
                           << "" << movie("uno.swf") << "uno" << true;
    QTest::newRow("dots in the name stay in the title") << ""
                                                        << "a.b.swf"
                                                        << "" << movie("a.b.swf") << "a.b" << true;
    // B.SWF is listed, yet only a lower-case ".swf" is handed to the player.
    QTest::newRow("capital extension plays nothing") << ""
                                                     << "B.SWF"
                                                     << "" << QStringList() << "" << true;
    QTest::newRow("folder changes only the tooltip") << ""
                                                     << "Animali"
                                                     << "" << QStringList() << "" << true;
    QTest::newRow("other file changes only the tooltip") << ""
                                                         << "notes.txt"
                                                         << "" << QStringList() << "" << true;
    QTest::newRow("folder named like a movie is handed over")
        << "Animali"
        << "x.swf"
        << "" << movie("Animali/x.swf") << "x" << true;
    QTest::newRow("movie in a subfolder") << "Animali"
                                          << "gatto.swf"
                                          << "" << movie("Animali/gatto.swf") << "gatto" << true;
    // A failure stops at the failing call, leaves the title empty, leaves the tooltip unset and
    // shows the player's message.
    QTest::newRow("Movie fails: nothing after it")
        << ""
        << "uno.swf"
        << "Movie" << QStringList{"Movie uno.swf"} << "" << false;
    QTest::newRow("Play fails") << ""
                                << "uno.swf"
                                << "Play" << QStringList{"Movie uno.swf", "Play"} << "" << false;
    // GotoFrame comes last, so all three calls are made and yet the title stays empty.
    QTest::newRow("GotoFrame fails") << ""
                                     << "uno.swf"
                                     << "GotoFrame" << movie("uno.swf") << "" << false;
}

void TestForm1::selection()
{
    QFETCH(QString, subfolder);
    QFETCH(QString, entry);
    QFETCH(QString, failAt);
    QFETCH(QStringList, calls);
    QFETCH(QString, title);
    QFETCH(bool, tooltipSet);
    const QString program = makeProgramFolder(true, m_cursor);
    openForm(program);
    QVERIFY(m_player);
    QVERIFY(panel("Titolo")->text().isEmpty());
    // In a subfolder the entry is reached after opening it and narrowing to movies, as a user
    // would do.
    if (!subfolder.isEmpty()) {
        doubleClick(subfolder);
        moveMouseOverList(); // the mouse goes to the movie: movies only
        QCOMPARE(movieList()->mask(), QStringLiteral("*.swf"));
    }
    // Drops what the window asked while it opened, so only this selection's calls are compared.
    m_player->calls.clear();
    m_player->failAt = failAt;

    select(entry);

    const QString root = program + "swf/";
    QStringList expected;
    // "Movie uno.swf" becomes "Movie <program>swf/uno.swf"; mid(6) drops the six characters of
    // "Movie ".
    for (const QString &call : calls)
        expected.append(call.startsWith(QLatin1String("Movie ")) ? "Movie " + root + call.mid(6)
                                                                 : call);
    QCOMPARE(m_player->calls, expected);
    QCOMPARE(panel("Titolo")->text(), title);
    // The tooltip carries the entry's full path, folders included.
    const QString path = root + (subfolder.isEmpty() ? entry : subfolder + u'/' + entry);
    QCOMPARE(movieList()->toolTip(), tooltipSet ? path : QString());
    if (failAt.isEmpty()) {
        QVERIFY(m_boxes.isEmpty());
    } else {
        QCOMPARE(m_boxes.size(), 1);
        // The box repeats the player's own failure text, with the fixed style and the program's
        // title.
        QCOMPARE(m_boxes[0].prompt, m_player->failure);
        QCOMPARE(m_boxes[0].style, 16);
        QCOMPARE(m_boxes[0].title, QStringLiteral("Flash Cercavox9x 1.0"));
    }
}

void TestForm1::keysMoveAndLoad()
{
    const QString program = makeProgramFolder(true, m_cursor);
    openForm(program);
    FileListBox *list = movieList();
    // The list has the keys from the start: a switch user has no mouse to give it the focus.
    QVERIFY(QTest::qWaitForWindowActive(m_form->widget(), windowtesting::kPatienceMs));
    QCOMPARE(QApplication::focusWidget(), list);
    const QString root = program + "swf/";
    // The first Space chooses the first entry; arrows and Space move on, and each movie loads as
    // it is reached, the same one again when it comes round again.
    press(Qt::Key_Space); // Animali
    QCOMPARE(list->fileName(), root + "Animali");
    press(Qt::Key_Down);  // zoo
    press(Qt::Key_Space); // a.b.swf
    press(Qt::Key_End);   // uno.swf
    press(Qt::Key_Space); // Animali again
    press(Qt::Key_Up);    // at the top already: nothing changes
    // Only a.b.swf and uno.swf load. zoo and Animali are folders and ask nothing, and Up at the
    // top loads nothing again.
    QCOMPARE(m_player->calls, (QStringList{"Movie " + root + "a.b.swf", "Play", "GotoFrame 19",
                                           "Movie " + root + "uno.swf", "Play", "GotoFrame 19"}));
    QCOMPARE(panel("Titolo")->text(), QStringLiteral("uno"));
    // Enter opens the folder under the selection; the first Space there chooses its first entry.
    press(Qt::Key_Return);
    QCOMPARE(list->directory(), root + "Animali");
    press(Qt::Key_Space);
    // Inside the folder the first entry is the folder x.swf.
    QCOMPARE(list->fileName(), root + "Animali/x.swf");
    QVERIFY(m_boxes.isEmpty());
}

void TestForm1::namesArePlainText()
{
    const QString program = makeProgramFolder(true, m_cursor);
    // A real, empty file with this name, so the list shows it and a click can choose it.
    touch(program + "swf/" + richName);
    openForm(program);
    select(richName);
    QCOMPARE(m_player->calls.first(), "Movie " + program + "swf/" + richName);

    // The title: the whole name in the title's own green, one line of letters, nothing red.
    const QString title = richName.chopped(4);
    QCOMPARE(panel("Titolo")->text(), title);
    const QImage titleShot = panel("Titolo")->grab().toImage();
    QVERIFY(!hasRed(titleShot));
    const QFontMetrics titleFont(panel("Titolo")->font());
    QVERIFY(titleFont.horizontalAdvance(title) < panel("Titolo")->width()); // all of it shows
    // More than 5 rows of the title's green show the text was drawn; no more than a font height
    // shows it stayed on one line, which large letters taken from markup would exceed.
    const int titleRows = inkRows(titleShot, QColor(0, 128, 0));
    QVERIFY2(titleRows > 5 && titleRows <= titleFont.height(),
             qPrintable(QString::number(titleRows)));

    // The list.
    const QImage listShot = movieList()->viewport()->grab().toImage();
    QVERIFY(!hasRed(listShot));

    // The tooltip, where the mouse rests on the list.
    QWidget *viewport = movieList()->viewport();
    const QPoint at(20, 5);
    // Sending the help event directly shows the tooltip without waiting for a real hover.
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), windowtesting::kPatienceMs);
    QWidget *tip = nullptr;
    // The tooltip is a top-level QTipLabel; the last visible one found is used.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    QVERIFY(tip);
    const QImage tipShot = tip->grab().toImage();
    QVERIFY(!hasRed(tipShot));
    // The whole path on one line, in letters of one size.
    const QFontMetrics tipFont(tip->font());
    // Wider than the whole path in the tooltip's font means the path was not wrapped.
    QVERIFY(tip->width() > tipFont.horizontalAdvance(program + "swf/" + richName));
    const int tipRows = inkRows(tipShot, tip->palette().color(QPalette::ToolTipText));
    QVERIFY2(tipRows > 3 && tipRows <= tipFont.height(), qPrintable(QString::number(tipRows)));
    // Hidden so that it does not stay over later tests.
    QToolTip::hideText();
}

void TestForm1::missingMovieFolder()
{
    // No "swf" folder, yet the cursor file is there.
    const QString program = makeProgramFolder(false, m_cursor);
    openForm(program);
    // The failure to open the movie folder is shown, and the program's own cursor is not set.
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes[0].prompt.contains(program + "swf"));
    QCOMPARE(m_boxes[0].style, 16);
    QCOMPARE(movieList()->count(), 0);
    // Even with a valid cursor file the window keeps the standard arrow when the movie folder
    // fails.
    QCOMPARE(m_form->widget()->cursor().shape(), Qt::ArrowCursor);
    // Each "<" fails again; the list stays empty.
    QTest::mouseClick(panel("VaiIndietro"), Qt::LeftButton);
    QCOMPARE(m_boxes.size(), 2);
    // A move over the list changes nothing while the folder is missing.
    moveMouseOverList();
    QCOMPARE(movieList()->count(), 0);
}

void TestForm1::cursor_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("own");

    QTest::newRow("our arrow") << m_cursor << true;
    QTest::newRow("no cursor file") << QByteArray() << false;
    // Text long enough to be read as a header that still is no cursor.
    QTest::newRow("not a cursor") << QByteArray("just some text, long enough for a header")
                                  << false;
}

// Every control of the window, the player included, must carry the same cursor: the arrow's 32 x
// 32 bitmap with its hot spot at (2, 2), or the standard arrow.
void TestForm1::cursor()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, own);
    openForm(makeProgramFolder(true, file));
    for (QWidget *w :
         {static_cast<QWidget *>(m_form->widget()), static_cast<QWidget *>(panel("Esci")),
          static_cast<QWidget *>(movieList()), static_cast<QWidget *>(panel("VaiIndietro")),
          static_cast<QWidget *>(panel("Titolo")), static_cast<QWidget *>(ctl("FlashControl1"))}) {
        const QCursor c = w->cursor();
        QCOMPARE(c.shape(), own ? Qt::BitmapCursor : Qt::ArrowCursor);
        if (own) {
            QCOMPARE(c.hotSpot(), QPoint(2, 2));
            QCOMPARE(c.pixmap().size(), QSize(32, 32));
        }
    }
}

void TestForm1::oddCursorFile_data()
{
    oddfiles::addRows();
}

void TestForm1::oddCursorFile()
{
    QFETCH(QString, kind);
    // No cursor from makeProgramFolder; oddfiles::make writes the odd file in its place.
    const QString program = makeProgramFolder(true, {});
    // The huge file ends in the program's own cursor.
    QVERIFY(oddfiles::make(kind, program + "Hwarrow.cur", m_cursor));
    // The peak is reset and read before the window opens, so only the growth caused by opening it
    // is measured.
    resetPeakMemory();
    const long before = peakMebibytes();
    openForm(program);
    // The standard arrow, and nothing of the file read: a bound that catches reading it whole.
    QCOMPARE(m_form->widget()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(ctl("FlashControl1")->cursor().shape(), Qt::ArrowCursor);
    const long grown = peakMebibytes() - before;
    // Under 100 MiB of growth: a bound that reading the huge file whole would pass.
    QVERIFY2(grown < 100, qPrintable(QString::number(grown)));
    QVERIFY(m_boxes.isEmpty());
}

void TestForm1::layoutOnTheScreen()
{
    // Opens maximised.
    openForm(makeProgramFolder(true, m_cursor));
    QWidget *window = m_form->widget();
    select(QStringLiteral("uno.swf"));
    // Waits until the frame covers the screen's available area, the maximised state.
    QTRY_COMPARE_WITH_TIMEOUT(window->frameGeometry(), window->screen()->availableGeometry(),
                              windowtesting::kPatienceMs);

    // The column keeps its width and fills the height below the title; the player the rest.
    const int w = window->width(), h = window->height();
    // Title 41 pixels high across the width; column 162 wide on the right; the player fills the
    // rest.
    QCOMPARE(panel("Titolo")->geometry(), QRect(0, 0, w, 41));
    QCOMPARE(ctl("Files")->geometry(), QRect(w - 162, 41, 162, h - 41));
    QCOMPARE(ctl("FlashControl1")->geometry(), QRect(0, 41, w - 162, h - 41));
    // The buttons grow in height only, their fonts keep their size; the list's lines grow with it.
    const double rh = (h - 41) / 492.0;
    QCOMPARE(panel("Esci")->width(), 160);
    // Within one pixel, to allow for rounding of the scaled height.
    QVERIFY(std::abs(panel("Esci")->height() - 32 * rh) <= 1);
    QCOMPARE(panel("Esci")->font().pixelSize(), 21);
    QCOMPARE(movieList()->font().pixelSize(), 12);
    const int line = movieList()->visualItemRect(movieList()->item(0)).height();
    QVERIFY(std::abs(line - 18 * rh) <= 1);
    const double rows = double(movieList()->viewport()->height()) / line;
    // Between 22 and 25 rows fit: the viewport height divided by the scaled line height.
    QVERIFY2(rows > 22 && rows < 25, qPrintable(QString::number(rows)));
    // Captions fit their panels.
    QVERIFY(panel("Esci")->fontMetrics().horizontalAdvance(panel("Esci")->text()) <
            panel("Esci")->contentsRect().width());
    QCOMPARE(panel("Titolo")->text(), QStringLiteral("uno"));

    const QImage shot = window->grab().toImage();
    // 81 pixels from the right edge is the middle of the 162-pixel column, near its bottom.
    QCOMPARE(shot.pixelColor(w - 81, h - 5), QColor(240, 202, 166)); // the list's background
    QCOMPARE(shot.pixelColor(10, 20), QColor(192, 220, 192)); // the title bar, left of its text
    QVERIFY(windowtesting::saveScreenshot(window, QStringLiteral("cercavox9x-form1")));
}

void TestForm1::leaving_data()
{
    QTest::addColumn<bool>("closeButton");

    QTest::newRow("ESCI") << false;
    QTest::newRow("the title bar's close button") << true;
}

void TestForm1::leaving()
{
    QFETCH(bool, closeButton);
    openForm(makeProgramFolder(true, m_cursor));
    QWidget *window = m_form->widget();
    // Closing the widget takes the same path as the title bar's close button.
    if (closeButton)
        window->close();
    else
        QTest::mouseClick(panel("Esci"), Qt::LeftButton);
    // The one window goes, and with it the program.
    QVERIFY(!m_form->isLoaded());
    QVERIFY(!window->isVisible());
    // The quit request may arrive later through the event loop, so the count is polled; it must
    // come exactly once.
    QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, windowtesting::kPatienceMs);
    QVERIFY(m_boxes.isEmpty());
}

int main(int argc, char *argv[])
{
    // A full QApplication, because the tests make and grab widgets; font substitutions are
    // installed before any window is made.
    QApplication app(argc, argv);
    installFontSubstitutions();
    TestForm1 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form1.moc"
