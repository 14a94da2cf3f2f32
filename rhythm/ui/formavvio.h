#pragma once

#include "rhythm/ui/finestra.h"

namespace battolo {

// The splash: the title and four coloured shapes. A click anywhere on it, or Space or Enter,
// opens the menu; it waits for one of them.
class FormAvvio : public Finestra
{
    Q_OBJECT

public:
    explicit FormAvvio(BattoloApp &app);

    void Form_Click();

protected:
    FormWidget *buildWindow() override;
    void onLoad() override;
};

} // namespace battolo
