#include "keyboardtest.h"

#include "windowtesting.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QTest>
#include <QThread>

namespace {

using Key = RealProgram::Key;

// Polls `condition` for at most `ms`.
bool within(int ms, const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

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

// The first window, then each window that the keys of a step lead to.
std::optional<RealProgram::Window> toWindow(RealProgram &program, const QList<QList<Key>> &steps)
{
    auto window = program.waitForNextForm();
    for (const QList<Key> &keys : steps) {
        if (!window)
            break;
        program.press(keys);
        window = program.waitForNextForm(window->id);
    }
    return window;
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
    KeyboardTest(const QString &executable, const QList<BoxByKeys> &boxes)
        : m_executable(executable), m_boxes(boxes)
    {
    }

private Q_SLOTS:
    void keysReachTheWindowAfterABox_data();
    void keysReachTheWindowAfterABox();

protected:
    QString m_executable;

private:
    QList<BoxByKeys> m_boxes;
};

// The same for a program with a menu bar.
class MenuBarKeyboardTest : public KeyboardTest
{
    Q_OBJECT

public:
    MenuBarKeyboardTest(const QString &executable, const QList<BoxByKeys> &boxes,
                        const QList<QList<Key>> &toMenuBar)
        : KeyboardTest(executable, boxes), m_toMenuBar(toMenuBar)
    {
    }

private Q_SLOTS:
    void menuBarShowsTheKeyboardsItem_data();
    void menuBarShowsTheKeyboardsItem();

private:
    QList<QList<Key>> m_toMenuBar;
};

void KeyboardTest::keysReachTheWindowAfterABox_data()
{
    QTest::addColumn<int>("box");
    for (int i = 0; i < m_boxes.size(); ++i)
        QTest::newRow(qPrintable(m_boxes.at(i).name)) << i;
}

void KeyboardTest::keysReachTheWindowAfterABox()
{
    QFETCH(int, box);
    const BoxByKeys &path = m_boxes.at(box);
    RealProgram::Options options;
    options.prepareFolder = path.prepareFolder;
    RealProgram program(m_executable, options);
    QVERIFY(program.isStarted());
    QVERIFY(toWindow(program, path.toWindow));
    if (path.beforeOpen)
        QVERIFY(path.beforeOpen(program.programFolder()));
    program.press(path.open);
    QVERIFY(program.waitForDialog());
    program.press(path.close);
    // The box gone, a form of the program holds the keyboard again.
    const auto window = program.waitForNextForm();
    QVERIFY2(window, "after the box, no window of the program has the keyboard");
    for (const RealProgram::Window &w : program.windows())
        QVERIFY(!w.dialog);

    program.press(path.next);
    switch (path.reaction) {
    case RealProgram::After::Dialog:
        QVERIFY(program.waitForDialog());
        QCOMPARE(program.dialogsShown(), 2);
        break;
    case RealProgram::After::Form:
        QCOMPARE(program.settleAfter(*window), std::optional(RealProgram::After::Form));
        break;
    case RealProgram::After::Ended:
        QCOMPARE(program.waitForExit(), std::optional<int>(0));
        break;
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
    const auto window = toWindow(program, m_toMenuBar);
    QVERIFY(window);
    const QRect inside = program.geometry(*window);
    // The menu bar runs along the window's top.
    const QRect strip(inside.left(), inside.top(), inside.width(), 80);
    const QImage rest = program.settledScreenshot();

    program.press({{RealProgram::kAlt}});
    QRgb fill = 0;
    Painted first;
    QVERIFY2(
        within(5000,
               [&] {
                   const QImage shot = program.screenshot();
                   fill = mostChangedColour(rest, shot, strip);
                   first = paintedIn(rest, shot, strip, fill);
                   if (!isHighlight(first))
                       return false;
                   save(shot.copy(inside),
                        QStringLiteral("%1-menubar-alt").arg(QCoreApplication::applicationName()));
                   return true;
               }),
        "Alt highlights no item of the menu bar");

    program.press({{RealProgram::kRight}});
    Painted second;
    QVERIFY2(
        within(5000,
               [&] {
                   const QImage shot = program.screenshot();
                   second = paintedIn(rest, shot, strip, fill);
                   if (!isHighlight(second) || second.box.left() < first.box.right() - 1)
                       return false;
                   save(
                       shot.copy(inside),
                       QStringLiteral("%1-menubar-right").arg(QCoreApplication::applicationName()));
                   return true;
               }),
        "the right arrow moves the highlight to no second item");
    QCOMPARE(second.box.top(), first.box.top());

    program.press({{RealProgram::kEscape}});
    QVERIFY2(
        within(5000, [&] { return paintedIn(rest, program.screenshot(), strip, fill).count == 0; }),
        "after Escape an item stays highlighted");
}

} // namespace

BoxByKeys lastMenuItemAnsweredNo(const QString &name, const QList<QList<Key>> &toWindow)
{
    const QList<Key> lastItem = {{RealProgram::kAlt}, {RealProgram::kLeft}, {RealProgram::kReturn}};
    return {.name = name,
            .toWindow = toWindow,
            .open = lastItem,
            .close = {{RealProgram::kEscape}},
            .next = lastItem};
}

int runKeyboardTest(int argc, char *argv[], const QString &executable,
                    const QList<BoxByKeys> &boxes, const QList<QList<RealProgram::Key>> &toMenuBar)
{
    QCoreApplication application(argc, argv);
    if (toMenuBar.isEmpty()) {
        KeyboardTest test(executable, boxes);
        return QTest::qExec(&test, argc, argv);
    }
    MenuBarKeyboardTest test(executable, boxes, toMenuBar);
    return QTest::qExec(&test, argc, argv);
}

#include "keyboardtest.moc"
