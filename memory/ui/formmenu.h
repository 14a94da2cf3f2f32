#pragma once

#include "memory/ui/finestra.h"

#include <QString>

namespace vascorel2 {

// The menu: eight game buttons, the sound switch, the settings and the exit.
class FormMenu : public Finestra
{
    Q_OBJECT

public:
    explicit FormMenu(Vascorel2App &app);

    void Check1_Click();
    void Command1_Click();
    void BottoneEsci_Click();

protected:
    FormWidget *buildWindow() override;
    void onLoad() override;
    void onActivate() override;
    void closeRequest() override { BottoneEsci_Click(); }

private:
    void apriGioco(const QString &finestra);
};

} // namespace vascorel2
