/*
 * Makes a hidden copy of a control for a control array. copyControl handles menu items itself and
 * passes widgets to copyKind. copyKind tries each custom control type through copyOf, then three
 * stock Qt types. State shared by every kind (font, palette, tooltip, enabled flag, cursor,
 * dynamic properties and geometry) is copied afterwards.
 */
#include "controlcopy.h"

#include "commandbutton.h"
#include "controls.h"
#include "imagebox.h"
#include "label.h"
#include "line.h"
#include "picturebox.h"
#include "shape.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace {

// Returns nullptr when source is not a T, so that copyKind can try the next type. T needs a parent
// constructor and copyStateFrom.
template <typename T> T *copyOf(const QWidget *source, QWidget *parent)
{
    const auto *from = qobject_cast<const T *>(source);
    if (!from)
        return nullptr;
    auto *to = new T(parent);
    to->copyStateFrom(*from);
    return to;
}

QWidget *copyKind(const QWidget *source, QWidget *parent)
{
    if (auto *w = copyOf<PictureBox>(source, parent))
        return w;
    if (auto *w = copyOf<ImageBox>(source, parent))
        return w;
    if (auto *w = copyOf<Label>(source, parent))
        return w;
    if (auto *w = copyOf<CommandButton>(source, parent))
        return w;
    if (auto *w = copyOf<Shape>(source, parent))
        return w;
    if (auto *w = copyOf<Line>(source, parent))
        return w;
    // Stock check boxes, radio buttons and line edits carry over only their text; their checked
    // state starts at the default.
    if (const auto *from = qobject_cast<const QCheckBox *>(source))
        return new QCheckBox(from->text(), parent);
    if (const auto *from = qobject_cast<const QRadioButton *>(source))
        return new QRadioButton(from->text(), parent);
    if (const auto *from = qobject_cast<const QLineEdit *>(source))
        return new QLineEdit(from->text(), parent);
    return nullptr;
}

QAction *copyMenuItem(const QAction *source)
{
    // The copy shares the source's parent. Separators skip makeMenuItem, which would otherwise
    // leave the check mark to the program.
    auto *to = new QAction(source->text(), source->parent());
    if (!source->isSeparator())
        vbctl::makeMenuItem(to);
    to->setEnabled(source->isEnabled());
    to->setVisible(false);
    return to;
}

} // namespace

QObject *copyControl(const QObject *source)
{
    if (const auto *action = qobject_cast<const QAction *>(source)) {
        // An item that opens a submenu is not copied.
        if (action->menu())
            return nullptr;
        QObject *to = copyMenuItem(action);
        vbctl::setTag(to, vbctl::tag(source));
        return to;
    }
    const auto *from = qobject_cast<const QWidget *>(source);
    // A top-level widget has no container to hold a copy, so it is refused.
    if (!from || !from->parentWidget())
        return nullptr;
    QWidget *to = copyKind(from, from->parentWidget());
    if (!to)
        return nullptr;
    to->setVisible(false);
    to->setFont(from->font());
    to->setPalette(from->palette());
    to->setAutoFillBackground(from->autoFillBackground());
    to->setToolTip(from->toolTip());
    // isEnabledTo(parent) reads the control's own setting, not a disabled state inherited from its
    // container.
    to->setEnabled(from->isEnabledTo(from->parentWidget()));
    if (from->testAttribute(Qt::WA_SetCursor))
        to->setCursor(from->cursor());
    // These include the tag, the stored colours, the plain tooltip text and the stored twips
    // written by vbctl, so the copy reads back the same values.
    for (const QByteArray &name : from->dynamicPropertyNames())
        to->setProperty(name.constData(), from->property(name.constData()));
    // A line's place lives in its end points (see vbctl::measure), so its geometry is not copied
    // here.
    if (!vbctl::isLine(to))
        to->setGeometry(from->geometry());
    return to;
}
