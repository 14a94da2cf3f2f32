/*
 * Exercises controls built from design tables. Each test builds a FormWidget, usually through
 * makeWindow or showBarWindow. It looks controls up by name and array index through control(),
 * then checks them through the vbctl accessors, the widgets' own Qt API or grabbed pixels. Sizes
 * and positions go in as twips and are compared against twips::toPixelsRounded and
 * twips::fromPixels, so the expected pixels follow whatever scale that namespace applies. Events
 * sent with sendEvent are delivered at once and are checked right after. Waits on focus,
 * activation or layout poll with the QTRY macros or qWaitFor up to windowtesting::kPatienceMs.
 * Each test makes its own window, so nothing carries over from one test to the next.
 */
#include "focusframe.h"
#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/mousewatcher.h"
#include "forms/picturebox.h"
#include "forms/shape.h"
#include "forms/statusbar.h"
#include "twips.h"
#include "vbtimer.h"
#include "windowtesting.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using design::Control;
using design::Kind;
using design::Menu;

// QTEST_MAIN at the end runs the private slots one by one. Each slot ending in _data supplies the
// rows for the slot of the same name without the suffix, which then runs once per row.
class TestControls : public QObject
{
    Q_OBJECT

private:
    // A settings window with an OK button, then a speed bar from 1 to 20 at 10: shown, the
    // focus on the button. Null when it never gets there.
    static std::unique_ptr<FormWidget> showBarWindow()
    {
        // Built on the heap so the caller can take it over through the returned unique_ptr. On an
        // early return, the local unique_ptr destroys the half-ready window.
        auto w = std::make_unique<FormWidget>(QStringLiteral("FormConfigura"));
        // The rows of scrollBarTakesTabKeysAndWheel depend on these numbers. A single arrow from
        // 10 gives 11 or 9, Home reaches min 1 and End reaches max 20.
        design::buildControls(w.get(), {{.kind = Kind::CommandButton,
                                         .name = "Command1",
                                         .width = 1200,
                                         .height = 375,
                                         .caption = "OK"},
                                        {.kind = Kind::HScrollBar,
                                         .name = "HScroll3",
                                         .top = 600,
                                         .width = 3000,
                                         .height = 375,
                                         .min = 1,
                                         .max = 20,
                                         .value = 10}});
        // Controls are handed out as QObject, so the widget view is taken with qobject_cast.
        auto *button = qobject_cast<QWidget *>(w->control(QStringLiteral("Command1")));
        w->show();
        // Focus is only set once the window is active. A null return makes the caller's QVERIFY(w)
        // fail instead of leaving the test to go on without focus.
        if (!QTest::qWaitForWindowActive(w.get(), windowtesting::kPatienceMs))
            return nullptr;
        button->setFocus();
        // setFocus may only take effect after the window system answers, so the wait polls
        // focusWidget instead of trusting the call.
        if (!QTest::qWaitFor([button] { return QApplication::focusWidget() == button; },
                             windowtesting::kPatienceMs))
            return nullptr;
        return w;
    }

