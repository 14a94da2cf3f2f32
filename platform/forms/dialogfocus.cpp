#include "dialogfocus.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

class DialogFocus final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Not the window system's own: a dialog minimised and restored under a window manager.
        if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) ||
            event->spontaneous())
            return false;
        if (!watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || window->windowType() != Qt::Dialog)
            return false;
        if (event->type() == QEvent::Show) {
            // Shown, not yet active: the window that has the keyboard is the one that opened it,
            // when the dialog names none.
            QWidget *opener = window->parentWidget() ? window->parentWidget()->window()
                                                     : QApplication::activeWindow();
            if (opener != window)
                m_openers.insert(window, opener);
        } else if (const QPointer<QWidget> opener = m_openers.take(window);
                   opener && opener->isVisible()) {
            opener->activateWindow();
        }
        return false;
    }

private:
    QHash<QObject *, QPointer<QWidget>> m_openers;
};

} // namespace

void returnFocusAfterDialogs()
{
    static QPointer<DialogFocus> watcher;
    if (!watcher && qApp) {
        watcher = new DialogFocus(qApp);
        qApp->installEventFilter(watcher);
    }
}
