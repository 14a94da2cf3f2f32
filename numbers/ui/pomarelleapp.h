#pragma once

#include "forms/pictureloader.h"
#include "numbers/core/pomarelle.h"
#include "numbers/sounds/modulocolorisuoni.h"
#include "programapp.h"

#include <QImage>
#include <QSize>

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

    // The children's pictures of gif/, read away from the windows' thread at the size each box
    // draws them, as many at once as the machine has cores, and kept for the whole run: they
    // are the program's own.
    PictureLoader &figure() { return m_figure; }
    // A picture beside the program ("gif/3p.gif") at the size it is drawn at, as figure() keeps
    // it (read now when it is not kept yet); a null image when it is missing, unreadable or no
    // picture file at all (a device, a fifo, a file far too large), so that the window goes on
    // without it.
    QImage figura(const QString &relativo, QSize dimensione);
    // The spoken number n (voci/<n>.wav), whatever the sound switch says.
    void parla(int n);

    void MostraInformazioni();
    // Yes ends the program at once, without any window's Unload.
    void ChiediUscita();

private:
    ModuloColoriSuoni m_coloriSuoni;
    PictureLoader m_figure;
};

} // namespace pomarelle
