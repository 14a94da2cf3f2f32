#pragma once

#include "finestra.h"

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
    FormWidget *creaFinestra() override;
    void onLoad() override;
};

} // namespace battolo
