#pragma once

#include "formesercizio.h"
#include "vicini.h"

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
    double m_primoPosto = 0; // twips
    double m_passo = 0;
};

// One window kind for each row, so that each is a window of its own.
template <vicini::Finestra F> class FormViciniDi final : public FormVicini
{
public:
    explicit FormViciniDi(PomarelleApp &app) : FormVicini(app, F) {}
};

using Form5 = FormViciniDi<vicini::Finestra::Form5>;
using Form6 = FormViciniDi<vicini::Finestra::Form6>;
using Form7 = FormViciniDi<vicini::Finestra::Form7>;
using Form8 = FormViciniDi<vicini::Finestra::Form8>;
using Form9 = FormViciniDi<vicini::Finestra::Form9>;
using Form10 = FormViciniDi<vicini::Finestra::Form10>;

} // namespace pomarelle
