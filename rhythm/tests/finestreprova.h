#pragma once

#include "battolo.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/formwidget.h"
#include "forms/shape.h"
#include "vbcolor.h"

#include <QTest>
#include <QWidget>

// What the window tests read and do on real windows: controls by name, clicks in the middle
// of a control (through whatever shape lies over it), the element a shape shows.
namespace finestreprova {

inline QWidget *w(Form &f, const QString &name, int index = -1)
{
    auto *o = qobject_cast<QWidget *>(f.widget()->control(name, index));
    if (!o)
        qFatal("no control %s(%d)", qPrintable(name), index);
    return o;
}

inline QString testo(Form &f, const QString &name)
{
    return vbctl::caption(w(f, name));
}

inline bool visibile(Form &f, const QString &name, int index = -1)
{
    return w(f, name, index)->isVisible();
}

// A left click at `at` of the window's client area, delivered to the widget found there as a
// real click would be.
inline void clicca(Form &f, QPoint at)
{
    QWidget *area = f.widget()->clientArea();
    QWidget *sotto = area->childAt(at);
    QWidget *bersaglio = sotto ? sotto : area;
    QTest::mouseClick(bersaglio, Qt::LeftButton, {}, bersaglio->mapFrom(area, at));
}

// The centre of a control, in the client area's pixels.
inline QPoint centro(Form &f, const QString &name, int index = -1)
{
    QWidget *c = w(f, name, index);
    return c->mapTo(f.widget()->clientArea(), c->rect().center());
}

inline battolo::Elemento elemento(Form &f, const QString &name, int index)
{
    auto *s = qobject_cast<Shape *>(w(f, name, index));
    return {vb::fromQColor(s->fillColor()), static_cast<int>(s->kind())};
}

} // namespace finestreprova
