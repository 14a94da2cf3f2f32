/*
 * Filters one control's mouse press, release and move events. Moves become mouseMove with the held
 * buttons, the shift state and the position in twips; a left press followed by a left release
 * inside the control becomes click.
 */
#include "mousewatcher.h"

#include "twips.h"
#include "vbkeys.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

// The bits add up: left and right held together give 3.
int vbButtons(Qt::MouseButtons buttons)
{
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

} // namespace

MouseWatcher::MouseWatcher(QWidget *control) : QObject(control), m_control(control)
{
    // Tracking is on so that moves arrive with no button held too.
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

bool MouseWatcher::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != m_control || (type != QEvent::MouseButtonPress &&
                                 type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
        return QObject::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    // Passed up from a child that did not want it: the child's event, not ours.
    if (m_control->childAt(at))
        return QObject::eventFilter(watched, event);
    const int shift = vbkeys::shiftState(mouse->modifiers());
    const double x = twips::fromPixels(at.x()), y = twips::fromPixels(at.y());
    switch (type) {
    case QEvent::MouseButtonPress:
        // A press of any other button clears a pending click.
        m_pressed = mouse->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease: {
        // A release outside the control, after a drag away, gives no click.
        const bool clicked =
            m_pressed && mouse->button() == Qt::LeftButton && m_control->rect().contains(at);
        m_pressed = false;
        if (clicked)
            Q_EMIT click();
        break;
    }
    default:
        Q_EMIT mouseMove(vbButtons(mouse->buttons()), shift, x, y);
        break;
    }
    // The base returns false, so the control still handles the event itself.
    return QObject::eventFilter(watched, event);
}