    // A small window in the shape of the level menu: a frame with an option array, a combo,
    // a timer, a status bar and menus with a created-at-run-time item array.
    static FormWidget *makeWindow()
    {
        // Handed back as a raw pointer; each caller in this file wraps it at once in a unique_ptr.
        auto *w = new FormWidget(QStringLiteral("FormMenu"));
        w->resize(600, 400);
        // Positions and sizes are in twips. The timer and the status bar have no position. The
        // combo's 330 in height gives way to its font's height, as pixelGeometryFollowsTwips
        // checks. The line's Width is what the measuresRoundTrip row called "line X2" sets.
        std::vector<Control> table = {
            {.kind = Kind::Frame,
             .name = "Frame1",
             .left = 120,
             .top = 120,
             .width = 6000,
             .height = 3000,
             .caption = "Imposta il livello",
             .backColor = 0xFFFFFF},
            {.kind = Kind::ComboBox,
             .name = "Combo1",
             .left = 240,
             .top = 3300,
             .width = 3495,
             .height = 330,
             .listOnly = true},
            {.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 300},
            {.kind = Kind::StatusBar,
             .name = "StatusBar1",
             .height = 375,
             .items = {"", "Livello", "Boing"}},
            {.kind = Kind::Line,
             .name = "Line1",
             .left = 100,
             .top = 200,
             .width = 1600,
             .height = 200,
             .borderWidth = 2,
             .borderColor = 0xFF},
        };
        // Three members of one array inside Frame1, 1200 twips apart. Member 1 sits at 240 + 1200
        // = 1440, the left that pixelGeometryFollowsTwips expects.
        for (int k = 0; k < 3; ++k) {
            // All three share the name, and the index turns them into the object names Option1(0)
            // to Option1(2). The caption is the index plus one, so member 2 reads "3".
            table.push_back({.kind = Kind::OptionButton,
                             .name = "Option1",
                             .index = k,
                             .container = "Frame1",
                             .left = 240.0 + 1200 * k,
                             .top = 720,
                             .width = 1000,
                             .height = 375,
                             .caption = QString::number(k + 1)});
        }
        // Controls are created in table order, which is the order controls() lists them in. The
        // options were pushed last, so they follow Line1.
        design::buildControls(w, table);
        // Menus are registered after the controls. A caption of "-" makes a separator, and an item
        // given an index starts an array that loadMember can extend. mnuEsci has no items, so it
        // becomes an action on the bar itself rather than a menu.
        design::buildMenus(
            w, {{.name = "mnuTrivanti",
                 .caption = "Trivanti",
                 .items = {{.name = "mnuNuovo", .caption = "Nuovo", .shortcut = "Ctrl+N"},
                           {.name = "mnuLinea1", .caption = "-"}}},
                {.name = "mnuLanguages",
                 .caption = "Lingua",
                 .tag = "Multi-Language Support",
                 .items = {{.name = "mnuLanguage", .index = 0, .caption = "mnuLanguage 0"}}},
                {.name = "mnuEsci", .caption = "Torna al menù"}});
        return w;
    }

private Q_SLOTS:
    // Defined after the class; the tests written inline below follow the same pattern.
    void longButtonCaptionWraps();
    void pictureAboveCaption();
    void pictureAboveCaptionSizeHint();
    void hiddenPanelsLeaveTheirPlace();
    void labelWithSingleBorder();
    void tableBuildsNamedControlsInOrder()
    {
        std::unique_ptr<FormWidget> w(makeWindow());
        QStringList names;
        for (QObject *c : w->controls())
            names << c->objectName();
        // Table order, with each array member named as name(index) and each menu before its own
        // items.
        QCOMPARE(names,
                 QStringList({"Frame1", "Combo1", "Timer1", "StatusBar1", "Line1", "Option1(0)",
                              "Option1(1)", "Option1(2)", "mnuTrivanti", "mnuNuovo", "mnuLinea1",
                              "mnuLanguages", "mnuLanguage(0)", "mnuEsci"}));
        // An array member is found by name and index. name() gives back only the bare array name,
        // and index() gives the member's place.
        QObject *option = w->control(QStringLiteral("Option1"), 2);
        QVERIFY(option);
        QCOMPARE(vbctl::name(option), QStringLiteral("Option1"));
        QCOMPARE(vbctl::index(option), 2);
        QCOMPARE(vbctl::caption(option), QStringLiteral("3"));
        QCOMPARE(qobject_cast<QWidget *>(option)->parentWidget(),
                 qobject_cast<QWidget *>(w->control(QStringLiteral("Frame1"))));
        // A control outside any array reads index -1.
        QCOMPARE(vbctl::index(w->control(QStringLiteral("Combo1"))), -1);
        // The bare name of an array matches none of its members, and an index past the last
        // member, 3 here, matches nothing.
        QVERIFY(!w->control(QStringLiteral("Option1")));
        QVERIFY(!w->control(QStringLiteral("Option1"), 3));
        QCOMPARE(vbctl::backColor(w->control(QStringLiteral("Frame1"))), 0xFFFFFF);
        QCOMPARE(vbctl::tag(w->control(QStringLiteral("mnuLanguages"))),
                 QStringLiteral("Multi-Language Support"));
        // Menu items are QActions. The shortcut text from the table is parsed into a key sequence.
        auto *nuovo = qobject_cast<QAction *>(w->control(QStringLiteral("mnuNuovo")));
        QCOMPARE(nuovo->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QVERIFY(qobject_cast<QAction *>(w->control(QStringLiteral("mnuLinea1")))->isSeparator());
        // A top-level item without items is a command on the bar itself.
        QVERIFY(w->menuBar()->actions().contains(
            qobject_cast<QAction *>(w->control(QStringLiteral("mnuEsci")))));
    }

    void picturesFromFiles()
    {
        // The pictures live in a temporary folder that is removed when the test returns.
        QTemporaryDir dir;
        // 33 by 21 pixels, unlike the box's 495 by 495 twips, so the checks can tell whether a box
        // took the picture's size or its own.
        QImage sun(33, 21, QImage::Format_RGB32);
        sun.fill(Qt::yellow);
        const QString path = dir.filePath(QStringLiteral("sole.png"));
        QVERIFY(sun.save(path));
        FormWidget w(QStringLiteral("frmLab1"));
        design::buildControls(&w, {{.kind = Kind::Image,
                                    .name = "ImageSole",
                                    .index = 0,
                                    .width = 495,
                                    .height = 495,
                                    .picture = path},
                                   {.kind = Kind::Image,
                                    .name = "ImageSole",
                                    .index = 1,
                                    .width = 495,
                                    .height = 495,
                                    .picture = path,
                                    .stretch = true},
                                   {.kind = Kind::Image,
                                    .name = "ImageSole",
                                    .index = 2,
                                    .width = 495,
                                    .height = 495,
                                    .picture = dir.filePath(QStringLiteral("missing.png"))}});
        auto *plain = qobject_cast<ImageBox *>(w.control(QStringLiteral("ImageSole"), 0));
        auto *stretched = qobject_cast<ImageBox *>(w.control(QStringLiteral("ImageSole"), 1));
        auto *missing = qobject_cast<ImageBox *>(w.control(QStringLiteral("ImageSole"), 2));
        // Without stretch the box takes the picture's pixel size and ignores the width and height
        // in the table.
        QCOMPARE(plain->size(), QSize(33, 21));
        // With stretch it keeps the table's size, converted from twips to rounded pixels.
        QCOMPARE(stretched->size(),
                 QSize(twips::toPixelsRounded(495), twips::toPixelsRounded(495)));
        // A file that cannot be read leaves an empty picture rather than a failed build, and the
        // box keeps the table's size.
        QVERIFY(missing->picture().isNull());
        QCOMPARE(missing->size(), stretched->size());
        // An empty path and a path to no file both give a null image.
        QVERIFY(design::loadPicture(QString()).isNull());
        QVERIFY(design::loadPicture(QStringLiteral("no/such/picture.gif")).isNull());
    }

    void imageBorderShowsWithAndWithoutPicture()
    {
        QTemporaryDir dir;
        QImage sun(40, 40, QImage::Format_RGB32);
        sun.fill(Qt::yellow);
        const QString path = dir.filePath(QStringLiteral("sole.png"));
        QVERIFY(sun.save(path));
        FormWidget w(QStringLiteral("Form1"));
        // 600 by 450 twips, which check() below expects as 40 by 30 pixels. Member 1 starts at
        // left 900, past member 0's width, so the two do not overlap.
        design::buildControls(&w, {{.kind = Kind::Image,
                                    .name = "Image2",
                                    .index = 0,
                                    .width = 600,
                                    .height = 450,
                                    .picture = path,
                                    .border = true,
                                    .stretch = true},
                                   {.kind = Kind::Image,
                                    .name = "Image2",
                                    .index = 1,
                                    .left = 900,
                                    .width = 600,
                                    .height = 450,
                                    .picture = dir.filePath(QStringLiteral("missing.png")),
                                    .border = true,
                                    .stretch = true}});
        // A white background, so an empty frame shows white inside and the black border stands
        // out.
        vbctl::setBackColor(&w, 0xFFFFFF);
        w.resize(200, 100);
        w.show();
        // Grabs the whole client area rather than the image, so whatever shows through an empty
        // image is the window's own background.
        const auto check = [&](int index, QColor inside) {
            auto *image = qobject_cast<ImageBox *>(w.control(QStringLiteral("Image2"), index));
            QVERIFY(image->hasBorder());
            QCOMPARE(image->size(), QSize(40, 30));
            const QImage shot = w.clientArea()->grab().toImage();
            const QPoint o = image->pos();
            // The four corners plus the midpoints of the top and left edges, all of which must be
            // black. Since (1,1) already belongs to the inside, the frame is one pixel wide there.
            for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29),
                                        QPoint(20, 0), QPoint(0, 15)})
                QCOMPARE(shot.pixelColor(o + corner), QColor(Qt::black));
            // The picture fills the inside of the frame, up to its edge.
            for (const QPoint p : {QPoint(1, 1), QPoint(20, 15), QPoint(38, 28)})
                QCOMPARE(shot.pixelColor(o + p), inside);
        };
        // Member 0 shows its stretched yellow picture inside the frame. Member 1's file is
        // missing, so the white background shows through.
        check(0, Qt::yellow);
        check(1, Qt::white);
        // Emptied by the program, the frame stays; a loaded member copies it.
        qobject_cast<ImageBox *>(w.control(QStringLiteral("Image2"), 0))->setPicture(QImage());
        check(0, Qt::white);
        QVERIFY(w.loadMember(QStringLiteral("Image2"), 2));
        QVERIFY(qobject_cast<ImageBox *>(w.control(QStringLiteral("Image2"), 2))->hasBorder());
    }

    void scrollBarChangesOnRelease()
    {
        FormWidget w(QStringLiteral("FormConfigurazione"));
        design::buildControls(&w, {{.kind = Kind::HScrollBar,
                                    .name = "HScroll1",
                                    .width = 3000,
                                    .height = 375,
                                    .min = 1,
                                    .max = 20,
                                    .value = 10}});
        auto *bar = qobject_cast<QScrollBar *>(w.control(QStringLiteral("HScroll1")));
        QVERIFY(bar);
        // Counts valueChanged, the signal a program would react to.
        QSignalSpy change(bar, &QScrollBar::valueChanged);
        // A simulated drag: while the slider is down, the thumb moves through 4 and then 17.
        bar->setSliderDown(true);
        bar->setSliderPosition(4);
        bar->setSliderPosition(17);
        QCOMPARE(change.count(), 0); // nothing while the thumb is dragged
        // The release reports only the last position, 17, as a single change; the 4 passed on the
        // way never shows.
        bar->setSliderDown(false);
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.at(0).at(0).toInt(), 17);
        // An arrow or a click in the track changes it at once, by one.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        // 17 + 1 = 18, then 18 - 1 = 17. That makes two more signals, three in all, and leaves the
        // value at 17.
        QCOMPARE(change.count(), 3);
        QCOMPARE(bar->value(), 17);
    }

    // Keys that don't change the bar's value leave it where Tab put it; the wheel turns in
    // eighths of a degree, away from the user positive.
    void scrollBarTakesTabKeysAndWheel_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("wheel");
        QTest::addColumn<int>("value");
        // Each row sends either a key, with wheel 0, or a wheel turn, with key 0, to a bar that
        // starts at 10 within 1 to 20.
        QTest::newRow("Right moves it right") << int(Qt::Key_Right) << 0 << 11;
        QTest::newRow("Left moves it left") << int(Qt::Key_Left) << 0 << 9;
        QTest::newRow("Home takes it to the left end") << int(Qt::Key_Home) << 0 << 1;
        QTest::newRow("End takes it to the right end") << int(Qt::Key_End) << 0 << 20;
        // As the desktop's scroll bars: the wheel turned away moves the bar left.
        QTest::newRow("wheel away") << 0 << 120 << 9;
        QTest::newRow("wheel toward") << 0 << -120 << 11;
    }

    void scrollBarTakesTabKeysAndWheel()
    {
        QFETCH(int, key);
        QFETCH(int, wheel);
        QFETCH(int, value);
        // A fresh window for each row, so each row starts at 10 with the focus on the button.
        const std::unique_ptr<FormWidget> w = showBarWindow();
        QVERIFY(w);
        auto *button = qobject_cast<QWidget *>(w->control(QStringLiteral("Command1")));
        auto *bar = qobject_cast<QScrollBar *>(w->control(QStringLiteral("HScroll3")));
        QVERIFY(bar);
        // The bar only takes keys once it has the focus, so Tab must first move it there from the
        // button.
        QTest::keyClick(button, Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), bar, windowtesting::kPatienceMs);
        // A key of 0 marks a wheel row.
        if (key != 0) {
            QTest::keyClick(bar, Qt::Key(key));
        } else {
            // The wheel event is built by hand at the bar's centre. The row's value goes in as the
            // y of the angle delta, and there is no pixel delta.
            const QPointF inside(bar->rect().center());
            QWheelEvent turn(inside, bar->mapToGlobal(inside), {}, {0, wheel}, Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            // sendEvent delivers the event before it returns, so the value can be checked at once.
            QApplication::sendEvent(bar, &turn);
        }
        QCOMPARE(bar->value(), value);
    }

    // Tab shows where the keys go: the bar takes the focus frame that a check box's caption
    // takes, inside its edges, and loses it with the focus.
    void scrollBarShowsTheFocus()
    {
        const std::unique_ptr<FormWidget> w = showBarWindow();
        QVERIFY(w);
        auto *button = qobject_cast<QWidget *>(w->control(QStringLiteral("Command1")));
        auto *bar = qobject_cast<QScrollBar *>(w->control(QStringLiteral("HScroll3")));
        QVERIFY(bar);
        // Grabbed before Tab, while the button has the focus, as the picture without a focus
        // frame.
        const QImage without = bar->grab().toImage();
        QTest::keyClick(button, Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), bar, windowtesting::kPatienceMs);
        const QImage with = bar->grab().toImage();
        // changedArea gives the rectangle where the two grabs differ, which is taken as the focus
        // mark.
        const QRect mark = focusframe::changedArea(without, with);
        QVERIFY(!mark.isEmpty());
        // The mark stays at least one pixel clear of each edge.
        QVERIFY(bar->rect().marginsRemoved(QMargins(1, 1, 1, 1)).contains(mark));
        // The focused grab must equal the unfocused one with framed() drawn on the mark, so
        // nothing else repaints differently.
        QCOMPARE(with, focusframe::framed(without, bar, mark));
        // Tab from the bar goes back to the button, the window's only other control.
        QTest::keyClick(bar, Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), button, windowtesting::kPatienceMs);
        // With the focus gone, the bar paints exactly as it did before.
        QCOMPARE(bar->grab().toImage(), without);
    }

    void measuresRoundTrip_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("measure");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        // readBack -1 marks a refused set, after which the value must stay what it was. readBack 0
        // marks a control that has no such measure at all and reads 0.
        QTest::addColumn<double>("readBack");
        using M = vbctl::Measure;
        // A fraction of a twip survives the round trip, so the measure is not read back from
        // rounded pixels.
        QTest::newRow("option left, fraction")
            << "Option1(1)" << int(M::Left) << 1234.56 << true << 1234.56;
        QTest::newRow("frame width") << "Frame1" << int(M::Width) << 7000.0 << true << 7000.0;
        QTest::newRow("combo width") << "Combo1" << int(M::Width) << 2000.25 << true << 2000.25;
        // The combo accepts a width but refuses a height, though it still has a height to read.
        QTest::newRow("combo height refused")
            << "Combo1" << int(M::Height) << 2000.0 << false << -1.0;
        QTest::newRow("line X2") << "Line1" << int(M::Width) << 2500.5 << true << 2500.5;
        // The status bar's top is refused; statusBarPanels shows it is placed against the bottom
        // of the client area.
        QTest::newRow("status bar top refused")
            << "StatusBar1" << int(M::Top) << 0.0 << false << -1.0;
        QTest::newRow("timer has none") << "Timer1" << int(M::Left) << 10.0 << false << 0.0;
        QTest::newRow("menu has none") << "mnuNuovo" << int(M::Width) << 10.0 << false << 0.0;
        QTest::newRow("top menu has none")
            << "mnuTrivanti" << int(M::Width) << 10.0 << false << 0.0;
    }

    void measuresRoundTrip()
    {
        QFETCH(QString, control);
        QFETCH(int, measure);
        QFETCH(double, value);
        QFETCH(bool, accepted);
        QFETCH(double, readBack);
        std::unique_ptr<FormWidget> w(makeWindow());
        // A name such as Option1(1) is split at the parenthesis. Only the one character after it
        // is read as the index, which covers indices 0 to 9.
        const qsizetype open = control.indexOf('(');
        QObject *c = open < 0 ? w->control(control)
                              : w->control(control.left(open), control.mid(open + 1, 1).toInt());
        QVERIFY(c);
        const auto m = static_cast<vbctl::Measure>(measure);
        // Read before the set, to compare against when the set is refused.
        const double before = vbctl::measure(c, m);
        QCOMPARE(vbctl::setMeasure(c, m, value), accepted);
        // A refused set still counts as having the measure; only a control without it answers
        // false.
        QCOMPARE(vbctl::hasMeasure(c, m), accepted || readBack < 0);
        QCOMPARE(vbctl::measure(c, m), readBack < 0 ? before : readBack);
    }

    void pixelGeometryFollowsTwips()
    {
        std::unique_ptr<FormWidget> w(makeWindow());
        auto *option = qobject_cast<QWidget *>(w->control(QStringLiteral("Option1"), 1));
        // Member 1's left is 240 + 1200 = 1440 twips and its top the table's 720. These are
        // relative to Frame1, which tableBuildsNamedControlsInOrder shows is its parent.
        QCOMPARE(option->geometry(),
                 QRect(twips::toPixelsRounded(1440), twips::toPixelsRounded(720),
                       twips::toPixelsRounded(1000), twips::toPixelsRounded(375)));
        // Once the widget is moved by other means, reading follows its pixels.
        option->move(10, 20);
        // The 1440 twips stored at build time give way to fromPixels(10) once the widget has been
        // moved.
        QCOMPARE(vbctl::measure(option, vbctl::Measure::Left), twips::fromPixels(10));
        // A combo box keeps the height of its font.
        auto *combo = qobject_cast<QComboBox *>(w->control(QStringLiteral("Combo1")));
        // The 330 twips in the table do not set its height.
        QCOMPARE(combo->height(), combo->sizeHint().height());
    }

    void statusBarPanels()
    {
        std::unique_ptr<FormWidget> w(makeWindow());
        auto *bar = qobject_cast<StatusBar *>(w->control(QStringLiteral("StatusBar1")));
        QVERIFY(bar);
        // Three texts make three panels. Panels are numbered from 1, so panel 2 holds the second
        // text, "Livello".
        QCOMPARE(bar->panelCount(), 3);
        QCOMPARE(bar->panelText(2), QStringLiteral("Livello"));
        // Panel 3 loses "Boing". Panels 4 and 0 do not exist, so those sets do nothing and reading
        // them gives an empty string.
        bar->setPanelText(3, QStringLiteral("Boing 4"));
        bar->setPanelText(4, QStringLiteral("nowhere"));
        bar->setPanelText(0, QStringLiteral("nowhere"));
        QCOMPARE(bar->panelText(3), QStringLiteral("Boing 4"));
        QCOMPARE(bar->panelText(4), QString());
        QCOMPARE(bar->panelText(0), QString());
        // Aligned to the bottom of the client area, whatever its size.
        w->show();
        // The table's 375 twips, converted to rounded pixels.
        QCOMPARE(bar->height(), twips::toPixelsRounded(375));
        w->resize(500, 300);
        QCOMPARE(bar->geometry(), QRect(0, w->clientArea()->height() - bar->height(),
                                        w->clientArea()->width(), bar->height()));
        // A new height grows the bar upward, and its bottom row stays the client area's last row.
        QVERIFY(vbctl::setMeasure(bar, vbctl::Measure::Height, 600));
        QCOMPARE(bar->geometry().bottom(), w->clientArea()->height() - 1);
    }

    void timerIsAControl()
    {
        std::unique_ptr<FormWidget> w(makeWindow());
        auto *timer = qobject_cast<VbTimer *>(w->control(QStringLiteral("Timer1")));
        QVERIFY(timer);
        // 300 is the table's interval, and the table also leaves the timer disabled.
        QCOMPARE(timer->interval(), 300);
        QVERIFY(!vbctl::enabled(timer));
        // 5 ms, so that a tick comes well within the one-second wait below.
        timer->setInterval(5);
        QSignalSpy ticks(timer, &VbTimer::timeout);
        // Enabled through vbctl is what starts and stops the timer: isRunning follows it both
        // ways.
        vbctl::setEnabled(timer, true);
        QVERIFY(timer->isRunning());
        QVERIFY(ticks.wait(1000));
        vbctl::setEnabled(timer, false);
        QVERIFY(!timer->isRunning());
    }

    void captionsTagsAndTooltips()
    {
        std::unique_ptr<FormWidget> w(makeWindow());
        // A window's caption is its title.
        w->setWindowTitle(QStringLiteral("Trivanti"));
        QCOMPARE(vbctl::caption(w.get()), QStringLiteral("Trivanti"));
        QObject *menu = w->control(QStringLiteral("mnuTrivanti"));
        // A menu's caption becomes the QMenu title as written, ampersand included.
        vbctl::setCaption(menu, QStringLiteral("&Labirinti"));
        QCOMPARE(qobject_cast<QMenu *>(menu)->title(), QStringLiteral("&Labirinti"));
        // Menu items and windows have no tooltip.
        QObject *item = w->control(QStringLiteral("mnuNuovo"));
        // The set does not fail, but it leaves nothing to read back.
        vbctl::setToolTip(item, QStringLiteral("x"));
        QCOMPARE(vbctl::toolTip(item), QString());
        QObject *option = w->control(QStringLiteral("Option1"), 0);
        vbctl::setToolTip(option, QStringLiteral("primo"));
        QCOMPARE(vbctl::toolTip(option), QStringLiteral("primo"));
        // A tag starts empty and holds whatever text is set.
        QCOMPARE(vbctl::tag(option), QString());
        vbctl::setTag(option, QStringLiteral("@L,T"));
        QCOMPARE(vbctl::tag(option), QStringLiteral("@L,T"));
        // A combo box has no caption.
        QVERIFY(!vbctl::hasCaption(w->control(QStringLiteral("Combo1"))));
        // A label shows its caption without the access-key mark.
        Label label;
        // A single & marks the access key and && stands for one ampersand. The caption reads back
        // as set, while the text shown drops the mark and halves the doubled one.
        vbctl::setCaption(&label, QStringLiteral("&Nome && cognome"));
        QCOMPARE(vbctl::caption(&label), QStringLiteral("&Nome && cognome"));
        QCOMPARE(label.text(), QStringLiteral("Nome & cognome"));
        // Text that looks like markup reads back as written and shows as plain text.
        const QString markup = QStringLiteral("<b>Anna</b>");
        vbctl::setToolTip(option, markup);
        QCOMPARE(vbctl::toolTip(option), markup);
        // A plain QLabel, not Label. It reads AutoText until setCaption switches it to plain text,
        // so tags show as written.
        QLabel panel;
        vbctl::setCaption(&panel, markup);
        QCOMPARE(panel.textFormat(), Qt::PlainText);
        QCOMPARE(vbctl::caption(&panel), markup);
    }

    void coloursRoundTrip()
    {
        std::unique_ptr<FormWidget> w(makeWindow());
        // An option, the combo, the frame and the window itself, four different kinds of object
        // under one pair of accessors.
        const QList<QObject *> kinds = {w->control(QStringLiteral("Option1"), 1),
                                        w->control(QStringLiteral("Combo1")),
                                        w->control(QStringLiteral("Frame1")), w.get()};
        for (QObject *c : kinds) {
            // Colour integers keep red in the low byte: 0x80FF is painted below as red 255, green
            // 128, blue 0.
            vbctl::setBackColor(c, 0x80FF);
            QCOMPARE(vbctl::backColor(c), 0x80FF);
            vbctl::setForeColor(c, 0x400000);
            QCOMPARE(vbctl::foreColor(c), 0x400000);
        }
        // What is painted is the colour set: the option's own area turns orange.
        w->show();
        auto *option = qobject_cast<QWidget *>(kinds.first());
        const QImage shown = option->grab().toImage();
        // Two pixels in from the right edge at mid height, the pixel must be exactly the colour
        // set.
        QCOMPARE(shown.pixelColor(option->width() - 2, option->height() / 2), QColor(255, 128, 0));
    }

    void shapeBorderStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("minInked");
        QTest::addColumn<int>("maxInked");
        // Share of the top edge's pixels drawn in the border colour, in percent.
        QTest::newRow("solid") << 1 << 100 << 100;
        QTest::newRow("dotted") << 3 << 25 << 75;
        QTest::newRow("none") << 0 << 0 << 0;
    }

    void shapeBorderStyles()
    {
        QFETCH(int, style);
        QFETCH(int, minInked);
        QFETCH(int, maxInked);
        std::unique_ptr<FormWidget> w(makeWindow());
        // A shape at 300,300 of 1200 by 600 twips, built from design::control. It then gets the
        // row's border style before being added to the window.
        Control row = design::control(Kind::Shape, "shpBordo", -1, {}, 300, 300, 1200, 600);
        row.borderStyle = style;
        design::buildControls(w.get(), {row});
        auto *shape = qobject_cast<QWidget *>(w->control(QStringLiteral("shpBordo")));
        QVERIFY(shape);
        w->show();
        const QImage shown = shape->grab().toImage();
        // Walks the top row counting black pixels and runs. A run starts wherever a black pixel
        // follows one that is not black.
        int inked = 0, runs = 0;
        bool before = false;
        for (int x = 0; x < shown.width(); ++x) {
            const bool ink = shown.pixelColor(x, 0) == QColor(Qt::black);
            inked += ink;
            runs += ink && !before;
            before = ink;
        }
        // An integer percentage: 40 black pixels out of 80 give 50. On failure the message shows
        // that percentage.
        const int percent = inked * 100 / shown.width();
        QVERIFY2(percent >= minInked && percent <= maxInked, qPrintable(QString::number(percent)));
        // Dots are many short runs, not a few long dashes.
        if (style == 3)
            QVERIFY(runs >= shown.width() / 4);
    }

    void menuCheckMarkOnlyByCode()
    {
        std::unique_ptr<FormWidget> w(makeWindow());
        auto *item = qobject_cast<QAction *>(w->control(QStringLiteral("mnuNuovo")));
        QSignalSpy clicks(item, &QAction::triggered);
        // Triggering emits triggered once but does not put a check mark on the item.
        item->trigger();
        QCOMPARE(clicks.count(), 1);
        QVERIFY(!vbctl::checked(item));
        // Once checked by code, a further trigger leaves the mark on.
        vbctl::setChecked(item, true);
        item->trigger();
        QVERIFY(vbctl::checked(item));
    }

    void loadAndUnloadArrayMembers()
    {
        std::unique_ptr<FormWidget> w(makeWindow());
        // Members 1 and 2 are copies made from the array. Loading an index already there, or a
        // name with no array, returns null.
        QObject *item1 = w->loadMember(QStringLiteral("mnuLanguage"), 1);
        QObject *item2 = w->loadMember(QStringLiteral("mnuLanguage"), 2);
        QVERIFY(item1 && item2);
        QVERIFY(!w->loadMember(QStringLiteral("mnuLanguage"), 2));
        QVERIFY(!w->loadMember(QStringLiteral("nothing"), 1));
        QCOMPARE(item2->objectName(), QStringLiteral("mnuLanguage(2)"));
        // A loaded member starts hidden, with the caption and tag of member 0.
        QVERIFY(!vbctl::visible(item1));
        QCOMPARE(vbctl::caption(item1), QStringLiteral("mnuLanguage 0"));
        QCOMPARE(vbctl::tag(item1), vbctl::tag(w->control(QStringLiteral("mnuLanguage"), 0)));
        auto *languages = qobject_cast<QMenu *>(w->control(QStringLiteral("mnuLanguages")));
        // New items join the same menu after member 0, in the order they were loaded.
        QCOMPARE(
            languages->actions(),
            QList<QAction *>({qobject_cast<QAction *>(w->control("mnuLanguage", 0)),
                              qobject_cast<QAction *>(item1), qobject_cast<QAction *>(item2)}));
        // controls() lists the newest member last.
        QCOMPARE(w->controls().last(), item2);

        // A copied picture box keeps its picture, size and container.
        auto *pic = new PictureBox(w->clientArea());
        vbctl::setName(pic, QStringLiteral("PictureMuri"), 0);
        w->addControl(pic);
        QImage tile(4, 4, QImage::Format_RGB32);
        tile.fill(Qt::red);
        pic->setPicture(tile);
        // A fractional width of 900.5 twips, so the check below shows that the copy takes the
        // stored twips and not only the pixel size.
        vbctl::setMeasure(pic, vbctl::Measure::Width, 900.5);
        auto *copy = qobject_cast<PictureBox *>(w->loadMember(QStringLiteral("PictureMuri"), 1));
        QVERIFY(copy);
        QCOMPARE(copy->picture(), tile);
        QCOMPARE(copy->parentWidget(), w->clientArea());
        QCOMPARE(vbctl::measure(copy, vbctl::Measure::Width), 900.5);
        // Like the menu items, the copy starts hidden.
        QVERIFY(copy->isHidden());

        // Unloading member 0 is refused, while member 1, loaded above, can be unloaded.
        QVERIFY(!w->unloadMember(QStringLiteral("PictureMuri"), 0));
        // A QPointer clears itself when its object is destroyed, which shows whether the copy is
        // really freed.
        QPointer<QObject> gone = copy;
        QVERIFY(w->unloadMember(QStringLiteral("PictureMuri"), 1));
        QVERIFY(!w->control(QStringLiteral("PictureMuri"), 1));
        // The copy is gone only once deferred deletions run, which this call forces.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        // The index freed by unloading can be loaded again.
        QVERIFY(w->loadMember(QStringLiteral("PictureMuri"), 1));
    }

    void keyUpOncePerPress()
    {
        FormWidget w(QStringLiteral("frmLab0"));
        auto *pic = new PictureBox(w.clientArea());
        pic->resize(50, 50);
        // With key preview on, the window also receives keys sent to its controls.
        w.setKeyPreview(true);
        w.show();
        pic->setFocus();
        QSignalSpy formUps(&w, &FormWidget::keyUp), formDowns(&w, &FormWidget::keyDown);
        QSignalSpy picUps(pic, &PictureBox::keyUp);
        // Held down: three presses, two auto-repeated releases, one real release.
        QTest::sendKeyEvent(QTest::Press, pic, Qt::Key_Left, QString(), Qt::NoModifier);
        // Each repeat is a release followed by a press, both marked as auto-repeat by the last
        // constructor argument.
        for (int i = 0; i < 2; ++i) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(pic, &release);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(pic, &press);
        }
        QTest::sendKeyEvent(QTest::Release, pic, Qt::Key_Left, QString(), Qt::NoModifier);
        // The window counts all three presses but only the real release as a key-up, so
        // auto-repeat releases are dropped.
        QCOMPARE(formDowns.count(), 3);
        QCOMPARE(formUps.count(), 1);
        // The key-up carries 37 for Left and 0 because no Shift is held.
        QCOMPARE(formUps.at(0), QList<QVariant>({37, 0}));
        QCOMPARE(picUps.count(), 1);

        // Without key preview the window sees only keys sent to itself.
        w.setKeyPreview(false);
        // Without preview the picture box still gets its own key-up, and the window gets none.
        QTest::keyClick(pic, Qt::Key_Space);
        QCOMPARE(formUps.count(), 1);
        QCOMPARE(picUps.count(), 2);
        // QTest presses and releases Shift around Enter.
        QTest::keyClick(&w, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(formUps.count(), 3);
        // Return's key-up reads 13 with shift 1, since Shift is still held. Shift's own release
        // follows as 16 with shift 0.
        QCOMPARE(formUps.at(1), QList<QVariant>({13, 1}));
        QCOMPARE(formUps.at(2), QList<QVariant>({16, 0}));
    }

    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        // The keypad digits have codes of their own: keypad 4 gives 100 where the top-row 4 gives
        // 52.
        QTest::newRow("keypad 4") << int(Qt::Key_4) << int(Qt::KeypadModifier) << 100;
        QTest::newRow("keypad 2") << int(Qt::Key_2) << int(Qt::KeypadModifier) << 98;
        QTest::newRow("digit 4") << int(Qt::Key_4) << 0 << 52;
        // With Control held, N still gives 78.
        QTest::newRow("letter n") << int(Qt::Key_N) << int(Qt::ControlModifier) << 78;
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << 40;
        // Keypad Enter gives 13, the same code that Return gives in keyUpOncePerPress.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112;
    }

    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        FormWidget w(QStringLiteral("f"));
        QSignalSpy downs(&w, &FormWidget::keyDown);
        // A bare press with no text, sent straight to a window that is never shown.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QApplication::sendEvent(&w, &press);
        QCOMPARE(downs.count(), 1);
        QCOMPARE(downs.at(0).at(0).toInt(), code);
    }

    void menuBarLeavesClientBelow()
    {
        std::unique_ptr<FormWidget> w(makeWindow());
        w->show();
        // Read after show, once the bar has been laid out.
        const int bar = w->menuBar()->height();
        QVERIFY(bar > 0);
        // The client area starts just below the bar, and ScaleHeight covers only the rest of the
        // window, in twips.
        QCOMPARE(w->clientArea()->y(), bar);
        QCOMPARE(w->scaleHeight(), twips::fromPixels(w->height() - bar));
        QCOMPARE(w->scaleWidth(), twips::fromPixels(w->width()));
        // With every top-level menu hidden there is no bar.
        for (QAction *a : w->menuBar()->actions())
            a->setVisible(false);
        // The layout may only update later, so the position is polled.
        QTRY_COMPARE_WITH_TIMEOUT(w->clientArea()->y(), 0, windowtesting::kPatienceMs);
        QCOMPARE(w->scaleHeight(), twips::fromPixels(w->height()));
    }

    void borderlessMaximisedFillsScreen()
    {
        FormWidget w(QStringLiteral("frmLab1"));
        // Borderless and opening maximised, the window covers the whole screen, and its Width is
        // the screen's width in twips.
        w.setBorderless(true);
        w.setOpenMaximized(true);
        w.showWindow();
        QCOMPARE(w.geometry(), w.screen()->geometry());
        QCOMPARE(vbctl::measure(&w, vbctl::Measure::Width),
                 twips::fromPixels(w.screen()->geometry().width()));
    }

    void framedWindowFillsScreenWithItsFrame()
    {
        FormWidget w(QStringLiteral("frmLab2"));
        w.show();
        // Waits until the window is exposed, so its frame exists before fillScreen.
        QVERIFY(QTest::qWaitForWindowExposed(&w, windowtesting::kPatienceMs));
        w.fillScreen();
        // frameGeometry includes the title bar and borders, so this outer rectangle is the one
        // that must match the screen.
        QCOMPARE(w.frameGeometry(), w.screen()->geometry());
    }

    void mouseEventsOfTheControlItself()
    {
        std::unique_ptr<FormWidget> w(makeWindow());
        auto *frame = qobject_cast<QWidget *>(w->control(QStringLiteral("Frame1")));
        auto *option = qobject_cast<QWidget *>(w->control(QStringLiteral("Option1"), 0));
        // One watcher on the client area and one on the frame. Each should see moves over its own
        // area and not moves over its children.
        MouseWatcher windowMouse(w->clientArea()), frameMouse(frame);
        QSignalSpy windowMoves(&windowMouse, &MouseWatcher::mouseMove);
        QSignalSpy frameMoves(&frameMouse, &MouseWatcher::mouseMove);
        // Sends a move straight to the target with Shift held; buttons are those held during the
        // move.
        auto move = [](QWidget *target, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent e(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, buttons,
                          Qt::ShiftModifier);
            QApplication::sendEvent(target, &e);
        };
        // Over the frame's own area, holding the left button.
        move(frame, QPoint(3, frame->height() - 3), Qt::LeftButton);
        QCOMPARE(frameMoves.count(), 1);
        // The first argument reads 1 for the left button held, the second 1 for Shift, and the
        // fourth is the Y in twips of the point sent.
        QCOMPARE(frameMoves.at(0).at(0).toInt(), 1);
        QCOMPARE(frameMoves.at(0).at(1).toInt(), 1);
        QCOMPARE(frameMoves.at(0).at(3).toDouble(), twips::fromPixels(frame->height() - 3));
        // Over an option inside the frame: the option's, not the frame's nor the window's.
        move(option, QPoint(2, 2), Qt::NoButton);
        QCOMPARE(frameMoves.count(), 1);
        QCOMPARE(windowMoves.count(), 0);
        // Over the window's background.
        move(w->clientArea(), QPoint(w->clientArea()->width() - 2, 2), Qt::NoButton);
        QCOMPARE(windowMoves.count(), 1);
        QCOMPARE(frameMoves.count(), 1);
    }

    void windowMeasuresMoveTheWindow()
    {
        FormWidget w(QStringLiteral("FormInfo"));
        // Window measures set the outer frame. Left and Top place frameGeometry's corner at the
        // rounded pixels, while Width and Height read back the exact twips through outerWidth and
        // outerHeight.
        vbctl::setMeasure(&w, vbctl::Measure::Left, 1920);
        vbctl::setMeasure(&w, vbctl::Measure::Top, 1440);
        vbctl::setMeasure(&w, vbctl::Measure::Width, 11520);
        vbctl::setMeasure(&w, vbctl::Measure::Height, 8640);
        QCOMPARE(w.frameGeometry().topLeft(),
                 QPoint(twips::toPixelsRounded(1920), twips::toPixelsRounded(1440)));
        QCOMPARE(w.outerWidth(), 11520.0);
        QCOMPARE(w.outerHeight(), 8640.0);
    }
};

