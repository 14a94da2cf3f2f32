#pragma once

#include "programwindow.h"

#include <QString>

#include <array>

namespace pomarelle {

class PomarelleApp;

// The exercise menu: nineteen buttons, the sound switch, the language menu and "Esci". It
// unloads itself whenever it opens an exercise, so each return loads it afresh with a new
// background colour.
class FormMenu : public ProgramWindow
{
    Q_OBJECT

public:
    explicit FormMenu(PomarelleApp &app);
    ~FormMenu() override;

    // Which window each exercise button opens, and where the button stands.
    struct Rotta
    {
        const char *pulsante;
        int colonna; // 1 to 3
        int riga;    // 1 to 7
        const char *didascalia;
        const char *finestra;
    };
    static const std::array<Rotta, 19> Rotte;

    // The exercise window of that name, or nullptr while it is not built: its button then
    // does nothing.
    static Form *finestraEsercizio(PomarelleApp &app, const QString &nome);

protected:
    FormWidget *buildWindow() override;
    // The window manager's close (Alt+F4) asks, as "Esci" does.
    void closeRequest() override { Command1_Click(); }
    void onLoad() override;
    void onActivate() override;

private:
    void Check1_Click();
    void Command1_Click();
    void esercizio_Click(const Rotta &rotta);
    void mnuLanguage_Click(int index);

    PomarelleApp &m_app;
};

} // namespace pomarelle
