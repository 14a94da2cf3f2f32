#include "dialogfocus.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace {

class DialogFocus final : public QObject
{
public:
    explicit DialogFocus(QApplication *application) : QObject(application)
    {
        connect(application, &QApplication::focusChanged, this, &DialogFocus::focusChanged);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only these: every event of every object comes here, some to objects half destroyed.
        const QEvent::Type type = event->type();
        if (type != QEvent::WindowActivate && type != QEvent::Show && type != QEvent::Hide)
            return false;
        if (!watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (type == QEvent::WindowActivate)
            leaveTheMenuBar(window);
        // Not the window system's own: a dialog minimised and restored under a window manager.
        else if (!event->spontaneous() && window->windowType() == Qt::Dialog)
            dialogShownOrHidden(window, type == QEvent::Show);
        return false;
    }

private:
    void dialogShownOrHidden(QWidget *dialog, bool shown)
    {
        if (shown) {
            // Shown, not yet active: the window that has the keyboard is the one that opened it,
            // when the dialog names none.
            QWidget *opener = dialog->parentWidget() ? dialog->parentWidget()->window()
                                                     : QApplication::activeWindow();
            if (opener != dialog)
                m_openers.insert(dialog, opener);
        } else if (const QPointer<QWidget> opener = m_openers.take(dialog);
                   opener && opener->isVisible()) {
            opener->activateWindow();
        }
    }

    // Alt gives a menu bar the focus and its end gives it back, but only while the window is
    // active: an item that opens a box ends it with the box's window active, and the bar kept
    // the focus, taking every key of the window without using it.
    void leaveTheMenuBar(QWidget *window)
    {
        auto *bar = qobject_cast<QMenuBar *>(window->focusWidget());
        // With a menu open the bar is still in use.
        if (!bar || QApplication::activePopupWidget())
            return;
        const QPointer<QWidget> before = m_beforeBar.value(bar);
        if (before && before->window() == window && before->isVisible() && before->isEnabled())
            before->setFocus(Qt::ActiveWindowFocusReason);
        else
            // The window then gives it to its first control.
            bar->clearFocus();
    }

    void focusChanged(QWidget *old, QWidget *now)
    {
        auto *bar = qobject_cast<QMenuBar *>(now);
        if (!bar || !old || qobject_cast<QMenuBar *>(old) || old->window() != bar->window())
            return;
        if (!m_beforeBar.contains(bar))
            connect(bar, &QObject::destroyed, this, [this, bar] { m_beforeBar.remove(bar); });
        m_beforeBar.insert(bar, old);
    }

    QHash<QObject *, QPointer<QWidget>> m_openers;
    // The control that had the focus when each menu bar took it.
    QHash<QObject *, QPointer<QWidget>> m_beforeBar;
};

} // namespace

void returnFocusAfterDialogs()
{
    static QPointer<DialogFocus> watcher;
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!watcher && application) {
        watcher = new DialogFocus(application);
        application->installEventFilter(watcher);
    }
}
