#include "livellocompletato.h"

#include "livelli.h"
#include "trivanti.h"

bool VaiAlProssimoLivello(Trivanti &stato)
{
    if (stato.Livello >= UltimoLivello)
        return false;
    ++stato.Livello;
    if (const auto griglia = grigliaDelLivello(stato.Livello)) {
        stato.RigheGriglia = griglia->righe;
        stato.ColonneGriglia = griglia->colonne;
    }
    stato.LabirintoPronto = false;
    return true;
}
