#pragma once

#include "forms/designtable.h"
#include "programwindow.h"

#include <QString>

#include <vector>

namespace pomarelle {

class PomarelleApp;

// What tells the exercise windows' frames apart.
struct Cornice
{
    QString nome;
    double larghezza = 9120; // design client size, twips
    double altezza = 6105;
    long long sfondo = 0;
    // The count panel's place; without a panel the two icons lie on the window at `icone`.
    bool pannello = true;
    double pannelloLeft = 1680, pannelloTop = 120;
    double iconeLeft = 0, iconeTop = 0;
    // A count reads " 7" (true) or "7"; load and reset write "0" in both.
    bool spazio = false;
    double avantiLeft = 6960, avantiTop = 5160;
};

// The frame every exercise window shares: full screen, count panel with the right and wrong
// faces, "avanti" for the next exercise, and the menu to reset the counts, show the about
// box or go back to the exercise menu. A family adds its controls and its exercise.
class FormEsercizio : public ProgramWindow
{
    Q_OBJECT

public:
    FormEsercizio(PomarelleApp &app, Cornice cornice);
    ~FormEsercizio() override;

protected:
    FormWidget *buildWindow() override;
    // The window manager's close (Alt+F4) asks before going back to the menu, as "Esci" does.
    void closeRequest() override { mnuEsci_Click(); }
    void onLoad() override;
    void onActivate() override;

    // The family's controls, after the frame's in the table.
    virtual std::vector<design::Control> controlliEsercizio() const = 0;
    // Wires the family's handlers on a newly built window.
    virtual void collegaEsercizio(FormWidget *w) = 0;
    // At activation, once the window fills the screen and before the first exercise.
    virtual void misura() {}
    virtual void NuovoEsercizio() = 0;
    // After a resize has put every control back to its scaled design place.
    virtual void ridisponi() {}

    // The feedback of an answer: the face, the count, and the sound when asked for.
    void rispostaGiusta(bool suono);
    void rispostaSbagliata(bool suono);
    // Only the face: right (true) or wrong, nothing counted.
    void mostraFaccia(bool giusta);
    void abilitaAvanti();
    // gif/<n>.gif, or gif/<n>p.gif for a child on its circle, once it is read (the box stays
    // empty meanwhile, and when it is missing).
    void mostraFigura(QObject *immagine, int n, bool sulCerchio);
    // Empty, and no read under way fills it later.
    void togliFigura(QObject *immagine);
    void impostaPuntatore(QObject *controllo) const;

    PomarelleApp &m_app;
    const Cornice m_cornice;

private:
    void BottoneAvanti_Click();
    void MenuAzzera_Click();
    void mnuEsci_Click();
    void scriviConteggi();
};

// One window kind for each row of a family, so that each is a window of its own.
template <class Famiglia, auto Riga> class FinestraDi final : public Famiglia
{
public:
    explicit FinestraDi(PomarelleApp &app) : Famiglia(app, Riga) {}
};

} // namespace pomarelle
