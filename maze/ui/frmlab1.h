#pragma once

#include "maze/core/corsa.h"
#include "maze/ui/frmlab.h"

#include <memory>

namespace trivanti {

// The running-game maze window (levels 5-7, 8 x 11 cells): the path runs by itself, a wall
// hit costs one of five lives and sends the run back to the entrance.
class frmLab1 : public frmLab
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmLab1)

public:
    explicit frmLab1(TrivantiApp &app);
    ~frmLab1() override;

    // The run: its direction, pace, lives and restarts.
    const CorsaLabirinto &corsa() const { return m_corsa; }

    void mnuPausa_Click();

protected:
    void creaControlli(FormWidget *w) override;
    void disponi(double larghezza, double altezza) override;
    void dopoGenerazione() override;
    void fermaPerNuovo() override;
    void fineNuovo() override;
    // The run is steered by the arrow keys alone: no scanning controls.
    void impostaIngressi() override {}
    void vitaPersa() override;
    void Form_KeyUp(int keyCode) override;
    void Timer1_Timer() override;

private:
    class Finestra;
    std::unique_ptr<Finestra> m_finestraCorsa;
    CorsaLabirinto m_corsa;
};

} // namespace trivanti
