#pragma once

#include "rhythm/ui/finestra.h"

namespace battolo {

// The splash: the title and four coloured shapes. A click anywhere on it opens the menu; it
// waits for that click, and keys do nothing.
class FormAvvio : public Finestra
{
    Q_OBJECT

public:
    explicit FormAvvio(BattoloApp &app);

    void Form_Click();

protected:
    FormWidget *buildWindow() override;
    // The window manager's close (Alt+F4) leads on to the menu, as the click does.
    void closeRequest() override { Form_Click(); }
    void onLoad() override;
};

} // namespace battolo
