// The real player in the real window: the player prepared at start, a chosen movie (plain, or
// compressed with zlib or LZMA) shown at its twentieth frame, and a child's whole road through
// the window; never a console error of the player's page.

#include "flashplayer/tests/moviepictures.h"
#include "flashplayer/tests/playertesting.h"
#include "flashplayer/ui/cercavox9xapp.h"
#include "flashplayer/ui/filelistbox.h"
#include "flashplayer/ui/flashcontrol.h"
#include "flashplayer/ui/form1.h"
#include "flashplayer/ui/panel.h"
#include "flashplayer/ui/webenginesetup.h"
#include "fonts.h"
#include "forms/formwidget.h"

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

using namespace cercavox9x;

class TestPlayer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init() { failOnConsoleErrors(); }
    void preparedAtStart();
    void choosingAMovieShowsItsTwentiethFrame();
    void endToEnd();

private:
    void choose(const QString &name);
    void waitForFrame19();

    FileListBox *movieList() const { return m_form->ctl<FileListBox>(QStringLiteral("CaricaSwf")); }
    Panel *panel(const QString &name) const { return m_form->ctl<Panel>(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<Cercavox9xApp> m_app;
    Form1 *m_form = nullptr;
    FlashControl *m_player = nullptr;
    std::unique_ptr<QSignalSpy> m_prepared;
    int m_quits = 0;
};

void TestPlayer::initTestCase()
{
    failOnConsoleErrors();
    QVERIFY(makePlayerFolder(
        m_dir.path(), QStringLiteral(CERCAVOX_PROGRAM),
        {"griglia30.swf", "griglia30-cws.swf", "griglia30-zws.swf", "Animali/griglia30-stop.swf"}));
    FormManager::setQuitHandler([this] { ++m_quits; });
    // The program as it runs: its own player over its folder.
    m_app = std::make_unique<Cercavox9xApp>(Cercavox9xApp::services(m_dir.path()));
    m_form = &m_app->window<Form1>();
    m_form->load();
    m_player = m_form->ctl<FlashControl>(QStringLiteral("FlashControl1"));
    QVERIFY(m_player);
    m_prepared = std::make_unique<QSignalSpy>(m_player, &FlashControl::prepared);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form->widget(), windowtesting::kPatienceMs));
}

void TestPlayer::preparedAtStart()
{
    // Once the window shows, before any choice.
    QVERIFY(m_prepared->count() == 1 || m_prepared->wait(windowtesting::kPatienceMs));
    QCOMPARE(m_prepared->count(), 1);
    QVERIFY(panel(QStringLiteral("Titolo"))->text().isEmpty());
}

void TestPlayer::choose(const QString &name)
{
    const auto items = movieList()->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QSignalSpy loaded(m_player, &FlashControl::loaded);
    QTest::mouseClick(movieList()->viewport(), Qt::LeftButton, {},
                      movieList()->visualItemRect(items.first()).center());
    QVERIFY(loaded.wait(windowtesting::kPatienceMs));
}

void TestPlayer::waitForFrame19()
{
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame19(m_player->view()->grab().toImage()),
                             windowtesting::kPatienceMs);
    // And stays there, while the movie would go on by five frames or more (12 a second): it
    // neither goes on nor starts again.
    QVERIFY(pageDrewFrames(m_player->view(), 30));
    QVERIFY(showsFrame19(m_player->view()->grab().toImage()));
}

void TestPlayer::choosingAMovieShowsItsTwentiethFrame()
{
    for (const QString &name :
         {QStringLiteral("griglia30.swf"), QStringLiteral("griglia30-cws.swf"),
          QStringLiteral("griglia30-zws.swf")}) {
        choose(name);
        waitForFrame19();
        QCOMPARE(panel(QStringLiteral("Titolo"))->text(), QFileInfo(name).completeBaseName());
    }
}

void TestPlayer::endToEnd()
{
    FileListBox *list = movieList();
    QCOMPARE(list->item(0)->text(), QStringLiteral("Animali"));
    const QPoint folder = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, folder);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, folder);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, folder);
    QCOMPARE(list->directory(), m_dir.path() + "/swf/Animali");
    QTest::mouseMove(list->viewport(), QPoint(10, 10));
    QTest::mouseMove(list->viewport(), QPoint(12, 12));
    QCOMPARE(list->mask(), QStringLiteral("*.swf"));
    // A movie that stops itself in its first frame still goes to the twentieth.
    choose(QStringLiteral("griglia30-stop.swf"));
    waitForFrame19();
    QCOMPARE(panel(QStringLiteral("Titolo"))->text(), QStringLiteral("griglia30-stop"));
    QTest::mouseClick(panel(QStringLiteral("VaiIndietro")), Qt::LeftButton);
    QCOMPARE(list->directory(), m_dir.path() + "/swf");
    QCOMPARE(list->count(), 4);
    QWidget *window = m_form->widget();
    QTest::mouseClick(panel(QStringLiteral("Esci")), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, windowtesting::kPatienceMs);
}

int main(int argc, char *argv[])
{
    prepareWebEngine();
    QApplication app(argc, argv);
    installFontSubstitutions();
    TestPlayer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_player.moc"
