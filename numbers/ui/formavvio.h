#pragma once

#include "programwindow.h"

namespace pomarelle {

class PomarelleApp;

// The splash: the title, what the program is, its date and the start button, on a random
// pale background drawn anew at each load.
class FormAvvio : public ProgramWindow
{
    Q_OBJECT

public:
    explicit FormAvvio(PomarelleApp &app);
    ~FormAvvio() override;

protected:
    FormWidget *buildWindow() override;
    // The window manager's close unloads the splash, which ends the program.
    void closeRequest() override { unload(); }
    void onLoad() override;
    void onActivate() override;

private:
    void BottoneAvvio_Click();

    PomarelleApp &m_app;
};

} // namespace pomarelle
