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
    // The window manager's close (Alt+F4) leads on to the menu, as the start button does.
    void closeRequest() override { BottoneAvvio_Click(); }
    void onLoad() override;
    void onActivate() override;

private:
    void BottoneAvvio_Click();

    PomarelleApp &m_app;
};

} // namespace pomarelle
