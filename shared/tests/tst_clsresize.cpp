/*
 * Checks clsResize against one FormWidget built at 600 x 400 pixels, with controls placed in
 * twips. setSourceForm binds the form, and the first ResizeControls records the geometry as it
 * stands. Each later call rescales the controls by the ratio of the form's current size to that
 * recorded size, and a control's Tag decides which of left, top, width and height follow. The
 * helpers read and write the four measures through vbctl in one fixed order, so a whole Geometry
 * compares in one QCOMPARE.
 */
#include "clsresize.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/label.h"
#include "forms/line.h"
#include "twips.h"

#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <array>
#include <cmath>
#include <memory>

using vbctl::Measure;
using Geometry = std::array<double, 4>;
// Lets Geometry be used as a QTest data column.
Q_DECLARE_METATYPE(Geometry)

namespace {

// The order of every Geometry array: index 0 is left, 1 top, 2 width, 3 height, for both
// geometryOf and place.
constexpr std::array<Measure, 4> kMeasures = {Measure::Left, Measure::Top, Measure::Width,
                                              Measure::Height};

Geometry geometryOf(const QObject *control)
{
    Geometry g{};
    for (std::size_t i = 0; i < 4; ++i)
        g[i] = vbctl::measure(control, kMeasures[i]);
    return g;
}

// A combo box refuses its height and keeps its own.
void place(QObject *control, const Geometry &g)
{
    for (std::size_t i = 0; i < 4; ++i)
        vbctl::setMeasure(control, kMeasures[i], g[i]);
}

// A window of 600 x 400 pixels at design time with one control of each kind that matters.
struct Window
{
    std::unique_ptr<FormWidget> form = std::make_unique<FormWidget>(QStringLiteral("frmProva"));
    Geometry designSize{};

    // The default empty tag is the untagged case that the ratio rows expect to scale in all four
    // measures.
    QObject *add(QObject *control, const QString &name, const Geometry &g,
                 const QString &tag = QString())
    {
        vbctl::setName(control, name);
        vbctl::setTag(control, tag);
        place(control, g);
        form->addControl(control);
        return control;
    }

    Window()
    {
        // 600 x 400 pixels is the size the first ResizeControls records, and every expected ratio
        // in these tests is taken against it.
        form->resize(600, 400);
        QWidget *client = form->clientArea();
        add(new Label(client), "Label1", {1200, 900, 2400, 600});
        add(new QPushButton(client), "Command1", {1500, 1500, 1200, 450}, "@lt");
        add(new QPushButton(client), "Command2", {3000, 1500, 1200, 450}, "@");
        add(new QPushButton(client), "Command3", {4500, 1500, 1200, 450}, "Multi-Language Support");
        add(new QPushButton(client), "Command4", {6000, 1500, 1200, 450}, "@HW");
        // 315 is asked for but the combo keeps its own height, so comboBoxKeepsItsHeight reads the
        // height back instead of assuming 315.
        add(new QComboBox(client), "Combo1", {600, 3000, 1800, 315});
        // A line's four values scale as two points, each x by the width ratio and each y by the
        // height ratio: at 2 x 1.5, 4800 becomes 7200.
        add(new Line(client), "Line1", {300, 4500, 6300, 4800});
    }
};

// Screen pixels in twips, the unit every measure in these tests is given in.
double twipsOf(int pixels)
{
    return twips::fromPixels(pixels);
}

} // namespace

class TestClsResize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scalesByTheWindowsRatios_data();
    void scalesByTheWindowsRatios();
    void comboBoxKeepsItsHeight();
    void fontsAreNotScaled();
    void firstCallOnlyRecords();
    void minimisedWindowIsLeftAlone();
    void noDriftAfterManyResizes();
    void sizesToThreeQuartersOfTheScreen();
    void reInitialiseRecordsAgain();
    void unloadedControlIsPassedOver();
};

