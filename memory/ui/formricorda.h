#pragma once

#include "formgioco.h"
#include "giochi.h"

#include <QList>
#include <QRectF>

namespace vascorel {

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
class FormRicorda : public FormGioco
{
    Q_OBJECT

public:
    FormRicorda(Vascorel2App &app, const ProgettoRicorda &progetto);

    void GeneraEsercizio();
    void ScombiccheraPosti();
    const GiocoRicorda &stato() const { return m_gioco; }
    int SlotSpacing() const { return m_slotSpacing; }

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
    const ProgettoRicorda &m_progetto;
    GiocoRicorda m_gioco;
    int m_slotSpacing = 0;
};

class Form1 : public FormRicorda
{
public:
    explicit Form1(Vascorel2App &app);
};
class Form2 : public FormRicorda
{
public:
    explicit Form2(Vascorel2App &app);
};
class Form3 : public FormRicorda
{
public:
    explicit Form3(Vascorel2App &app);
};
class Form4 : public FormRicorda
{
public:
    explicit Form4(Vascorel2App &app);
};

} // namespace vascorel
