#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "programwindow.h"
#include "windowhelpers.h"
#include "windowtesting.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {

// A window of 6000 x 6000 twips (400 x 400 pixels) sized to the screen at its load and
// filling it at its activation, as the programs' first windows are.
class Prova final : public ProgramWindow
{
public:
    Prova() : ProgramWindow(QStringLiteral("FormProva")) {}

    // Its size when it was shown, then at each resize while shown.
    QList<QSize> sizesShown;

protected:
    FormWidget *buildWindow() override
    {
        using design::Kind;
        auto *w = new FormWidget(name());
        design::buildControls(
            w, {design::control(Kind::CommandButton, "Command1", -1, {}, 1500, 1500, 3000, 750,
                                "Avanti"),
                design::control(Kind::Label, "Label1", -1, {}, 600, 3000, 4500, 600, "Testo")});
        windowhelpers::setDesignArea(w, 6000, 6000);
        connect(w, &FormWidget::shown, this, [this, w] { sizesShown.append(w->size()); });
        connect(w, &FormWidget::resized, this, [this, w] {
            if (!sizesShown.isEmpty())
                sizesShown.append(w->size());
        });
        return w;
    }
    void onLoad() override { translateToScreen(); }
    void onActivate() override { activateFullScreen(QStringLiteral("Command1")); }
};

} // namespace

class TestProgramWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Shown at three quarters of the screen and then enlarged at its activation, the window
    // would be drawn twice and seen to jump.
    void shownOnceOverTheWholeScreen()
    {
        // The offscreen platform's screen.
        QCOMPARE(QApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
        Prova prova;
        prova.load();
        // Its load still sizes it to three quarters of the screen, centred.
        QCOMPARE(prova.widget()->geometry(), QRect(100, 100, 600, 600));
        QVERIFY(!prova.widget()->isVisible());

        prova.show();
        QCOMPARE(prova.sizesShown, QList<QSize>{QSize(800, 800)});
        QCOMPARE(prova.widget()->geometry(), QRect(0, 0, 800, 800));
        // The controls at twice their design size, as the window is.
        QCOMPARE(prova.ctl<QWidget>(QStringLiteral("Command1"))->geometry(),
                 QRect(200, 200, 400, 100));
        QCOMPARE(prova.ctl<QWidget>(QStringLiteral("Label1"))->geometry(), QRect(80, 400, 600, 80));
        QVERIFY(QTest::qWaitForWindowExposed(prova.widget(), windowtesting::kPatienceMs));
        QCOMPARE(QApplication::focusWidget(), prova.ctl<QWidget>(QStringLiteral("Command1")));
    }
};

QTEST_MAIN(TestProgramWindow)
#include "tst_programwindow.moc"
