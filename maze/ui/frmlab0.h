#pragma once

#include "maze/ui/frmlab.h"

namespace trivanti {

// The fixed-grid maze window (levels 0-4, 6 x 9 cells): its walls are lines or picture tiles.
class frmLab0 : public frmLab
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmLab0)

public:
    explicit frmLab0(TrivantiApp &app);

    bool UsaLinee = true;
    int IndiceMuro = 0; // which wall picture of the store the tiles show; kept across loads

    void mnuLineeMuri_Click();
    // The tiles on show, PictureMuri(1) up.
    int numeroTessere() const;

protected:
    void creaControlli(FormWidget *w) override;
    void disponi(double larghezza, double altezza) override;
    void DisegnaLabirinto() override;
    bool tessere() const override { return !UsaLinee; }
    void primaDiGenerare() override;
    void fineNuovo() override;
    void primaDiRicominciare() override;
    void InserisciArrivo(int immagine) override;
    void stampa() override;
    // The fixed grid prints the window itself, in landscape, on the default printer.
    void mandaInStampa(QObject *sorgente) override;

private:
    void togliTessere();
    void SistemaMuri();
    void didascaliaMuri();
};

} // namespace trivanti
