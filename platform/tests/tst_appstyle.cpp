#include "forms/appstyle.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

// The menu bar under the programs' own style: the item that Alt and the arrow keys reach shows
// highlighted, as its menu does once open.
class TestAppStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installApplicationStyle(); }
    void keyboardsItemIsHighlighted();
};

namespace {

// The share of the item's pixels in the highlight colour.
double highlighted(QMenuBar *bar, int item)
{
    const QImage shot = bar->grab().toImage();
    const QRect r = bar->actionGeometry(bar->actions().at(item)) & shot.rect();
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            count += (shot.pixel(x, y) & 0xFFFFFF) == (highlight & 0xFFFFFF);
    }
    return r.isEmpty() ? 0 : double(count) / (r.width() * r.height());
}

} // namespace

void TestAppStyle::keyboardsItemIsHighlighted()
{
    FormWidget w(QStringLiteral("FormMenu"));
    w.resize(600, 400);
    design::buildMenus(&w, {{.name = "mnuConfigura", .caption = "&Configurazioni"},
                            {.name = "mnuInformazioni",
                             .caption = "&Informazioni",
                             .items = {{.name = "mnuAbout", .caption = "about"}}},
                            {.name = "mnuEsci", .caption = "Esci"}});
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w, windowtesting::kPatienceMs));
    QMenuBar *bar = w.menuBar();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(highlighted(bar, i), 0.0);

    // Alt alone: the first item, with no menu open.
    QTest::keyClick(&w, Qt::Key_Alt);
    QTRY_VERIFY_WITH_TIMEOUT(bar->activeAction() == bar->actions().at(0),
                             windowtesting::kPatienceMs);
    QVERIFY(highlighted(bar, 0) > 0.5);
    QCOMPARE(highlighted(bar, 1), 0.0);
    QTest::keyClick(bar, Qt::Key_Right);
    QTRY_VERIFY_WITH_TIMEOUT(highlighted(bar, 1) > 0.5, windowtesting::kPatienceMs);
    QCOMPARE(highlighted(bar, 0), 0.0);
    QTest::keyClick(bar, Qt::Key_Right);
    QTRY_VERIFY_WITH_TIMEOUT(highlighted(bar, 2) > 0.5, windowtesting::kPatienceMs);
    // Escape leaves the bar: nothing highlighted.
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(highlighted(bar, 2), 0.0, windowtesting::kPatienceMs);
    QCOMPARE(highlighted(bar, 0), 0.0);
}

QTEST_MAIN(TestAppStyle)
#include "tst_appstyle.moc"
