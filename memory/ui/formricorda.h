#pragma once

#include "memory/core/giochi.h"
#include "memory/ui/formgioco.h"

#include <QList>
#include <QRectF>

namespace vascorel2 {

// One remember window's layout, in twips at design size.
struct ProgettoRicorda
{
    const char *nome;
    int n;
    QSizeF scelta; // size of each choice
    double sceltaTop;
    QList<double> lefts; // design left of each choice
    QRectF immagine;     // the picture to remember
    int primoPosto;      // left of slot 0 after a shuffle: a fixed number, never rescaled
    QSizeF area;         // design inner size
};

// Remember one picture, then find it among n: Form1 to Form4.
class FormRicorda : public FormGiocoDi<ProgettoRicorda, GiocoRicorda>
{
    Q_OBJECT

public:
    FormRicorda(Vascorel2App &app, const ProgettoRicorda &progetto);

    void GeneraEsercizio() override;

protected:
    void aggiungiControlli(FormWidget *w) override;
    void Timer1_Timer() override;
    void Command1_Click() override;
    void Image2_Click(int index) override;
};

extern const ProgettoRicorda kForm1, kForm2, kForm3, kForm4;
using Form1 = FinestraGioco<FormRicorda, kForm1>;
using Form2 = FinestraGioco<FormRicorda, kForm2>;
using Form3 = FinestraGioco<FormRicorda, kForm3>;
using Form4 = FinestraGioco<FormRicorda, kForm4>;

} // namespace vascorel2
