#include "keyboardtest.h"

#include "closequestion.h"
#include "windowtesting.h"

#include <QDir>
#include <QHash>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

using Key = RealProgram::Key;
using Window = RealProgram::Window;

// The rows at the top of a window with a menu bar that only the bar covers.
constexpr int kBarRows = 12;

// The pixels inside `area` whose colour is `colour` in `shot` and was not in `rest`.
struct Painted
{
    QRect box;
    int count = 0;
};

Painted paintedIn(const QImage &rest, const QImage &shot, const QRect &area, QRgb colour)
{
    Painted p;
    const QRect r = area & shot.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (shot.pixel(x, y) == colour && rest.pixel(x, y) != colour) {
                p.box |= QRect(x, y, 1, 1);
                ++p.count;
            }
        }
    }
    return p;
}

// The colour that most of the changed pixels of `area` take: the highlight's fill.
QRgb mostChangedColour(const QImage &rest, const QImage &shot, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect r = area & shot.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (shot.pixel(x, y) != rest.pixel(x, y))
                ++counts[shot.pixel(x, y)];
        }
    }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    }
    return best;
}

// An item's highlight: a filled band, no higher than a menu bar.
bool isHighlight(const Painted &p)
{
    return p.count >= 150 && p.box.height() <= 60 && p.count * 2 >= p.box.width() * p.box.height();
}

