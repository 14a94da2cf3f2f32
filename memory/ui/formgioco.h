#pragma once

#include "finestra.h"

class ImageBox;
class VbTimer;

namespace vascorel {

class Gioco;

// The frame both families of games share: the counts and their captions, the right and
// wrong faces, the next-exercise button, the display timer and the three menu items.
class FormGioco : public Finestra
{
    Q_OBJECT

public:
    FormGioco(const QString &name, Vascorel2App &app, int iconaTop);

    void mnuAzzera_Click();
    void mnuInforma_Click();
    void mnuEsci_Click();

protected:
    virtual Gioco &gioco() = 0;
    // The window's own controls, after the shared ones; its design inner size.
    virtual void aggiungiControlli(FormWidget *w) = 0;
    virtual QSizeF areaProgetto() const = 0;
    virtual void Timer1_Timer() = 0;
    virtual void Command1_Click() = 0;
    virtual void Image2_Click(int index) = 0;

    FormWidget *creaFinestra() override;
    void onLoad() override;
    void richiestaChiusura() override { mnuEsci_Click(); }

    // Reads picture `picture` of archive `archive` at the size `box` draws it; an empty frame
    // when it cannot be read.
    void caricaImmagine(ImageBox *box, int archive, int picture);
    // A right or wrong answer: its face and its count.
    void mostraEsito(bool giusto);
    void mostraConteggi();
    VbTimer *Timer1() const;
    ImageBox *Image2(int index) const;

private:
    int m_iconaTop;
};

} // namespace vascorel
