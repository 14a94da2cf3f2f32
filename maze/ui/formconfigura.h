#pragma once

#include "forms/form.h"
#include "maze/core/profilo.h"

#include <memory>
#include <optional>

class clsResize;

namespace trivanti {

class TrivantiApp;

// The settings window, where an adult adapts the program to a child: the current user
// (default, existing or new), the maze's colours and line widths, sounds, upper case, the
// pointer, the input mode and the scanning speed. Every control writes its setting at once;
// leaving saves the profile and goes back to the level menu.
class FormConfigura : public Form
{
    Q_OBJECT

public:
    explicit FormConfigura(TrivantiApp &app);
    ~FormConfigura() override;

    // Redraws the samples and check boxes from the settings.
    void ImpostaConfigurazioni();
    void NascondiFrame();

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    // Save and back to the menu, as "Esci" does.
    void closeRequest() override { mnuEsci_Click(); }
    void onActivate() override;

private:
    void collega(FormWidget *w);
    void Form_Resize();
    void TabStrip1_Click(int index);
    void Check_Click(const QString &nome);
    void CheckSuoni_Click();
    void Option1_Click(int index);
    void Option4_Click(int index);
    void HScroll3_Change(int value);
    void Colore_Click(const QString &pulsante);
    void OptionUtente_Click();
    void ListModificaUtente_Click();
    void TextNuovoUtente_Change();
    void mnuEsci_Click();

    // The controls that show the user's pointer and input mode.
    void mostraPuntatoreEInput();
    void imposta(const QString &nome, bool valore, int index = -1);

    // A typed new user's name that names an existing user makes it current, its settings
    // loaded; typing on brings the settings on screen before it back.
    void diventaUtente(const QString &nome, const QString &file, bool esistente);

    TrivantiApp &m_app;
    std::unique_ptr<clsResize> m_resizer;
    // The user current when "Nuovo utente" was chosen: an unusable name leaves it current.
    QString m_nomePrima;
    QString m_filePrima;
    // The settings on screen before a typed name loaded an existing user's.
    std::optional<Profilo> m_impostazioniPrima;
};

} // namespace trivanti