void TestControls::longButtonCaptionWraps()
{
    // The rows of the button that hold dark (text) pixels, between its borders.
    const auto textRows = [](CommandButton &b) {
        // Scans from 4 pixels inside each edge, to keep clear of the button's border.
        const QImage img = b.grab().toImage();
        int first = -1, last = -1;
        for (int y = 4; y < img.height() - 4; ++y) {
            for (int x = 4; x < img.width() - 4; ++x) {
                // A grey level under 80 counts as text. One dark pixel is enough for a row, so the
                // scan breaks to the next row.
                if (qGray(img.pixel(x, y)) < 80) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
            }
        }
        // The span from the first to the last dark row, inclusive, or 0 when no text was found.
        return first < 0 ? 0 : last - first + 1;
    };
    CommandButton button;
    button.setText(QStringLiteral("Vai al prossimo livello"));
    const int lineHeight = button.fontMetrics().height();
    // As wide as the whole caption plus 40 pixels, and tall enough for three lines of text.
    button.resize(button.fontMetrics().horizontalAdvance(button.text()) + 40, 3 * lineHeight + 12);
    QVERIFY(textRows(button) > 0);
    // One line of text spans less than a line height plus 2.
    QVERIFY(textRows(button) < lineHeight + 2);
    // Only as wide as the last two words, narrower than the whole caption, so the text has to
    // break onto more lines.
    button.resize(button.fontMetrics().horizontalAdvance(QStringLiteral("prossimo livello")),
                  3 * lineHeight + 12);
    QVERIFY2(textRows(button) > lineHeight + 2, "a caption wider than its button wraps");
}

