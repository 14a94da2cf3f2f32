// The real window and player on a real X display (a private Xvfb at 1920 x 1080, no window
// manager): one native window for the whole run that keeps the keyboard focus, the first Space,
// Tab and Shift+Tab out of the movie, no console error of the player's page, and a home folder
// that a run leaves as it was.

#include "flashplayer/tests/playertesting.h"
#include "flashplayer/tests/privatedisplay.h"
#include "flashplayer/ui/cercavox9xapp.h"
#include "flashplayer/ui/filelistbox.h"
#include "flashplayer/ui/flashcontrol.h"
#include "flashplayer/ui/form1.h"
#include "flashplayer/ui/panel.h"
#include "flashplayer/ui/webenginesetup.h"
#include "fonts.h"
#include "forms/formwidget.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <QWindow>

#include <cstdio>

using namespace cercavox9x;

namespace {

QStringList filesUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

// Counts the times the window's native window changes.
class WindowIdWatch : public QObject
{
public:
    int changes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange)
            ++changes;
        return false;
    }
};

} // namespace

class TestRealDisplay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void oneWindowThatKeepsTheFocus();
    void firstSpaceChoosesTheFirstEntry();
    void tabLeavesTheMovie_data();
    void tabLeavesTheMovie();
    void cleanupTestCase();

private:
    void choose(const QString &name);
    void clickIntoTheMovie();

    FileListBox *movieList() const { return m_form->ctl<FileListBox>(QStringLiteral("CaricaSwf")); }

    QTemporaryDir m_dir;
    std::unique_ptr<Cercavox9xApp> m_app;
    Form1 *m_form = nullptr;
    QWidget *m_window = nullptr;
    FlashControl *m_player = nullptr;
    WindowIdWatch m_watch;
};

void TestRealDisplay::initTestCase()
{
    QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb"));
    QVERIFY(makePlayerFolder(m_dir.path(), QStringLiteral(CERCAVOX_PROGRAM),
                             {"griglia30.swf", "Animali/griglia30-cws.swf"}));
    // The program as it runs: its own player over its folder.
    m_app = std::make_unique<Cercavox9xApp>(Cercavox9xApp::services(m_dir.path()));
    m_form = &m_app->window<Form1>();
    m_form->load();
    m_window = m_form->widget();
    m_player = m_form->ctl<FlashControl>(QStringLiteral("FlashControl1"));
    QVERIFY(m_player);
    m_window->installEventFilter(&m_watch);
}

void TestRealDisplay::init()
{
    failOnConsoleErrors();
}

void TestRealDisplay::oneWindowThatKeepsTheFocus()
{
    QSignalSpy prepared(m_player, &FlashControl::prepared);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window, windowtesting::kPatienceMs));
    // Maximised by itself: the display has no window manager.
    QCOMPARE(m_window->frameGeometry(), m_window->screen()->availableGeometry());
    const WId first = m_window->winId();
    QVERIFY(first != 0);
    m_watch.changes = 0;

    // The web engine starts and the page prepares the player meanwhile; then the page answers
    // what is asked after.
    QVERIFY(prepared.wait(windowtesting::kPatienceMs));
    QCOMPARE(pageAnswer(m_player->view(), QStringLiteral("1 + 1")), QVariant(2));
    QCOMPARE(m_window->winId(), first);
    QCOMPARE(m_watch.changes, 0);
    QVERIFY(m_player->view());
    QCOMPARE(m_player->view()->window(), m_window);
    QCOMPARE(QGuiApplication::focusWindow(), m_window->windowHandle());
    QCOMPARE(QApplication::focusWidget(), movieList());
}

void TestRealDisplay::firstSpaceChoosesTheFirstEntry()
{
    QVERIFY(movieList()->selectedItems().isEmpty());
    press(Qt::Key_Space);
    QCOMPARE(movieList()->fileName(), m_dir.path() + "/swf/Animali");
    QCOMPARE(QApplication::focusWidget(), movieList());
}

void TestRealDisplay::choose(const QString &name)
{
    QSignalSpy loaded(m_player, &FlashControl::loaded);
    const auto items = movieList()->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QTest::mouseClick(movieList()->viewport(), Qt::LeftButton, {},
                      movieList()->visualItemRect(items.first()).center());
    QVERIFY(loaded.wait(windowtesting::kPatienceMs));
}

void TestRealDisplay::clickIntoTheMovie()
{
    QWidget *drawn = m_player->view()->focusProxy();
    QVERIFY(drawn);
    QTest::mouseClick(drawn, Qt::LeftButton, {}, drawn->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(m_player->view()->isAncestorOf(QApplication::focusWidget()),
                             windowtesting::kPatienceMs);
    // The page takes the focus into the movie.
    QTRY_COMPARE_WITH_TIMEOUT(
        pageAnswer(m_player->view(), QStringLiteral("document.activeElement.localName")),
        QVariant(QStringLiteral("ruffle-player")), windowtesting::kPatienceMs);
}

void TestRealDisplay::tabLeavesTheMovie_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

void TestRealDisplay::tabLeavesTheMovie()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    if (m_form->ctl<Panel>(QStringLiteral("Titolo"))->text().isEmpty())
        choose(QStringLiteral("griglia30.swf"));
    clickIntoTheMovie();
    press(key, modifiers);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), movieList(), windowtesting::kPatienceMs);
    // And the list goes on from where it was.
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), movieList());
}

void TestRealDisplay::cleanupTestCase()
{
    m_app.reset();
}

int main(int argc, char *argv[])
{
    const PrivateDisplay display(QSize(1920, 1080));
    if (display.name().isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    qputenv("DISPLAY", display.name().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Every per-user folder is the empty home, so that whatever the run writes there shows; the
    // runtime folder is one of its own, as a desktop session has (without one the sound library
    // keeps a link to its own in the home folder).
    QTemporaryDir homeDir;
    QTemporaryDir runtimeDir;
    qputenv("HOME", QFile::encodeName(homeDir.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    for (const char *variable :
         {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);

    int failed = 0;
    {
        prepareWebEngine();
        QApplication app(argc, argv);
        installFontSubstitutions();
        TestRealDisplay test;
        failed = QTest::qExec(&test, argc, argv);
    }
    const QStringList written = filesUnder(homeDir.path());
    if (!written.isEmpty()) {
        std::fprintf(stderr, "FAIL: the run wrote into the home folder: %s\n",
                     qPrintable(written.join(u' ')));
        return 1;
    }
    return failed;
}

#include "tst_realdisplay.moc"
