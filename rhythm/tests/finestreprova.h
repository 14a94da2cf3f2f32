#pragma once

#include "rhythm/core/battolo.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/formwidget.h"
#include "forms/shape.h"
#include "vbcolor.h"

#include <QMap>
#include <QTest>
#include <QWidget>

namespace battolo {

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

// A left click at `at` of the window's client area, through the window system: the widget
// found there takes it, as it takes a real click.
inline void clicca(Form &f, QPoint at)
{
    QWidget *finestra = f.widget();
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {},
                      f.widget()->clientArea()->mapTo(finestra, at));
}

// A key pressed and released, delivered by the window system to the widget with the focus.
inline void tasto(Form &f, Qt::Key key)
{
    QTest::keyClick(f.widget()->windowHandle(), key);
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

// What the child must find, read from what shows: in a row the cell one period back from the
// first empty box (A B, A B C, A B C C); in the table the colour and the shape that show only
// twice.
inline battolo::Elemento atteso(Form &f, int numero)
{
    if (numero < 4) {
        int i = 0;
        while (visibile(f, QStringLiteral("Shape1"), i))
            ++i;
        return elemento(f, QStringLiteral("Shape1"), i - (numero + 1));
    }
    QMap<long long, int> colori;
    QMap<int, int> forme;
    for (int i = 0; i < 9; ++i)
        if (visibile(f, QStringLiteral("Shape1"), i)) {
            const battolo::Elemento e = elemento(f, QStringLiteral("Shape1"), i);
            ++colori[e.colore];
            ++forme[e.forma];
        }
    return {colori.key(2), forme.key(2)};
}

// The first answer box showing `e`, or (when `uguale` is false) not showing it; -1 when none.
inline int casella(Form &f, const battolo::Elemento &e, bool uguale = true)
{
    for (int i = 0; i < 5; ++i)
        if ((elemento(f, QStringLiteral("Shape2"), i) == e) == uguale)
            return i;
    return -1;
}

} // namespace finestreprova

} // namespace battolo
