#pragma once

#include "modulocolorisuoni.h"
#include "pomarelle.h"
#include "programapp.h"

namespace pomarelle {

// The running Pomarelle: its program-wide state, its praise and error sounds and its
// windows, over the suite's program base.
class PomarelleApp : public ProgramAppOf<PomarelleApp>
{
public:
    explicit PomarelleApp(Services services);
    ~PomarelleApp() override;
    Q_DISABLE_COPY_MOVE(PomarelleApp)

    Pomarelle stato;

    ModuloColoriSuoni &coloriSuoni() { return m_coloriSuoni; }
    // The large arrow pointer of every clickable control.
    void impostaPuntatore(QWidget *w) const;

    void MostraInformazioni();
    // Yes ends the program at once, without any window's Unload.
    void ChiediUscita();

private:
    ModuloColoriSuoni m_coloriSuoni;
};

} // namespace pomarelle
