#pragma once

#include "numbers/core/salti.h"
#include "numbers/ui/formesercizio.h"
#include "numbers/ui/scenacontrolli.h"

namespace pomarelle {

// "salta avanti" and "salta indietro": the child jumps from circle to circle as the circles
// are clicked in order; each number reached is written and spoken.
class FormSalti : public FormEsercizio
{
    Q_OBJECT

public:
    FormSalti(PomarelleApp &app, salti::Verso verso);

    const salti::Salto &salto() const { return m_salto; }

protected:
    std::vector<design::Control> controlliEsercizio() const override;
    void collegaEsercizio(FormWidget *w) override;
    void NuovoEsercizio() override;
    void ridisponi() override;

private:
    void Label3_Click(int i);
    // The child before the first circle, or over the circle it has reached.
    void mettiBambino();

    salti::Salto m_salto;
    CursoreInterruttori m_cursore;
};

using Form1 = FinestraDi<FormSalti, salti::Verso::Avanti>;
using Form11 = FinestraDi<FormSalti, salti::Verso::Indietro>;

} // namespace pomarelle
