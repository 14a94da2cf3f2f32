/*
 * Asks for a colour, from a test responder when one is set or else from Qt's colour dialog, and
 * writes it as a VB colour into a control's ForeColor.
 */
#include "colordialog.h"

#include "forms/controls.h"
#include "vbcolor.h"

#include <QColorDialog>

namespace {

ColorDialogResponder &responder()
{
    // One responder for the whole program, made on first use.
    static ColorDialogResponder r;
    return r;
}

std::optional<QColor> chiediColore(QWidget *owner)
{
    if (responder())
        return responder()();
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::black);
    const QColor c = QColorDialog::getColor(Qt::black, owner);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

} // namespace

bool ShowColorDialog(QWidget *owner, QObject *target)
{
    const std::optional<QColor> scelto = chiediColore(owner);
    if (!scelto)
        return false;
    // A null target still reports the choice but changes nothing.
    if (target)
        vbctl::setForeColor(target, vb::fromQColor(*scelto));
    return true;
}

void setColorDialogResponder(ColorDialogResponder responder)
{
    ::responder() = std::move(responder);
}
