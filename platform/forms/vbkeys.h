#pragma once

#include "keycodes.h"

#include <QKeyEvent>
#include <QObject>

// Keys as the original programs see them: Windows virtual-key codes (keycodes.h) and a shift
// state (vbShiftMask, vbCtrlMask, vbAltMask added together).
namespace vbkeys {

// 0 for a key without a virtual-key code.
int keyCode(const QKeyEvent *event);
int shiftState(Qt::KeyboardModifiers modifiers);

// Emits `target`'s keyDown(keyCode, shift) for every press, repeats included, and its
// keyUp only for the real release.
template <class Target> void emitKey(Target *target, const QKeyEvent *event)
{
    const int code = keyCode(event);
    const int shift = shiftState(event->modifiers());
    if (event->type() == QEvent::KeyPress)
        Q_EMIT target->keyDown(code, shift);
    else if (!event->isAutoRepeat())
        Q_EMIT target->keyUp(code, shift);
}

} // namespace vbkeys

// Turns the key events a widget receives into KeyDown/KeyUp with virtual-key codes. KeyDown
// repeats while a key is held down; KeyUp comes once, when the key is really released. The
// events go on to the widget unchanged.
class KeyWatcher : public QObject
{
    Q_OBJECT

public:
    // Watches `widget`'s own key events; the watcher is a child of the widget.
    explicit KeyWatcher(QObject *widget);

Q_SIGNALS:
    void keyDown(int keyCode, int shift);
    void keyUp(int keyCode, int shift);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