// Each row starts from the design place in Window. For example, Label1 {1200, 900, 2400, 600} at 2
// x 1.5 becomes {2400, 1350, 4800, 900}. @lt scales only left and top, and @HW only width and
// height (1200*2, 450*1.5 gives 2400, 675). Command3's plain-text tag is treated like no tag.
void TestClsResize::scalesByTheWindowsRatios_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Geometry>("expected");
    // Window 2x as wide and 1.5x as high as designed.
    QTest::newRow("no tag: all four") << "Label1" << Geometry{2400, 1350, 4800, 900};
    QTest::newRow("@lt: moves, keeps its size") << "Command1" << Geometry{3000, 2250, 1200, 450};
    QTest::newRow("@ alone: keeps everything") << "Command2" << Geometry{3000, 1500, 1200, 450};
    QTest::newRow("other tag: all four") << "Command3" << Geometry{9000, 2250, 2400, 675};
    QTest::newRow("@HW: size only") << "Command4" << Geometry{6000, 1500, 2400, 675};
    QTest::newRow("line: both ends") << "Line1" << Geometry{600, 6750, 12600, 7200};
}

void TestClsResize::scalesByTheWindowsRatios()
{
    QFETCH(QString, name);
    QFETCH(Geometry, expected);
    Window w;
    clsResize resizer;
    resizer.setSourceForm(w.form.get());
    // This first call only records the 600 x 400 design; only the second call, after the form is
    // made 1200 x 600, rescales anything.
    resizer.ResizeControls();
    w.form->resize(1200, 600);
    resizer.ResizeControls();
    QCOMPARE(geometryOf(w.form->control(name)), expected);
}

void TestClsResize::comboBoxKeepsItsHeight()
{
    Window w;
    QObject *combo = w.form->control("Combo1");
    const double height = vbctl::measure(combo, Measure::Height);
    clsResize resizer;
    resizer.setSourceForm(w.form.get());
    resizer.ResizeControls();
    w.form->resize(1200, 600);
    resizer.ResizeControls();
    // Left, top and width follow the ratios (600*2, 3000*1.5, 1800*2), while the height stays what
    // the combo reported before any resize.
    QCOMPARE(geometryOf(combo), (Geometry{1200, 4500, 3600, height}));
}

void TestClsResize::fontsAreNotScaled()
{
    Window w;
    auto *label = qobject_cast<QWidget *>(w.form->control("Label1"));
    const QFont before = label->font();
    clsResize resizer;
    resizer.setSourceForm(w.form.get());
    resizer.ResizeControls();
    w.form->resize(1800, 1200);
    resizer.ResizeControls();
    // Three times the width and height leaves the label's font equal, so only geometry is scaled.
    QCOMPARE(label->font(), before);
}

void TestClsResize::firstCallOnlyRecords()
{
    Window w;
    clsResize resizer;
    resizer.setSourceForm(w.form.get());
    QCOMPARE(resizer.SourceForm(), w.form.get());
    // The window is already larger than designed: the first call records it as it is.
    w.form->resize(1200, 800);
    resizer.ResizeControls();
    QCOMPARE(geometryOf(w.form->control("Label1")), (Geometry{1200, 900, 2400, 600}));
    w.form->resize(2400, 1600);
    resizer.ResizeControls();
    // From the recorded 1200 x 800 to 2400 x 1600 is 2 x 2, so Label1 doubles in all four
    // measures.
    QCOMPARE(geometryOf(w.form->control("Label1")), (Geometry{2400, 1800, 4800, 1200}));
}

void TestClsResize::minimisedWindowIsLeftAlone()
{
    Window w;
    clsResize resizer;
    resizer.setSourceForm(w.form.get());
    resizer.ResizeControls();
    w.form->showMinimized();
    QVERIFY(w.form->isMinimized());
    w.form->resize(1200, 600);
    // A call while minimised must leave every control where it was.
    resizer.ResizeControls();
    QCOMPARE(geometryOf(w.form->control("Label1")), (Geometry{1200, 900, 2400, 600}));
    w.form->showNormal();
    // The resize is repeated after showNormal so that the form is surely 1200 x 600 when the call
    // is made; the ratio is still against the first recording.
    w.form->resize(1200, 600);
    resizer.ResizeControls();
    QCOMPARE(geometryOf(w.form->control("Label1")), (Geometry{2400, 1350, 4800, 900}));
}

