#pragma once

#include "memory/ui/finestra.h"

namespace vascorel2 {

// The splash: the title, the credits, the date and the start button, which opens the menu.
class FormAvvio : public Finestra
{
    Q_OBJECT

public:
    explicit FormAvvio(Vascorel2App &app);

    void Command1_Click();

protected:
    FormWidget *buildWindow() override;
    void onActivate() override;
    // The window manager's close goes on to the menu, as "Avvio" does: the splash has no other
    // way out.
    void closeRequest() override { Command1_Click(); }
};

} // namespace vascorel2
