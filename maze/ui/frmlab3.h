#pragma once

#include "frmlab.h"

// The growing-grid maze window (levels 8-15, RigheGriglia x ColonneGriglia cells).
class frmLab3 : public frmLab
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmLab3)

public:
    explicit frmLab3(TrivantiApp &app);

protected:
    void disponi(double larghezza, double altezza) override;
};
