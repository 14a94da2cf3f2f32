/*
 * Maps a level to the maze window class that plays it and shows that window; finestraPerLivello
 * chooses the kind, and the app supplies the window of that type.
 */
#include "maze/ui/mostralabirinto.h"

#include "maze/core/livelli.h"
#include "maze/ui/frmlab0.h"
#include "maze/ui/frmlab1.h"
#include "maze/ui/frmlab3.h"
#include "maze/ui/trivantiapp.h"

namespace trivanti {

frmLab &finestraLabirinto(TrivantiApp &app, int livello)
{
    switch (finestraPerLivello(livello)) {
    case FinestraLabirinto::Lab0:
        return app.window<frmLab0>();
    case FinestraLabirinto::Lab1:
        return app.window<frmLab1>();
    case FinestraLabirinto::Lab3:
        // Lab3, and any value outside the enum, fall through to frmLab3.
        break;
    }
    return app.window<frmLab3>();
}

void mostraLabirinto(TrivantiApp &app, int livello)
{
    finestraLabirinto(app, livello).show();
}

} // namespace trivanti
