#pragma once

#include "gapfill/core/esercizio.h"

#include "forms/form.h"

#include <QFont>
#include <QString>

#include <array>

#include <functional>

#include <memory>

class MultiLineTextBox;
class QAction;
class QKeyEvent;
class clsResize;

namespace lacunetto {

class LacunettoApp;

// The exercise window: shows the exercise's state and passes it the child's keys, clicks and
// menu choices. It is loaded once and stays until the program ends.
class FormLacunetto : public Form
{
    Q_OBJECT

public:
    explicit FormLacunetto(LacunettoApp &app);
    ~FormLacunetto() override;

    Esercizio &esercizio() { return m_esercizio; }

    // The worksheet's close: the word list back in, the current hole marked.
    void chiudiScheda();

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    // There is no close box: the window system's request asks the exit question.
    void closeRequest() override { mnuEsci_Click(); }
    void onActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *menu(const QString &nome) const;
    void suMenu(FormWidget *w, const char *nome, std::function<void()> azione);
    // The exercise's view copied to the controls.
    void mostra();
    void mostraTesto(const QString &testo);
    // A word wider than its button is shown in a smaller size of the button's font.
    void adattaBottoni();

    void mostraModalita();
    void preparazioneFallita();
    void AzzeraTestoCompleto();
    // "Stampa scheda" and "Leggi testo" in the words of the mode and the full-text view, from
    // the language file.
    void vociMutevoli();
    void spunta(std::initializer_list<std::pair<const char *, bool>> voci);

    void suonisi_Click();
    void suonino_Click();
    void mnuNormale_Click();
    void mnuVerifica_Click();
    void modalita(ModoInput modo);
    void mnuMaiuscole_Click();
    void mnufonttesto_Click();
    void mnufontbottoni_Click();
    void mnuApri_Click();
    void MenuAzzera_Click();
    void mnutesto_Click();
    void mnuStampa_Click();
    void mnuEsci_Click();
    void mnuabout_Click();
    void mnuDoc_Click();
    void mnuLanguage_Click(int indice);
    void Ricomincia_Click();
    void Timer1_Timer();

    LacunettoApp &m_app;
    Esercizio m_esercizio;
    // Its own: the other windows' loads must not make this one rescale them.
    std::unique_ptr<clsResize> m_resizer;
    bool m_primaAttivazione = true;
    const char *m_idLeggiTesto = "0013";             // the language text "Leggi testo" shows
    std::array<QFont, kBottoniParola> m_fontBottoni; // as chosen, before any fitting
    MultiLineTextBox *m_testo = nullptr;
    // Text1's text as last shown: an answer changes only the part that differs.
    QString m_testoMostrato;
};

} // namespace lacunetto
