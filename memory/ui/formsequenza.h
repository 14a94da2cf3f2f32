#pragma once

#include "formgioco.h"
#include "giochi.h"

#include <QList>
#include <QSizeF>

namespace vascorel {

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
class FormSequenza : public FormGioco
{
    Q_OBJECT

public:
    FormSequenza(Vascorel2App &app, const ProgettoSequenza &progetto);

    void GeneraEsercizio();
    void ScombiccheraPosti();
    const GiocoSequenza &stato() const { return m_gioco; }

protected:
    Gioco &gioco() override { return m_gioco; }
    void aggiungiControlli(FormWidget *w) override;
    QSizeF areaProgetto() const override { return m_progetto.area; }
    void onLoad() override;
    void onActivate() override;
    void Timer1_Timer() override;
    void Command1_Click() override;
    void Image2_Click(int index) override;

private:
    // Shows the sequence the rules hold: both rows read from the files, the choices hidden.
    void mostraSequenza();
    ImageBox *Image1(int index) const;

    const ProgettoSequenza &m_progetto;
    GiocoSequenza m_gioco;
    int m_slotSpacing = 0;
};

class Form5 : public FormSequenza
{
public:
    explicit Form5(Vascorel2App &app);
};
class Form6 : public FormSequenza
{
public:
    explicit Form6(Vascorel2App &app);
};
class Form7 : public FormSequenza
{
public:
    explicit Form7(Vascorel2App &app);
};
class Form8 : public FormSequenza
{
public:
    explicit Form8(Vascorel2App &app);
};

} // namespace vascorel
