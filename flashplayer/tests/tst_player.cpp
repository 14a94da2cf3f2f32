// The real player in the real window: the player prepared at start, a chosen movie shown at its
// twentieth frame, and a child's whole road through the window; never a console error of the
// player's page.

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

namespace {

// The colour tools/make_swf.py gives the square of frame i.
QColor squareColour(int i)
{
    return QColor::fromHsvF(float(i * 7 % 30) / 30.0f, 0.85f, 0.95f);
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           40;
}

} // namespace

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
    void showsFrame19();
    // The colour at the centre of grid cell i of the 300 x 250 stage, scaled to show all.
    QColor cellColour(const QImage &shot, int i) const;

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
    QVERIFY(makePlayerFolder(m_dir.path(), QStringLiteral(CERCAVOX_PROGRAM),
                             {"griglia30.swf", "griglia30-cws.swf", "Animali/griglia30-stop.swf"}));
    FormManager::setQuitHandler([this] { ++m_quits; });
    // The program as it runs: its own player over its folder.
    m_app = std::make_unique<Cercavox9xApp>(Cercavox9xApp::services(m_dir.path()));
    m_form = &m_app->window<Form1>();
    m_form->load();
    m_player = m_form->ctl<FlashControl>(QStringLiteral("FlashControl1"));
    QVERIFY(m_player);
    m_prepared = std::make_unique<QSignalSpy>(m_player, &FlashControl::prepared);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form->widget()));
}

void TestPlayer::preparedAtStart()
{
    // Once the window shows, before any choice.
    QVERIFY(m_prepared->count() == 1 || m_prepared->wait(60000));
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
    QVERIFY(loaded.wait(60000));
}

QColor TestPlayer::cellColour(const QImage &shot, int i) const
{
    const double s = std::min(shot.width() / 300.0, shot.height() / 250.0);
    const double ox = (shot.width() - 300 * s) / 2, oy = (shot.height() - 250 * s) / 2;
    return shot.pixelColor(int(ox + ((i % 6) * 50 + 25) * s), int(oy + ((i / 6) * 50 + 25) * s));
}

void TestPlayer::showsFrame19()
{
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = m_player->view()->grab().toImage(), near(cellColour(shot, 19), squareColour(19))),
        10000);
    QVERIFY(!near(cellColour(shot, 0), squareColour(0)));
    QVERIFY(!near(cellColour(shot, 20), squareColour(20)));
}

void TestPlayer::choosingAMovieShowsItsTwentiethFrame()
{
    for (const QString &name :
         {QStringLiteral("griglia30.swf"), QStringLiteral("griglia30-cws.swf")}) {
        choose(name);
        showsFrame19();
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
    showsFrame19();
    QCOMPARE(panel(QStringLiteral("Titolo"))->text(), QStringLiteral("griglia30-stop"));
    QTest::mouseClick(panel(QStringLiteral("VaiIndietro")), Qt::LeftButton);
    QCOMPARE(list->directory(), m_dir.path() + "/swf");
    QCOMPARE(list->count(), 3);
    QWidget *window = m_form->widget();
    QTest::mouseClick(panel(QStringLiteral("Esci")), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QTRY_COMPARE(m_quits, 1);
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
