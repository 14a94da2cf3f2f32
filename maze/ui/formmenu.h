#pragma once

#include "essresizer.h"
#include "forms/form.h"

#include <QStringList>

namespace trivanti {

class TrivantiApp;

// The level menu, hub of the program: the user list, the sixteen levels in three rows (one
// per game), play and exit, the settings, the documentation, the about window and the
// language menu. It unloads itself whenever it opens another window, so every return loads
// it afresh and its one-shot set-up runs again.
class FormMenu : public Form
{
    Q_OBJECT

public:
    explicit FormMenu(TrivantiApp &app);

    // Applies the current user's look: upper case, pointer, the current level's option.
    void ImpostaUtente();
    void MLSFillMenuLanguages();

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    // Save, then end, as the exit button does.
    void closeRequest() override { Command1_Click(1); }
    void onActivate() override;

private:
    void Form_Resize();
    void Form_MouseMove();
    void Timer1_Timer();
    void Option1_Click(int index);
    void Option1_MouseMove(int index);
    void Frame1_MouseMove();
    void Combo1_Click();
    void Command1_Click(int index);
    void Command1_MouseMove(int index);
    void mnuConfigura_Click();
    void mnuDocumentazione_Click();
    void mnuAbout_Click();
    void mnuLanguage_Click(int index);

    // Scanning input cannot steer the running maze: its levels are closed to such a user.
    void applicaModalitaInput();
    void coloraOpzioni();
    void selezionaLivello();

    TrivantiApp &m_app;
    EssResizer m_resizer;
    // The users as their files are named, before any upper-casing.
    QStringList m_utenti;
    // Frame1's caption as written, before ImpostaUtente upper-cased it.
    QString m_titolo;
};

} // namespace trivanti
