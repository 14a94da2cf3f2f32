#pragma once

#include "frmlab.h"

// The running-game maze window (levels 5-7, 8 x 11 cells): the path runs by itself, a wall
// hit costs one of five lives and sends the run back to the entrance.
class frmLab1 : public frmLab
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmLab1)

public:
    explicit frmLab1(TrivantiApp &app);

    int DirezioneCorsa = 2; // 0 up, 1 right, 2 down, 3 left
    int DirezioneIniziale = 2;
    int RitardoCorsa = 7; // tenths of a second between two steps
    int Vite = 5;
    int Ripartenze = 0; // restarts from zero since the window was loaded

protected:
    void creaControlli(FormWidget *w) override;
    void disponi(double larghezza, double altezza) override;
    void dopoGenerazione() override;
    void fineNuovo() override;
    void vitaPersa() override;

private:
    // The last life is lost: the same maze again from the entrance, after three seconds.
    void Sbagliato();
    void mostraSoli();
};
