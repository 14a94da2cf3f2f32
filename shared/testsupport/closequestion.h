#pragma once

#include "realprogram.h"

#include <optional>

// The question a real program asks when one of its windows is closed by the window manager
// (WM_DELETE_WINDOW, as Alt+F4 or a title bar's close sends it), as the window's own "Esci"
// asks it. The check...() functions check as QVERIFY does, inside a test function: a test that
// goes on after one returns first when QTest::currentTestFailed().

// Waits until the program shows `window` and no other window, at most `ms`.
bool waitForOnly(RealProgram &program, const RealProgram::Window &window,
                 int ms = RealProgram::kPatienceMs);

// Waits until no dialog of the program is on the screen: a question answered has gone.
bool waitForNoDialog(RealProgram &program);

// `window` closed by the window manager: the question's box, once the program settles on it
// and it holds the keyboard; nothing when the program does not ask.
std::optional<RealProgram::Window> closeAsks(RealProgram &program,
                                             const RealProgram::Window &window);

// `window` closed by the window manager and its question answered "Sì" (Enter, on the first
// button): the form the program goes on to, holding the keyboard; nothing when the question
// or the form does not come.
std::optional<RealProgram::Window> closeAndSayYes(RealProgram &program,
                                                  const RealProgram::Window &window);

// How a user says "No" to the question: Escape, or the window manager's close of its box.
enum class SayNo { Escape, CloseTheBox };

// `window` closed by the window manager asks, and "No" keeps it: alone on the screen and
// holding the keyboard again, also where no window manager gives it back.
void checkNoKeepsTheWindow(RealProgram &program, const RealProgram::Window &window, SayNo how);

// A window whose close asks whether to go back to the menu: "No" first, when `noFirst` says
// how, keeps it; asked again, "Sì" takes the question and the window away, and the program
// goes on with another form holding the keyboard. Each asking shows one question.
void checkCloseGoesBack(RealProgram &program, const RealProgram::Window &window,
                        std::optional<SayNo> noFirst = std::nullopt);

// The real program `executable`, on a display with or without a window manager: `pastStart` on
// its first window leads to the menu, `tab` Tabs and Space there open a window, and that
// window's close goes back as checkCloseGoesBack() checks, "No" (Escape) first or not.
void checkMenuWindowCloseGoesBack(const QString &executable,
                                  const QList<RealProgram::Key> &pastStart, int tab,
                                  bool windowManager, bool noFirst);