void TestControls::pictureAboveCaption()
{
    QImage picture(24, 24, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    CommandButton button;
    button.setText(QStringLiteral("Avvio"));
    button.setPicture(picture);
    button.resize(200, 120);
    const QImage img = button.grab().toImage();
    // The rows of red (picture) and of dark (caption) pixels.
    QRect red, dark;
    // Each matching pixel grows the bounding rectangle of its colour.
    for (int y = 4; y < img.height() - 4; ++y) {
        for (int x = 4; x < img.width() - 4; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c == QColor(Qt::red))
                red |= QRect(x, y, 1, 1);
            else if (qGray(c.rgb()) < 80)
                dark |= QRect(x, y, 1, 1);
        }
    }
    // The picture is drawn at its own 24 by 24 size, not scaled, and centred to within a pixel.
    QCOMPARE(red.size(), picture.size());
    QVERIFY(qAbs(red.center().x() - img.width() / 2) <= 1);
    QVERIFY(!dark.isEmpty());
    QVERIFY2(dark.top() > red.bottom(), "the caption lies below the picture");
    // The caption is centred to within 2 pixels.
    QVERIFY(qAbs(dark.center().x() - img.width() / 2) <= 2);
}

// A button as wide as the wider of its picture and caption holds both: the hint does not put
// them side by side.
void TestControls::pictureAboveCaptionSizeHint()
{
    // 100 pixels wide, so the picture and the caption differ in width and the hint must take the
    // wider.
    QImage picture(100, 24, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    CommandButton button;
    button.setText(QStringLiteral("avanti"));
    const int words = button.fontMetrics().horizontalAdvance(button.text());
    // The width the hint would have with the picture beside the caption: the hint without a
    // picture plus the picture's width.
    const QSize affiancati = button.sizeHint() + QSize(picture.width(), 0);
    button.setPicture(picture);
    const QSize hint = button.sizeHint();
    QVERIFY(hint.width() >= std::max(picture.width(), words));
    QVERIFY(hint.width() < affiancati.width());
    // Tall enough for the picture with one line of text below it.
    QVERIFY(hint.height() >= picture.height() + button.fontMetrics().height());
}

void TestControls::hiddenPanelsLeaveTheirPlace()
{
    std::unique_ptr<FormWidget> w(makeWindow());
    auto *bar = qobject_cast<StatusBar *>(w->control(QStringLiteral("StatusBar1")));
    w->show();
    bar->setPanelText(3, QStringLiteral("Nome non inserito"));
    // Panels are the bar's QLabel children in findChildren order, panel n at position n - 1.
    const auto panel = [&](int n) {
        QList<QLabel *> labels = bar->findChildren<QLabel *>();
        return labels.at(n - 1);
    };
    // Panel 1's left before any panel is hidden.
    const int firstLeft = panel(1)->x();
    bar->setPanelVisible(1, false);
    bar->setPanelVisible(2, false);
    bar->setPanelVisible(7, false); // no such panel: ignored
    // Lets the pending layout run before positions are read.
    QCoreApplication::processEvents();
    QVERIFY(!bar->panelVisible(1));
    QVERIFY(!bar->panelVisible(2));
    QVERIFY(bar->panelVisible(3));
    // There is no panel 0, so it reads as not visible.
    QVERIFY(!bar->panelVisible(0));
    QVERIFY(!panel(1)->isVisible());
    // With panels 1 and 2 hidden, panel 3 moves into panel 1's place.
    QCOMPARE(panel(3)->x(), firstLeft);
    // Hidden panels keep their texts for when they are shown again.
    bar->setPanelText(1, QStringLiteral("Esatti: 2"));
    bar->setPanelVisible(1, true);
    QCoreApplication::processEvents();
    QVERIFY(panel(1)->isVisible());
    QCOMPARE(panel(1)->x(), firstLeft);
    QCOMPARE(bar->panelText(1), QStringLiteral("Esatti: 2"));
}

void TestControls::labelWithSingleBorder()
{
    FormWidget w(QStringLiteral("FormLacunetto"));
    w.resize(600, 400);
    // Label1 has the border and Label2 is the same without it, both on white.
    design::buildControls(&w, {{.kind = Kind::Label,
                                .name = "Label1",
                                .left = 120,
                                .top = 120,
                                .width = 3000,
                                .height = 495,
                                .backColor = 0xFFFFFF,
                                .alignment = 2,
                                .border = true},
                               {.kind = Kind::Label,
                                .name = "Label2",
                                .left = 120,
                                .top = 1000,
                                .width = 3000,
                                .height = 495,
                                .backColor = 0xFFFFFF}});
    w.show();
    // A dark line on the left and top edges, white just inside; none without the border.
    const auto edges = [&](const QString &name) {
        // Samples the left edge at mid height, one pixel in from it, and the top edge at mid
        // width. A grey level under 100 counts as dark and over 200 as light.
        const QImage img = qobject_cast<QWidget *>(w.control(name))->grab().toImage();
        const int mid = img.height() / 2;
        return std::make_tuple(qGray(img.pixel(0, mid)) < 100, qGray(img.pixel(1, mid)) > 200,
                               qGray(img.pixel(img.width() / 2, 0)) < 100);
    };
    QCOMPARE(edges(QStringLiteral("Label1")), std::make_tuple(true, true, true));
    QCOMPARE(edges(QStringLiteral("Label2")), std::make_tuple(false, true, false));
}

// Creates the QApplication the widgets need and runs the TestControls slots.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
