#include "mostralabirinto.h"

#include "frmlab0.h"
#include "frmlab1.h"
#include "frmlab3.h"
#include "livelli.h"
#include "trivantiapp.h"

frmLab &finestraLabirinto(TrivantiApp &app, int livello)
{
    switch (finestraPerLivello(livello)) {
    case FinestraLabirinto::Lab0:
        return app.window<frmLab0>();
    case FinestraLabirinto::Lab1:
        return app.window<frmLab1>();
    case FinestraLabirinto::Lab3:
        break;
    }
    return app.window<frmLab3>();
}

void mostraLabirinto(TrivantiApp &app, int livello)
{
    finestraLabirinto(app, livello).show();
}
