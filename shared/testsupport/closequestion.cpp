/*
 * Drives a real program's question on a window-manager close and checks each way of answering it.
 * closeAsks() is the base step: it requests the close, needs the program to settle on a dialog,
 * and returns that box. The other functions build on it by pressing Return or Escape, or by
 * closing the box, and then wait on the shown windows, the focus and the next form.
 */
#include "closequestion.h"

#include <QTest>

#include <algorithm>

using Window = RealProgram::Window;

bool waitForOnly(RealProgram &program, const Window &window, int ms)
{
    return program.waitFor(
        [&](const QList<Window> &shown) {
            // Exactly one window is shown, and it is `window`: a leftover box or a second form
            // fails the wait.
            return shown.size() == 1 && shown.first().id == window.id;
        },
        ms);
}

bool waitForNoDialog(RealProgram &program)
{
    return program.waitFor([](const QList<Window> &shown) {
        return std::none_of(shown.begin(), shown.end(), [](const Window &w) { return w.dialog; });
    });
}

std::optional<Window> closeAsks(RealProgram &program, const Window &window)
{
    program.requestClose(window);
    // Any outcome other than a dialog, including none settled, counts as not asking.
    if (program.settleAfter(window) != RealProgram::After::Dialog)
        return std::nullopt;
    return program.waitForDialog();
}

std::optional<Window> closeAndSayYes(RealProgram &program, const Window &window)
{
    if (!closeAsks(program, window))
        return std::nullopt;
    // Return takes the box's first button, "Sì"; a form other than `window` must then come.
    program.press({{RealProgram::kReturn}});
    return program.waitForNextForm(window.id);
}

void checkNoKeepsTheWindow(RealProgram &program, const Window &window, SayNo how)
{
    const auto box = closeAsks(program, window);
    QVERIFY2(box, "the window manager's close asks nothing");
    if (how == SayNo::Escape)
        program.press({{RealProgram::kEscape}});
    else
        program.requestClose(*box);
    QVERIFY(waitForOnly(program, window));
    QVERIFY(program.waitForFocus(window));
}

void checkCloseGoesBack(RealProgram &program, const Window &window, std::optional<SayNo> noFirst)
{
    // The program may have asked before, in an earlier row.
    const int before = program.dialogsShown();
    if (noFirst) {
        checkNoKeepsTheWindow(program, window, *noFirst);
        // QVERIFY in the helper returns only from it, so its failure is checked here before going
        // on.
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(closeAsks(program, window), "the window manager's close asks nothing");
    program.press({{RealProgram::kReturn}});
    // The question gone first: until then the program has not gone on.
    QVERIFY(waitForNoDialog(program));
    QCOMPARE(program.settleAfter(window), std::optional(RealProgram::After::Form));
    QVERIFY(program.waitForNextForm(window.id));
    QVERIFY(program.isRunning());
    // The count is a difference because earlier rows may already have asked. With "No" first the
    // question came twice, so 3 before gives 5 after; otherwise it gives 4.
    QCOMPARE(program.dialogsShown() - before, noFirst ? 2 : 1);
}

void checkMenuWindowCloseGoesBack(const QString &executable,
                                  const QList<RealProgram::Key> &pastStart, int tab,
                                  bool windowManager, bool noFirst)
{
    RealProgram program(executable, {.windowManager = windowManager});
    QVERIFY(program.isStarted());
    const auto menu = program.startToNextForm(pastStart);
    QVERIFY(menu);
    // `tab` Tabs and then one Space: a `tab` of 2 presses Tab, Tab, Space.
    program.press(QList<RealProgram::Key>(tab, {RealProgram::kTab})
                  << RealProgram::Key{RealProgram::kSpace});
    const auto window = program.waitForNextForm(menu->id);
    QVERIFY(window);
    checkCloseGoesBack(program, *window, noFirst ? std::optional(SayNo::Escape) : std::nullopt);
}
