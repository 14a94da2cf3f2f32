#pragma once

#include "rhythm/ui/finestra.h"

namespace battolo {

// The menu: the four exercise buttons and the exit, one under the other.
class FormMenu : public Finestra
{
    Q_OBJECT

public:
    explicit FormMenu(BattoloApp &app);

    void BottoneEsci_Click();

protected:
    FormWidget *buildWindow() override;
    void onLoad() override;
    void onActivate() override;
    void closeRequest() override { BottoneEsci_Click(); }

private:
    template <class F> void apri();
};

} // namespace battolo
