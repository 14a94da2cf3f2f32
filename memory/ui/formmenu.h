#pragma once

#include "memory/ui/finestra.h"

#include <QString>

#include <array>

namespace vascorel2 {

// The menu: eight game buttons, the sound switch, the settings and the exit.
class FormMenu : public Finestra
{
    Q_OBJECT

public:
    explicit FormMenu(Vascorel2App &app);

    // Which window each game button opens (the pairs cross on purpose: "Ricordare quattro"
    // is Command2, "Sequenza due" opens Form8).
    struct Rotta
    {
        const char *pulsante;
        const char *finestra;
    };
    static const std::array<Rotta, 8> kRotte;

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
