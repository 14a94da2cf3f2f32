#include "windowtesting.h"

#include "forms/commandbutton.h"
#include "forms/formwidget.h"
#include "vbtimer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

namespace windowtesting {

void flushEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString screenshotFolder()
{
    return QStringLiteral(TRALVI_SCREENSHOT_FOLDER);
}

bool saveScreenshot(QWidget *w, const QString &name)
{
    if (!qEnvironmentVariableIsSet("TRALVI_SCREENSHOTS"))
        return true;
    const QString folder = screenshotFolder();
    QDir().mkpath(folder);
    const QSize screen = w->screen()->size();
    return w->grab().save(QStringLiteral("%1/%2-%3x%4.png")
                              .arg(folder, name)
                              .arg(screen.width())
                              .arg(screen.height()));
}

QStringList cutTexts(FormWidget *w)
{
    QStringList out;
    for (QObject *c : w->controls()) {
        auto *widget = qobject_cast<QWidget *>(c);
        if (!widget || !widget->isVisibleTo(w) || widget->size().isEmpty())
            continue;
        bool cut = false;
        if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
            cut = widget->sizeHint().width() > widget->width();
        } else if (auto *b = qobject_cast<QAbstractButton *>(widget); b && !b->text().isEmpty()) {
            // The style's smallest button is no cut: only a caption that cannot show whole.
            cut = b->sizeHint().width() > b->width() &&
                  oneLineCaptionWidth(b->font(), b->text()) > b->width();
        } else if (auto *l = qobject_cast<QLabel *>(widget); l && !l->text().isEmpty()) {
            cut = l->heightForWidth(l->width()) > l->height();
        }
        if (cut)
            out << c->objectName();
    }
    return out;
}

QStringList controlsOutside(FormWidget *w)
{
    QStringList out;
    const QRect area = w->clientArea()->rect();
    for (QObject *c : w->controls()) {
        auto *widget = qobject_cast<QWidget *>(c);
        if (!widget || !widget->isVisibleTo(w) || widget->parentWidget() != w->clientArea())
            continue;
        if (!area.contains(widget->geometry()))
            out << c->objectName();
    }
    return out;
}

bool tick(QObject *timer)
{
    auto *t = qobject_cast<VbTimer *>(timer);
    if (!t || !t->enabled())
        return false;
    Q_EMIT t->timeout();
    return true;
}

} // namespace windowtesting
