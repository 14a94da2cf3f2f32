#pragma once

#include "numbers/core/collocare.h"
#include "numbers/ui/formesercizio.h"
#include "numbers/ui/scenacontrolli.h"

namespace pomarelle {

// "sistema i cartellini", "numeri indicati" and "numeri chiamati": a set of nine numbers
// placed on their circles one at a time, each by a child who stands on its circle.
class FormCollocare : public FormEsercizio
{
    Q_OBJECT

public:
    FormCollocare(PomarelleApp &app, collocare::Finestra finestra);

    const collocare::Serie &serie() const { return m_serie; }

protected:
    std::vector<design::Control> controlliEsercizio() const override;
    void collegaEsercizio(FormWidget *w) override;
    void misura() override;
    void NuovoEsercizio() override;
    void ridisponi() override;

private:
    void bambino_Click(int i);
    void Label3_Click(int i);
    void risposta(collocare::Esito esito, int i);
    // Shows the set as it stands: numbers, places, queue, lit circle, the chosen child's frame.
    void mostra();
    void mostraFila();
    void chiamaNumero();

    collocare::Serie m_serie;
    PostiFila m_posti;
    bool m_inCorso = false;
};

using Form2 = FinestraDi<FormCollocare, collocare::Finestra::Form2>;
using Form3 = FinestraDi<FormCollocare, collocare::Finestra::Form3>;
using Form4 = FinestraDi<FormCollocare, collocare::Finestra::Form4>;

} // namespace pomarelle
