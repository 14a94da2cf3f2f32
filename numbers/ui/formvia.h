#pragma once

#include "formesercizio.h"
#include "via.h"

class QLineEdit;

namespace pomarelle {

// The eight typing windows: a given number, a way of circles or arc arrows after it or
// before it, and the boxes where the child types the numbers of the way.
class FormVia : public FormEsercizio
{
    Q_OBJECT

public:
    FormVia(PomarelleApp &app, via::Finestra finestra);

    const via::Via &via() const { return m_via; }

protected:
    std::vector<design::Control> controlliEsercizio() const override;
    void collegaEsercizio(FormWidget *w) override;
    void NuovoEsercizio() override;
    void ridisponi() override;

private:
    void Text1_KeyUp(int i);
    // The given number in box k's place (backward) and the child on its place.
    void disponi();
    QLineEdit *casella(int i) const;

    via::Via m_via;
    bool m_inCorso = false;
};

// One window kind for each row, so that each is a window of its own.
template <via::Finestra F> class FormViaDi final : public FormVia
{
public:
    explicit FormViaDi(PomarelleApp &app) : FormVia(app, F) {}
};

using Form12 = FormViaDi<via::Finestra::Form12>;
using Form13 = FormViaDi<via::Finestra::Form13>;
using Form14 = FormViaDi<via::Finestra::Form14>;
using Form15 = FormViaDi<via::Finestra::Form15>;
using Form16 = FormViaDi<via::Finestra::Form16>;
using Form17 = FormViaDi<via::Finestra::Form17>;
using Form18 = FormViaDi<via::Finestra::Form18>;
using Form19 = FormViaDi<via::Finestra::Form19>;

} // namespace pomarelle
