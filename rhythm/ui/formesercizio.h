#pragma once

#include "rhythm/core/esercizio.h"
#include "rhythm/ui/finestra.h"

namespace battolo {

struct Progetto;

// The four exercise windows: a row of cells (FormEs1 to FormEs3) or the three-by-three table
// (FormEs4) over the five answer boxes, with the counts, the faces, "avanti" and the menu bar.
// The window shows the rules' state after each event.
class FormEsercizio : public Finestra
{
    Q_OBJECT

public:
    FormEsercizio(BattoloApp &app, int numero);

    const Esercizio &regole() const { return m_regole; }

    void Label3_Click(int index);
    void BottoneAvanti_Click();
    void MenuAzzera_Click();
    void MenuInformazioni_Click();
    void mnuEsci_Click();
    // The switches: Space frames the next answer box, Enter answers with it; "avanti" takes
    // both itself once it has the focus.
    void Form_KeyDown(int KeyCode, int Shift);

protected:
    FormWidget *buildWindow() override;
    void onLoad() override;
    void onActivate() override;
    void closeRequest() override { mnuEsci_Click(); }

private:
    void mostra();

    const Progetto &m_progetto;
    Esercizio m_regole;
};

// One class per window, so that each has its own instance.
template <int N> class FormEs : public FormEsercizio
{
public:
    explicit FormEs(BattoloApp &app) : FormEsercizio(app, N) {}
};

using FormEs1 = FormEs<1>;
using FormEs2 = FormEs<2>;
using FormEs3 = FormEs<3>;
using FormEs4 = FormEs<4>;

} // namespace battolo
