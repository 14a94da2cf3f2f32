#include "translateform.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "inifile.h"
#include "languagesupport.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

namespace {

// A control with a numeric tab count declares it in the property "Tabs"; a strip whose tabs
// are a collection of objects has none and keeps its design texts.
int tabCount(const QObject *control)
{
    bool ok = false;
    const int n = control->property("Tabs").toInt(&ok);
    return ok ? n : 0;
}

void setTabCaption(QObject *control, int i, const QString &text)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(control); tabs && i < tabs->count())
        tabs->setTabText(i, text);
    else if (auto *bar = qobject_cast<QTabBar *>(control); bar && i < bar->count())
        bar->setTabText(i, text);
}

} // namespace

void TranslateForm(FormWidget *window)
{
    if (!window)
        return;
    const auto file = languageFilePath(CurrentLanguage());
    // Without a language every lookup would fail: nothing changes.
    if (!file)
        return;
    const QString section = window->formName();
    const auto read = [&](const QString &key) { return ReadIni(*file, section, key); };

    if (!vbctl::caption(window).isEmpty()) {
        if (const auto title = read(section + QStringLiteral(".Caption")))
            vbctl::setCaption(window, *title);
    }
    if (const auto tag = read(section + QStringLiteral(".Tag")))
        vbctl::setTag(window, *tag);

    const QPointer<FormWidget> guard(window);
    QList<QPointer<QObject>> controls;
    for (QObject *control : window->controls())
        controls.append(control);
    for (const QPointer<QObject> &control : std::as_const(controls)) {
        if (!guard)
            return;
        if (!control)
            continue;
        const QString name = vbctl::name(control);
        const int index = vbctl::index(control);
        const QString prefix = index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name;

        if (const auto v = read(prefix + QStringLiteral(".Caption")); v && !v->isEmpty())
            vbctl::setCaption(control, *v);
        if (const auto v = read(prefix + QStringLiteral(".ToolTipText")); v && !v->isEmpty())
            vbctl::setToolTip(control, *v);
        if (const auto v = read(prefix + QStringLiteral(".Tag")); v && !v->isEmpty())
            vbctl::setTag(control, *v);

        // Tab n, one past the last, has no caption to set.
        const int tabs = tabCount(control);
        for (int i = 0; i < tabs; ++i) {
            if (const auto v = read(QStringLiteral("%1.TabCaption(%2)").arg(name).arg(i)))
                setTabCaption(control, i, *v);
        }
        // A click or key may be handled while the window is only partly translated.
        QCoreApplication::processEvents();
    }
}
