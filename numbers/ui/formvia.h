#pragma once

#include "numbers/core/via.h"
#include "numbers/ui/formesercizio.h"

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
    // The given number in box k's place (backward), and the child at its start or on the last
    // right box.
    void disponi();
    QLineEdit *casella(int i) const;

    via::Via m_via;
    bool m_inCorso = false;
};

using Form12 = FinestraDi<FormVia, via::Finestra::Form12>;
using Form13 = FinestraDi<FormVia, via::Finestra::Form13>;
using Form14 = FinestraDi<FormVia, via::Finestra::Form14>;
using Form15 = FinestraDi<FormVia, via::Finestra::Form15>;
using Form16 = FinestraDi<FormVia, via::Finestra::Form16>;
using Form17 = FinestraDi<FormVia, via::Finestra::Form17>;
using Form18 = FinestraDi<FormVia, via::Finestra::Form18>;
using Form19 = FinestraDi<FormVia, via::Finestra::Form19>;

} // namespace pomarelle