void TestClsResize::noDriftAfterManyResizes()
{
    Window w;
    QList<Geometry> design;
    for (QObject *c : w.form->controls())
        design.append(geometryOf(c));
    clsResize resizer;
    resizer.setSourceForm(w.form.get());
    resizer.ResizeControls();
    // After 300 resizes and a return to the design size, every measure must round back to its
    // design value. Rounding errors that piled up from one call to the next would break this.
    for (int i = 0; i < 300; ++i) {
        // (i * 37) % 997 runs over 0..996, so widths range from 301 to 1297 pixels; heights range
        // from 203 to 903.
        w.form->resize(301 + (i * 37) % 997, 203 + (i * 53) % 701);
        resizer.ResizeControls();
    }
    w.form->resize(600, 400);
    resizer.ResizeControls();
    const QList<QObject *> controls = w.form->controls();
    // Controls are matched to their design geometry by position, which relies on controls()
    // keeping the same order.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const Geometry g = geometryOf(controls.at(i));
        for (std::size_t m = 0; m < 4; ++m)
            QCOMPARE(std::lround(g[m]), std::lround(design.at(i)[m]));
    }
}

void TestClsResize::sizesToThreeQuartersOfTheScreen()
{
    Window w;
    const QRect screen = w.form->screen()->geometry();
    const double screenWidth = twipsOf(screen.width()), screenHeight = twipsOf(screen.height());
    const double width = std::floor(0.75 * screenWidth), height = std::floor(0.75 * screenHeight);
    clsResize resizer;
    resizer.setSourceForm(w.form.get());
    // Sets the outer size to the floor of 75% of the screen in twips and centres it. A screen
    // 15360 twips wide gives width 11520 and left (15360 - 11520) / 2 = 1920.
    resizer.SizeFormToScreen(75);
    // The window's outer measures; its frame is not known before it is shown.
    QCOMPARE(vbctl::measure(w.form.get(), Measure::Left), (screenWidth - width) / 2);
    QCOMPARE(vbctl::measure(w.form.get(), Measure::Top), (screenHeight - height) / 2);
    QCOMPARE(vbctl::measure(w.form.get(), Measure::Width), width);
    QCOMPARE(vbctl::measure(w.form.get(), Measure::Height), height);
    // The controls followed from the design size (600 x 400 pixels).
    const double horizontal = w.form->scaleWidth() / twipsOf(600);
    const double vertical = w.form->scaleHeight() / twipsOf(400);
    const Geometry g = geometryOf(w.form->control("Label1"));
    QCOMPARE(g, (Geometry{1200 * horizontal, 900 * vertical, 2400 * horizontal, 600 * vertical}));
}

void TestClsResize::reInitialiseRecordsAgain()
{
    Window w;
    clsResize resizer;
    resizer.setSourceForm(w.form.get());
    resizer.ResizeControls();
    place(w.form->control("Label1"), {0, 0, 1500, 1500});
    w.form->resize(1200, 800);
    // ReInitialise records the geometry as it stands now: Label1 at {0, 0, 1500, 1500} in a 1200 x
    // 800 form. Going back to 600 x 400 halves both ratios, giving {0, 0, 750, 750}.
    resizer.ReInitialise();
    w.form->resize(600, 400);
    resizer.ResizeControls();
    QCOMPARE(geometryOf(w.form->control("Label1")), (Geometry{0, 0, 750, 750}));
}

void TestClsResize::unloadedControlIsPassedOver()
{
    Window w;
    clsResize resizer;
    resizer.setSourceForm(w.form.get());
    resizer.ResizeControls();
    // Command1 was recorded and is now gone. The next call must pass it over and still scale the
    // others, so Command3 gets the same {9000, 2250, 2400, 675} as in the ratio rows.
    delete w.form->control("Command1");
    w.form->resize(1200, 600);
    resizer.ResizeControls();
    QCOMPARE(geometryOf(w.form->control("Command3")), (Geometry{9000, 2250, 2400, 675}));
}

QTEST_MAIN(TestClsResize)
#include "tst_clsresize.moc"
