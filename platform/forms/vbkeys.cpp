/*
 * Maps Qt key events to Windows virtual-key codes and Qt modifiers to the shift mask. KeyWatcher
 * passes each key press and release of the widget it watches through emitKey. keyCode checks the
 * keypad table first when the keypad modifier is set. After that it checks letters and digits,
 * then function keys, then a table of named keys, and returns 0 for anything unmatched.
 */
#include "vbkeys.h"

#include <QKeyEvent>

namespace vbkeys {
namespace {

// Keypad 3 gives vbKeyNumpad0 + 3 = 99. The keypad decimal key gives 110 whether Qt reports it as
// a period or a comma. Other keys give 0, so keyCode falls back to the main-keyboard mapping.
int keypadCode(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return vbKeyNumpad0 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    default:
        return 0;
    }
}

} // namespace

int keyCode(const QKeyEvent *event)
{
    const int key = event->key();
    // Without this step, keypad digits would come out as the top-row codes 48 to 57.
    if (event->modifiers() & Qt::KeypadModifier) {
        if (const int code = keypadCode(key))
            return code;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // Qt uses the ASCII capitals and digits, as the virtual keys do
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return vbKeyBack;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab but is the same physical key.
    case Qt::Key_Backtab:
        return vbKeyTab;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return vbKeyLeft;
    case Qt::Key_Up:
        return vbKeyUp;
    case Qt::Key_Right:
        return vbKeyRight;
    case Qt::Key_Down:
        return vbKeyDown;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return vbKeyDelete;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    // Ctrl+Shift gives 1 | 2 = 3.
    if (modifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

} // namespace vbkeys

KeyWatcher::KeyWatcher(QObject *widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

bool KeyWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        vbkeys::emitKey(this, static_cast<QKeyEvent *>(event));
    return QObject::eventFilter(watched, event);
}
