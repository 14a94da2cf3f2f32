#pragma once

#include "realprogram.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A box (a message box, a dialog or a modal window) that a user without a mouse opens from a
// window and closes, by keys alone.
struct BoxByKeys
{
    QString name;
    QList<RealProgram::Key> open;
    QList<RealProgram::Key> close;
};

// A window reached by keys alone, the boxes opened from it one after another, and the window's
// own keys after each box.
struct WindowByKeys
{
    QString name;
    // From the first window to this one: the keys on each window in turn, each leading to the
    // next (nothing: the first window).
    QList<QList<RealProgram::Key>> toWindow{};
    QList<BoxByKeys> boxes{};
    // The window's own keys, pressed once before the first box and once after each. Their
    // effect: a change of what the window shows, wider than a text cursor's blink, or, with
    // `reopen`, the box they open again (closed then by its own keys).
    QList<RealProgram::Key> next{};
    bool reopen = false;
    QStringList arguments{};
    // Changes the program's folder before it starts (RealProgram::Options::prepareFolder).
    std::function<bool(const QString &folder)> prepareFolder{};
    // Changes the program's folder once the window is there and the window's own keys have
    // shown their effect, before the first box (a folder the window lists taken away).
    std::function<bool(const QString &folder)> beforeOpen{};
};

// Alt opens a window's menu bar on its first item; the arrows go `right` items to the right
// (to the left when negative, round from the first to the last), and Enter chooses the item.
QList<RealProgram::Key> menuBarItem(int right);

// The whole keyboard test of a program, run on the real program `executable` and returned by
// the test's main():
// - each of `windows`, without a window manager (a kiosk set-up for a switch user, where
//   nobody but the program gives its windows the keyboard) and under one: each box opens by
//   its keys and closes by its keys, the window under it holds the keyboard again, and its own
//   keys reach it;
// - when `toMenuBar` is given (the keys that lead, as WindowByKeys::toWindow, to a window with
//   a menu bar of two items or more), on each usual screen: Alt shows the bar's first item
//   highlighted, the right arrow the second, Escape none.
int runKeyboardTest(int argc, char *argv[], const QString &executable,
                    const QList<WindowByKeys> &windows,
                    const QList<QList<RealProgram::Key>> &toMenuBar = {});
