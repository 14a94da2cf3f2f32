#pragma once

#include "numbers/core/vicini.h"
#include "numbers/ui/formesercizio.h"
#include "numbers/ui/scenacontrolli.h"

namespace pomarelle {

// The six "who stands next to whom" windows: nine circles, the places above them, and the
// queue of children with their cards. The answer's child leaves the queue for its circle.
class FormVicini : public FormEsercizio
{
    Q_OBJECT

public:
    FormVicini(PomarelleApp &app, vicini::Finestra finestra);

    const vicini::Esercizio &esercizio() const { return m_esercizio; }

protected:
    std::vector<design::Control> controlliEsercizio() const override;
    void collegaEsercizio(FormWidget *w) override;
    void misura() override;
    void NuovoEsercizio() override;
    void ridisponi() override;

private:
    void bambino_Click(int i);
    // Puts each child in its slot and its card over it.
    void disponiFila();

    const vicini::Finestra m_finestra;
    const vicini::Regola m_regola;
    vicini::Esercizio m_esercizio;
    bool m_inCorso = false;
    PostiFila m_posti;
    CursoreInterruttori m_cursore;
};

using Form5 = FinestraDi<FormVicini, vicini::Finestra::Form5>;
using Form6 = FinestraDi<FormVicini, vicini::Finestra::Form6>;
using Form7 = FinestraDi<FormVicini, vicini::Finestra::Form7>;
using Form8 = FinestraDi<FormVicini, vicini::Finestra::Form8>;
using Form9 = FinestraDi<FormVicini, vicini::Finestra::Form9>;
using Form10 = FinestraDi<FormVicini, vicini::Finestra::Form10>;

} // namespace pomarelle
