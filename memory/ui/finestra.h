#pragma once

#include "programwindow.h"

namespace vascorel2 {

class Vascorel2App;

// What every window of the program does alike, over the suite's program window: at load the
// background colour of the settings and a new resizer, the program's, sizing it to three
// quarters of the screen; at activation the whole screen; at each resize its controls rescaled
// by the resizer of the window that loaded last.
class Finestra : public ProgramWindow
{
    Q_OBJECT

public:
    Finestra(const QString &name, Vascorel2App &app);

protected:
    FormWidget *createWidget() override;
    clsResize *resizer() const override;
    void onLoad() override;
    void onActivate() override;

    // "Vuoi tornare al menù?": Yes shows the menu and unloads this window.
    void tornaAlMenu();

    Vascorel2App &m_app;
};

} // namespace vascorel2
