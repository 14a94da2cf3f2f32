#pragma once

#include "memory/core/giochi.h"
#include "memory/ui/formgioco.h"

#include <QList>
#include <QSizeF>

namespace vascorel2 {

// One sequence window's layout, in twips at design size.
struct ProgettoSequenza
{
    const char *nome;
    int n;
    QSizeF area;         // design inner size
    QSizeF immagine;     // size of every picture of both rows
    QList<double> lefts; // design left of position k, in both rows
    double rigaTop;      // the sequence row
    double scelteTop;    // the choices
    int primoPosto;      // left of slot 0 after a shuffle: a fixed number, never rescaled
};

// Remember a row of n pictures, then rebuild it in order: Form8, Form7, Form6, Form5.
class FormSequenza : public FormGiocoDi<ProgettoSequenza, GiocoSequenza>
{
    Q_OBJECT

public:
    FormSequenza(Vascorel2App &app, const ProgettoSequenza &progetto);

    void GeneraEsercizio() override;

protected:
    void aggiungiControlli(FormWidget *w) override;
    void Timer1_Timer() override;
    void Command1_Click() override;
    void Image2_Click(int index) override;

private:
    // Shows the sequence the rules hold in the row, the choices hidden, for one display.
    void mostraSequenza();
    ImageBox *Image1(int index) const;
};

extern const ProgettoSequenza kForm5, kForm6, kForm7, kForm8;
using Form5 = FinestraGioco<FormSequenza, kForm5>;
using Form6 = FinestraGioco<FormSequenza, kForm6>;
using Form7 = FinestraGioco<FormSequenza, kForm7>;
using Form8 = FinestraGioco<FormSequenza, kForm8>;

} // namespace vascorel2
