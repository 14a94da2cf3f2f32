#pragma once

#include "maze/ui/frmlab.h"

namespace trivanti {

// The growing-grid maze window (levels 8-15, RigheGriglia x ColonneGriglia cells).
class frmLab3 : public frmLab
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmLab3)

public:
    explicit frmLab3(TrivantiApp &app);

protected:
    void disponi(double larghezza, double altezza) override;
    // The level shows with each new maze: its grid grows with the level.
    bool livelloAdOgniAttivazione() const override { return false; }
    // The walls first, then the goal; the start comes with the path.
    void mostraNuovoLabirinto(int immagineArrivo) override;
    // Manual scanning keeps its timer running, to hold the focus on its control.
    void fineNuovo() override;
};

} // namespace trivanti
