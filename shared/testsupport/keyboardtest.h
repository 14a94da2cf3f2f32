#pragma once

#include "realprogram.h"

#include <QList>
#include <QString>

#include <functional>

// How a user without a mouse reaches a message box or a dialog of a program, leaves it, and
// goes on with the keys alone.
struct BoxByKeys
{
    QString name;
    // From the first window to the one the box opens over: the keys on each window in turn,
    // each leading to the next (nothing: the box opens over the first window).
    QList<QList<RealProgram::Key>> toWindow{};
    QList<RealProgram::Key> open{};
    QList<RealProgram::Key> close{};
    // The next keys on the window, and what they bring: a dialog, another form, or the end.
    QList<RealProgram::Key> next{};
    RealProgram::After reaction = RealProgram::After::Dialog;
    // Changes the program's folder before it starts (RealProgram::Options::prepareFolder).
    std::function<bool(const QString &folder)> prepareFolder{};
    // Changes the program's folder once the window is there, before the keys that open the box
    // (a folder the window lists taken away).
    std::function<bool(const QString &folder)> beforeOpen{};
};

// The question that the last item of a window's menu bar asks ("Esci", "Torna al menù"),
// reached from the window that `toWindow` leads to by Alt, which opens the bar on its first
// item, and the left arrow; answered "No" by Escape, and asked again by the same keys.
BoxByKeys lastMenuItemAnsweredNo(const QString &name,
                                 const QList<QList<RealProgram::Key>> &toWindow);

// The whole keyboard test of a program, run on the real program `executable` without a window
// manager (a kiosk set-up for a switch user, where nobody but the program gives its windows the
// keyboard) and returned by the test's main():
// - each of `boxes`: the box opens by its keys and closes by its keys, the window under it
//   holds the keyboard again, and the next keys reach it;
// - when `toMenuBar` is given (the keys that lead, as BoxByKeys::toWindow, to a window with a
//   menu bar of two items or more), on each usual screen: Alt shows the bar's first item
//   highlighted, the right arrow the second, Escape none.
int runKeyboardTest(int argc, char *argv[], const QString &executable,
                    const QList<BoxByKeys> &boxes,
                    const QList<QList<RealProgram::Key>> &toMenuBar = {});
