/*
 * Implements the form window: a client widget placed under an optional menu bar, an ordered list
 * of weak pointers to the form's controls found by case-insensitive name, and run-time loading of
 * control array members by copying the lowest member. placeClient keeps the client area below the
 * bar's visible height; it runs on resize, on a show by the program and when the bar's actions
 * change. Key events of the whole application reach handleKey through a filter installed on the
 * application in the constructor and removed in the destructor, and only those aimed at this
 * window or its descendants become key signals.
 */
#include "formwidget.h"

#include "controlcopy.h"
#include "controls.h"
#include "twips.h"
#include "vbkeys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QScreen>

#include <algorithm>

FormWidget::FormWidget(const QString &formName, QWidget *parent) : QWidget(parent)
{
    setObjectName(formName);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    // On the application, so the filter sees key events bound for any widget; handleKey drops
    // those outside this window.
    qApp->installEventFilter(this);
    // With no menu bar yet the bar's height is 0, so the client area takes the whole window.
    placeClient();
}

FormWidget::~FormWidget()
{
    qApp->removeEventFilter(this);
}

QMenuBar *FormWidget::menuBar()
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        // Keeps the bar a child drawn inside the window, whose height placeClient subtracts from
        // the client area.
        m_menuBar->setNativeMenuBar(false);
        // Items shown or hidden change the bar's height and so the client area.
        m_menuBar->installEventFilter(this);
        placeClient();
    }
    return m_menuBar;
}

QList<QObject *> FormWidget::controls() const
{
    QList<QObject *> out;
    // Destroyed controls leave null QPointer entries in m_controls; they are skipped here rather
    // than removed.
    for (const QPointer<QObject> &c : m_controls) {
        if (c)
            out.append(c);
    }
    return out;
}

void FormWidget::addControl(QObject *control)
{
    // Null and repeated pointers are ignored, so a control keeps the place of its first addition.
    if (control && !m_controls.contains(control))
        m_controls.append(control);
}

QObject *FormWidget::control(const QString &name, int index) const
{
    // An array member's name carries its index in parentheses: name "Btn" with index 3 looks for
    // "Btn(3)".
    const QString wanted = index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;
    for (const QPointer<QObject> &c : m_controls) {
        // The first match in collection order wins.
        if (c && c->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
            return c;
    }
    return nullptr;
}

QList<QObject *> FormWidget::members(const QString &name) const
{
    QList<QObject *> out;
    for (QObject *c : controls()) {
        if (vbctl::index(c) >= 0 && vbctl::name(c).compare(name, Qt::CaseInsensitive) == 0)
            out.append(c);
    }
    // Sorted by index, so first() is the lowest member and last() the highest.
    std::sort(out.begin(), out.end(),
              [](QObject *a, QObject *b) { return vbctl::index(a) < vbctl::index(b); });
    return out;
}

QObject *FormWidget::loadMember(const QString &name, int index)
{
    // A negative index, or one already in use, gives nullptr before anything is copied.
    if (index < 0 || control(name, index))
        return nullptr;
    const QList<QObject *> array = members(name);
    if (array.isEmpty())
        return nullptr;
    QObject *copy = copyControl(array.first());
    if (!copy)
        return nullptr;
    // The copy takes the array's name with the new index, so control(name, index) finds it from
    // now on.
    vbctl::setName(copy, vbctl::name(array.first()), index);
    if (auto *item = qobject_cast<QAction *>(copy)) {
        // Right after the array's last item in every menu that shows the array.
        auto *last = qobject_cast<QAction *>(array.last());
        // An action can sit in several menus, and each one gets the copy. Example: actions [A,
        // last, B] give insertAction(B, item); when last is at the end, a null "before" appends.
        for (QObject *holder : last->associatedObjects()) {
            auto *menu = qobject_cast<QWidget *>(holder);
            if (!menu)
                continue;
            const QList<QAction *> actions = menu->actions();
            const qsizetype at = actions.indexOf(last);
            menu->insertAction(at + 1 < actions.size() ? actions.at(at + 1) : nullptr, item);
        }
    }
    // Only members recorded here can be removed by unloadMember.
    m_loadedMembers.insert(copy);
    addControl(copy);
    return copy;
}

bool FormWidget::unloadMember(const QString &name, int index)
{
    QObject *member = index >= 0 ? control(name, index) : nullptr;
    // remove() is false for design-time members, which are never in m_loadedMembers.
    if (!member || !m_loadedMembers.remove(member))
        return false;
    m_controls.removeAll(member);
    // It may be the sender of the event being handled: hide it now, free it later.
    member->setObjectName(QString());
    vbctl::setVisible(member, false);
    member->deleteLater();
    return true;
}

int FormWidget::menuBarHeight() const
{
    // No bar, or a bar whose items are all hidden, takes no height.
    if (!m_menuBar)
        return 0;
    const QList<QAction *> actions = m_menuBar->actions();
    const bool any = std::any_of(actions.begin(), actions.end(),
                                 [](const QAction *a) { return a->isVisible(); });
    if (!any)
        return 0;
    // The height for the current width, with a width of 0 raised to 1; when heightForWidth gives
    // no answer (0 or less), the size hint's height is used.
    const int h = m_menuBar->heightForWidth(std::max(1, width()));
    return h > 0 ? h : m_menuBar->sizeHint().height();
}

void FormWidget::placeClient()
{
    const int bar = menuBarHeight();
    if (m_menuBar) {
        // An empty bar is hidden rather than left at zero height.
        m_menuBar->setVisible(bar > 0);
        m_menuBar->setGeometry(0, 0, width(), bar);
    }
    // The height is clamped at 0 when the window is shorter than the bar.
    m_client->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

double FormWidget::scaleWidth() const
{
    return twips::fromPixels(width());
}

double FormWidget::scaleHeight() const
{
    return twips::fromPixels(std::max(0, height() - menuBarHeight()));
}

double FormWidget::outerWidth() const
{
    // The frame geometry includes the window frame and the title bar.
    return twips::fromPixels(frameGeometry().width());
}

double FormWidget::outerHeight() const
{
    return twips::fromPixels(frameGeometry().height());
}

void FormWidget::setKeyPreview(bool on)
{
    m_keyPreview = on;
}

void FormWidget::setBorderless(bool on)
{
    setWindowFlag(Qt::FramelessWindowHint, on);
}

void FormWidget::fillScreen()
{
    // Falls back to the primary screen when the window has none yet; with no screen at all nothing
    // changes.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    // The outer frame, title bar included, is what covers the screen.
    const QRect fuori = frameGeometry(), dentro = geometry();
    // The margins are the frame's thickness on each side. Example: a 4 px frame with a 30 px title
    // bar on a 1920x1080 screen gives (4, 30) with size 1912x1046.
    setGeometry(s->geometry().marginsRemoved(
        QMargins(dentro.left() - fuori.left(), dentro.top() - fuori.top(),
                 fuori.right() - dentro.right(), fuori.bottom() - dentro.bottom())));
}

void FormWidget::showWindow()
{
    // The geometry is set before show, so the window appears already covering the screen.
    if (m_openMaximized && (windowFlags() & Qt::FramelessWindowHint)) {
        fillScreen();
        show();
    } else if (m_openMaximized) {
        showMaximized();
    } else {
        show();
    }
}

void FormWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeClient();
    Q_EMIT resized();
}

void FormWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system (a restore, for example); only a show by
    // the program lays out again and emits shown.
    if (!event->spontaneous()) {
        placeClient();
        Q_EMIT shown();
    }
}

void FormWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        Q_EMIT hidden();
}

void FormWidget::closeEvent(QCloseEvent *event)
{
    // The close is refused only while a receiver is connected; otherwise the default close
    // handling runs.
    if (isSignalConnected(QMetaMethod::fromSignal(&FormWidget::closeRequested))) {
        event->ignore();
        Q_EMIT closeRequested();
        return;
    }
    QWidget::closeEvent(event);
}

bool FormWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        handleKey(watched, event);
        break;
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
    case QEvent::ActionRemoved:
        // Action events of other widgets also pass through the application filter; only the bar's
        // change the layout.
        if (watched == m_menuBar)
            placeClient();
        break;
    default:
        break;
    }
    // The base returns false, so the event still goes on to its receiver.
    return QWidget::eventFilter(watched, event);
}

// Watches every key event of the application. A key event goes first to the focus widget and
// then, while nobody accepts it, up to its parents; only the first delivery counts.
void FormWidget::handleKey(QObject *receiver, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(receiver);
    // Keys for widgets of other windows are left alone.
    if (!w || (w != this && !isAncestorOf(w)))
        return;
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const SeenKey seen{event, event->type(), keyEvent->key(), keyEvent->timestamp()};
    auto *previous = qobject_cast<QWidget *>(m_keyReceiver.data());
    // Example: a key that a child ignores comes again, unchanged, to that child's parent; the same
    // SeenKey and a receiver that is the previous one's parent mark it as passed up, so it is not
    // reported twice.
    const bool passedUp = seen == m_keyEvent && previous && previous->parentWidget() == w;
    m_keyEvent = seen;
    // Updated at every delivery, so a chain through several parents is recognised one step at a
    // time.
    m_keyReceiver = w;
    // The menu bar has the focus only while Alt lets the keys walk its items: they are its own.
    if (passedUp || w == m_menuBar)
        return;
    // Without key preview, only keys delivered to the window itself or to its client area are
    // reported.
    if (!m_keyPreview && w != this && w != m_client)
        return;
    vbkeys::emitKey(this, keyEvent);
}
