#include "mostralabirinto.h"

#include "frmlab0.h"
#include "frmlab1.h"
#include "frmlab3.h"
#include "livelli.h"
#include "trivantiapp.h"

void mostraLabirinto(TrivantiApp &app, int livello)
{
    switch (finestraPerLivello(livello)) {
    case FinestraLabirinto::Lab0:
        app.window<frmLab0>().show();
        break;
    case FinestraLabirinto::Lab1:
        app.window<frmLab1>().show();
        break;
    case FinestraLabirinto::Lab3:
        app.window<frmLab3>().show();
        break;
    }
}
