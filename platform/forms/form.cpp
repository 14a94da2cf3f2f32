#include "form.h"

#include "formwidget.h"
#include "vbtimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace {

struct Program
{
    QList<QPointer<Form>> loaded;
    // Forms in the order they were last active, the most recent last.
    QList<QPointer<Form>> recent;
    QPointer<Form> active;
    bool quitWhenLastUnloaded = true;
    std::function<void()> quitHandler;
};

Program &program()
{
    static Program p;
    return p;
}

void dropDeadForms()
{
    program().loaded.removeAll(nullptr);
    program().recent.removeAll(nullptr);
}

// A click into a shown form that is not the active one makes it active. Clicks into message
// boxes, dialogs and menus' pop-ups are not forms and change nothing.
class ClickWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            for (const QPointer<Form> &f : program().loaded) {
                if (f && f->widget() == window && !f->isActive() && window->isVisible()) {
                    f->show();
                    break;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void watchClicks()
{
    static ClickWatcher *watcher = nullptr;
    if (!watcher && qApp) {
        watcher = new ClickWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
}

} // namespace

Form::Form(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

Form::~Form()
{
    // The subclass is gone already: none of its handlers may run from here on.
    Program &p = program();
    p.loaded.removeAll(this);
    p.recent.removeAll(this);
    if (p.active == this)
        p.active = nullptr;
    if (m_widget) {
        disconnect(m_widget, nullptr, this, nullptr);
        delete m_widget.data();
    }
}

void Form::load()
{
    if (isLoaded())
        return;
    FormWidget *w = createWidget();
    if (!w)
        return;
    m_widget = w;
    connect(w, &FormWidget::closeRequested, this, [this] { closeRequest(); });
    connect(w, &FormWidget::hidden, this, [this] { FormManager::formHidden(this); });
    FormManager::formLoaded(this);
    onLoad();
    if (isLoaded())
        Q_EMIT loaded();
}

void Form::show()
{
    load();
    if (!isLoaded())
        return;
    if (!m_widget->isVisible()) {
        m_widget->showWindow();
        m_widget->activateWindow();
    } else if (!m_widget->isActiveWindow()) {
        m_widget->raise();
        m_widget->activateWindow();
    }
    FormManager::activate(this);
}

void Form::showModal()
{
    load();
    if (!isLoaded())
        return;
    QPointer<FormWidget> w = m_widget;
    if (!w->isVisible())
        w->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(w, &FormWidget::hidden, &loop, &QEventLoop::quit);
    connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    show();
    // Its Load or Activate may already have closed it.
    if (w && w == m_widget && w->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (w && !w->isVisible())
        w->setWindowModality(Qt::NonModal);
}

void Form::hide()
{
    if (m_widget)
        m_widget->hide();
}

void Form::unload()
{
    if (!isLoaded() || m_unloading)
        return;
    m_unloading = true;
    onUnload();
    FormWidget *w = m_widget;
    m_widget = nullptr;
    disconnect(w, nullptr, this, nullptr);
    const bool wasActive = isActive();
    // Until it is freed nothing of it may run: no tick, no key.
    for (VbTimer *timer : w->findChildren<VbTimer *>())
        timer->setEnabled(false);
    w->blockSignals(true);
    w->hide();
    // The caller may be one of its controls' handlers: free it once that has returned.
    w->deleteLater();
    m_unloading = false;
    FormManager::formUnloaded(this, wasActive);
    Q_EMIT unloaded();
}

bool Form::isActive() const
{
    return program().active == this;
}

QList<Form *> FormManager::loadedForms()
{
    dropDeadForms();
    QList<Form *> out;
    for (const QPointer<Form> &f : program().loaded)
        out.append(f);
    return out;
}

Form *FormManager::activeForm()
{
    return program().active;
}

void FormManager::setQuitWhenLastUnloaded(bool on)
{
    program().quitWhenLastUnloaded = on;
}

void FormManager::setQuitHandler(std::function<void()> handler)
{
    program().quitHandler = std::move(handler);
}

void FormManager::quit()
{
    if (program().quitHandler)
        program().quitHandler();
    else
        // Not quit(): that first asks every window to close, and a window that turns a close
        // request into its exit question would ask again.
        QCoreApplication::exit(0);
}

void FormManager::formLoaded(Form *form)
{
    watchClicks();
    dropDeadForms();
    program().loaded.append(form);
}

void FormManager::formUnloaded(Form *form, bool wasActive)
{
    Program &p = program();
    p.loaded.removeAll(form);
    p.recent.removeAll(form);
    dropDeadForms();
    if (wasActive) {
        p.active = nullptr;
        activateMostRecent();
    }
    if (p.loaded.isEmpty() && p.quitWhenLastUnloaded) {
        // Code that unloads its own form and then shows another one keeps the program alive.
        QTimer::singleShot(0, qApp, [] {
            Program &p = program();
            dropDeadForms();
            if (!p.loaded.isEmpty() || !p.quitWhenLastUnloaded)
                return;
            quit();
        });
    }
}

void FormManager::formHidden(Form *form)
{
    Program &p = program();
    if (p.active != form)
        return;
    p.active = nullptr;
    form->onDeactivate();
    if (!p.active)
        activateMostRecent();
}

void FormManager::activate(Form *form)
{
    Program &p = program();
    if (p.active == form)
        return;
    QPointer<Form> old = p.active;
    p.active = form;
    p.recent.removeAll(form);
    p.recent.append(form);
    if (old)
        old->onDeactivate();
    // Deactivate may have moved on to yet another form.
    if (p.active == form && form->isLoaded()) {
        form->onActivate();
        Q_EMIT form->activated();
    }
}

void FormManager::activateMostRecent()
{
    Program &p = program();
    for (qsizetype i = p.recent.size() - 1; i >= 0; --i) {
        Form *f = p.recent.at(i);
        if (f && f->isLoaded() && f->widget()->isVisible()) {
            f->widget()->activateWindow();
            activate(f);
            return;
        }
    }
}