// Whether `now` differs from `before` inside `area` by more than a text cursor's blink, a line
// one or two pixels wide.
bool changedBeyondACursor(const QImage &before, const QImage &now, const QRect &area)
{
    if (before.size() != now.size())
        return false;
    const QRect r = area & now.rect();
    int left = r.right() + 1, right = -1, top = r.bottom() + 1, bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *was = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *is = reinterpret_cast<const QRgb *>(now.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            if (was[x] != is[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right - left >= 3 && bottom - top >= 3;
}

// The first window, then each window that the keys of a step lead to, each drawn (before its
// keys); `before`, when given, gets the screen as it was before the last keys.
std::optional<Window> toWindow(RealProgram &program, const QList<QList<Key>> &steps,
                               QImage *before = nullptr)
{
    auto window = program.waitForNextForm();
    for (const QList<Key> &keys : steps) {
        if (!window || !program.waitForDrawn(*window))
            return std::nullopt;
        if (before)
            *before = program.screenshot();
        program.press(keys);
        window = program.waitForNextForm(window->id);
    }
    return window && program.waitForDrawn(*window) ? window : std::nullopt;
}

// Waits until another window of the program than `window` holds the keyboard: a box over it.
bool waitForBox(RealProgram &program, const Window &window)
{
    return program.waitFor([&](const QList<Window> &shown) {
        const quint32 focus = program.focusWindow();
        return focus != window.id &&
               std::any_of(shown.cbegin(), shown.cend(),
                           [focus](const Window &w) { return w.id == focus; });
    });
}

// Waits until `window` is the program's only window and holds the keyboard: the box gone.
bool waitForTheWindow(RealProgram &program, const Window &window)
{
    return waitForOnly(program, window) && program.waitForFocus(window);
}

// Presses `keys` and waits until `window` shows their effect.
bool showsEffect(RealProgram &program, const Window &window, const QList<Key> &keys)
{
    const QRect area = program.geometry(window);
    const QImage before = program.settledScreenshot();
    program.press(keys);
    return program.waitFor([&](const QList<Window> &) {
        return changedBeyondACursor(before, program.screenshot(), area);
    });
}

void save(const QImage &shot, const QString &name)
{
    if (!qEnvironmentVariableIsSet("TRALVI_SCREENSHOTS"))
        return;
    const QString folder = windowtesting::screenshotFolder();
    QDir().mkpath(folder);
    shot.save(
        QStringLiteral("%1/%2-%3x%4.png").arg(folder, name).arg(shot.width()).arg(shot.height()));
}

class KeyboardTest : public QObject
{
    Q_OBJECT

public:
    KeyboardTest(const QString &executable, const QList<WindowByKeys> &windows)
        : m_executable(executable), m_windows(windows)
    {
    }

private Q_SLOTS:
    void keysReachTheWindowAfterEachBox_data();
    void keysReachTheWindowAfterEachBox();

protected:
    QString m_executable;

private:
    QList<WindowByKeys> m_windows;
};

// The same for a program with a menu bar.
class MenuBarKeyboardTest : public KeyboardTest
{
    Q_OBJECT

public:
    MenuBarKeyboardTest(const QString &executable, const QList<WindowByKeys> &windows,
                        const QList<QList<Key>> &toMenuBar)
        : KeyboardTest(executable, windows), m_toMenuBar(toMenuBar)
    {
    }

private Q_SLOTS:
    void menuBarShowsTheKeyboardsItem_data();
    void menuBarShowsTheKeyboardsItem();

private:
    QList<QList<Key>> m_toMenuBar;
};

void KeyboardTest::keysReachTheWindowAfterEachBox_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("windowManager");
    for (int i = 0; i < m_windows.size(); ++i) {
        const QByteArray name = m_windows.at(i).name.toUtf8();
        QTest::newRow(name.constData()) << i << false;
        QTest::addRow("%s, under a window manager", name.constData()) << i << true;
    }
}

void KeyboardTest::keysReachTheWindowAfterEachBox()
{
    QFETCH(int, window);
    QFETCH(bool, windowManager);
    const WindowByKeys &path = m_windows.at(window);
    RealProgram::Options options;
    options.windowManager = windowManager;
    options.arguments = path.arguments;
    options.prepareFolder = path.prepareFolder;
    RealProgram program(m_executable, options);
    QVERIFY(program.isStarted());
    const auto form = toWindow(program, path.toWindow);
    QVERIFY(form);
    if (!path.reopen)
        QVERIFY2(showsEffect(program, *form, path.next), "the window's own keys show nothing");
    if (path.beforeOpen)
        QVERIFY(path.beforeOpen(program.programFolder()));

    for (const BoxByKeys &box : path.boxes) {
        const auto failed = [&box](const char *what) {
            return QStringLiteral("%1: %2").arg(box.name, QLatin1String(what)).toUtf8();
        };
        const QRect area = program.geometry(*form);
        const QImage before = program.settledScreenshot().copy(area);
        program.press(box.open);
        QVERIFY2(waitForBox(program, *form), failed("no box holds the keyboard").constData());
        program.press(box.close);
        QVERIFY2(waitForTheWindow(program, *form),
                 failed("the window under it holds no keyboard").constData());
        // Opened from the menu bar, it leaves the window as it was: neither the bar's keys nor
        // the box's reached the window.
        const bool fromMenuBar = box.open.first().keysym == RealProgram::kAlt;
        QVERIFY2(!fromMenuBar || program.waitFor([&](const QList<Window> &) {
            return program.screenshot().copy(area) == before;
        }),
                 failed("the window no longer shows what it showed before").constData());
        if (path.reopen) {
            program.press(path.next);
            QVERIFY2(waitForBox(program, *form),
                     failed("the window's own keys open no box").constData());
            program.press(box.close);
            QVERIFY2(waitForTheWindow(program, *form),
                     failed("the window holds no keyboard again").constData());
        } else {
            QVERIFY2(showsEffect(program, *form, path.next),
                     failed("the window's own keys show nothing after it").constData());
        }
    }
}

void MenuBarKeyboardTest::menuBarShowsTheKeyboardsItem_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void MenuBarKeyboardTest::menuBarShowsTheKeyboardsItem()
{
    QFETCH(QSize, screen);
    RealProgram::Options options;
    options.screen = screen;
    RealProgram program(m_executable, options);
    QVERIFY(program.isStarted());
    QImage under;
    // It holds the keyboard; Alt goes to its bar once the bar's first rows are drawn there.
    const auto window = toWindow(program, m_toMenuBar, &under);
    QVERIFY(window);
    QVERIFY2(program.waitForDrawn(*window, QRect(0, 0, screen.width(), kBarRows), under),
             "the window draws no menu bar");
    const QImage rest = program.settledScreenshot();
    // Measured once the window is drawn: until then it may still be taking its place.
    const QRect inside = program.geometry(*window);
    // The menu bar runs along the window's top, its items' highlight from its first rows.
    const QRect strip(inside.left(), inside.top(), inside.width(), 80);
    // Only the bar is in its first rows: what else the window redraws meanwhile is not the fill.
    const QRect barRows(inside.left(), inside.top(), inside.width(), kBarRows);
    const auto inTheBar = [&inside](const Painted &p) {
        return isHighlight(p) && p.box.top() <= inside.top() + 6;
    };

    program.press({{RealProgram::kAlt}});
    QRgb fill = 0;
    Painted first;
    QVERIFY2(program.waitFor([&](const QList<Window> &) {
        const QImage shot = program.screenshot();
        fill = mostChangedColour(rest, shot, barRows);
        first = paintedIn(rest, shot, strip, fill);
        if (!inTheBar(first))
            return false;
        save(shot.copy(inside),
             QStringLiteral("%1-menubar-alt").arg(QCoreApplication::applicationName()));
        return true;
    }),
             "Alt highlights no item of the menu bar");

    program.press({{RealProgram::kRight}});
    Painted second;
    const bool moved = program.waitFor([&](const QList<Window> &) {
        const QImage shot = program.screenshot();
        second = paintedIn(rest, shot, strip, fill);
        if (!inTheBar(second) || second.box.left() < first.box.right() - 1)
            return false;
        save(shot.copy(inside),
             QStringLiteral("%1-menubar-right").arg(QCoreApplication::applicationName()));
        return true;
    });
    const auto box = [](const Painted &p) {
        return QStringLiteral("%1,%2 %3x%4 (%5 pixels)")
            .arg(p.box.x())
            .arg(p.box.y())
            .arg(p.box.width())
            .arg(p.box.height())
            .arg(p.count);
    };
    QVERIFY2(moved, QStringLiteral("the right arrow moves the highlight to no second item: the "
                                   "first at %1 in #%2, the last seen at %3")
                        .arg(box(first))
                        .arg(fill, 8, 16, QLatin1Char('0'))
                        .arg(box(second))
                        .toUtf8()
                        .constData());
    QCOMPARE(second.box.top(), first.box.top());

    program.press({{RealProgram::kEscape}});
    QVERIFY2(program.waitFor([&](const QList<Window> &) {
        return paintedIn(rest, program.screenshot(), strip, fill).count == 0;
    }),
             "after Escape an item stays highlighted");
}

} // namespace

QList<Key> menuBarItem(int right)
{
    QList<Key> keys{{RealProgram::kAlt}};
    const Key arrow{right < 0 ? RealProgram::kLeft : RealProgram::kRight};
    for (int i = 0; i < std::abs(right); ++i)
        keys.append(arrow);
    keys.append(Key{RealProgram::kReturn});
    return keys;
}

int runKeyboardTest(int argc, char *argv[], const QString &executable,
                    const QList<WindowByKeys> &windows,
                    const QList<QList<RealProgram::Key>> &toMenuBar)
{
    QCoreApplication application(argc, argv);
    if (toMenuBar.isEmpty()) {
        KeyboardTest test(executable, windows);
        return QTest::qExec(&test, argc, argv);
    }
    MenuBarKeyboardTest test(executable, windows, toMenuBar);
    return QTest::qExec(&test, argc, argv);
}

#include "keyboardtest.moc"
