#pragma once

#include "forms/form.h"

namespace vascorel {

class Vascorel2App;

// What every window of the program does alike: borderless, at load the background colour of
// the settings and a new resizer sizing it to three quarters of the screen, at activation the
// whole screen, and at each resize its controls rescaled. There is no close box: a close
// request from the window system does what the window's own way out does.
class Finestra : public Form
{
    Q_OBJECT

public:
    Finestra(const QString &name, Vascorel2App &app);

protected:
    // The window with its controls and menus, at its design inner size; the base wires it.
    virtual FormWidget *creaFinestra() = 0;
    // The window's own way out; nothing by default.
    virtual void richiestaChiusura() {}

    FormWidget *createWidget() override;
    void onLoad() override;
    void onActivate() override;

    // "Vuoi tornare al menù?": Yes shows the menu and unloads this window.
    void tornaAlMenu();

    Vascorel2App &m_app;

private:
    void Form_Resize();
};

} // namespace vascorel
