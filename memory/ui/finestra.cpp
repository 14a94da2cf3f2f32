/*
 * Gives every program window the app's icon, shares one resizer held by the app, goes full screen
 * at each activation, and asks before going back to the menu. A Yes shows the menu first and only
 * then unloads this window.
 */
#include "memory/ui/finestra.h"

#include "memory/ui/formmenu.h"
#include "memory/ui/vascorel2app.h"

#include "clsresize.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "messagebox.h"
#include "picturefile.h"

namespace vascorel2 {

Finestra::Finestra(const QString &name, Vascorel2App &app) : ProgramWindow(name), m_app(app) {}

FormWidget *Finestra::createWidget()
{
    FormWidget *w = ProgramWindow::createWidget();
    w->setWindowIcon(readIcon(m_app.immagine(QStringLiteral("icona.png"))));
    return w;
}

clsResize *Finestra::resizer() const
{
    return m_app.Resizer.get();
}

void Finestra::onLoad()
{
    vbctl::setBackColor(widget(), m_app.stato.BackColorSetting);
    // Each load replaces the app-wide resizer, so resizer() returns the one made by the window
    // that loaded last.
    m_app.Resizer = sizeToScreen();
}

void Finestra::onActivate()
{
    activateFullScreen();
}

void Finestra::tornaAlMenu()
{
    if (vb::MsgBox(QStringLiteral("Vuoi tornare al menù?"), 20, QStringLiteral("Vascorel 2")) !=
        vb::vbYes)
        return;
    m_app.window<FormMenu>().show();
    unload();
}

} // namespace vascorel2
