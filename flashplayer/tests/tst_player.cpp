// The real player in the real window: the player prepared at start, a chosen movie shown at its
// twentieth frame, and a child's whole road through the window; never a console error of the
// player's page.

#include "filelistbox.h"
#include "flashcontrol.h"
#include "fonts.h"
#include "form1.h"
#include "panel.h"
#include "playertesting.h"
#include "webenginesetup.h"

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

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

    QTemporaryDir m_dir;
    std::unique_ptr<Form1> m_form;
    FlashControl *m_player = nullptr;
    std::unique_ptr<QSignalSpy> m_prepared;
};

void TestPlayer::initTestCase()
{
    failOnConsoleErrors();
    QVERIFY(makePlayerFolder(m_dir.path(), QStringLiteral(CERCAVOX_PROGRAM),
                             {"griglia30.swf", "griglia30-cws.swf", "Animali/griglia30-stop.swf"}));
    const QString folder = m_dir.path() + u'/';
    m_form = std::make_unique<Form1>(folder, [this, folder](QWidget *parent) {
        m_player = new FlashControl(folder, parent);
        return m_player;
    });
    QVERIFY(m_player);
    m_prepared = std::make_unique<QSignalSpy>(m_player, &FlashControl::prepared);
    m_form->resize(800, 500);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestPlayer::preparedAtStart()
{
    // Once the window shows, before any choice.
    QVERIFY(m_prepared->count() == 1 || m_prepared->wait(60000));
    QCOMPARE(m_prepared->count(), 1);
    QVERIFY(m_form->Titolo->text().isEmpty());
}

void TestPlayer::choose(const QString &name)
{
    const auto items = m_form->CaricaSwf->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QSignalSpy loaded(m_player, &FlashControl::loaded);
    QTest::mouseClick(m_form->CaricaSwf->viewport(), Qt::LeftButton, {},
                      m_form->CaricaSwf->visualItemRect(items.first()).center());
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
        QCOMPARE(m_form->Titolo->text(), QFileInfo(name).completeBaseName());
    }
}

void TestPlayer::endToEnd()
{
    FileListBox *list = m_form->CaricaSwf;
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
    QCOMPARE(m_form->Titolo->text(), QStringLiteral("griglia30-stop"));
    QTest::mouseClick(m_form->VaiIndietro, Qt::LeftButton);
    QCOMPARE(list->directory(), m_dir.path() + "/swf");
    QCOMPARE(list->count(), 3);
    QTest::mouseClick(m_form->Esci, Qt::LeftButton);
    QVERIFY(!m_form->isVisible());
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
