/*
 * Moves the shared game state on to the next level, and maps a switch-key release to a button
 * action according to the input mode.
 */
#include "maze/core/livellocompletato.h"

#include "keycodes.h"
#include "maze/core/livelli.h"
#include "maze/core/trivanti.h"

namespace trivanti {

bool VaiAlProssimoLivello(Trivanti &stato)
{
    if (stato.Livello >= UltimoLivello)
        return false;
    ++stato.Livello;
    // Only levels 8-15 change the grid size; for example, 7 to 8 sets 3 x 4, while 4 to 5 leaves
    // it as it was.
    if (const auto griglia = grigliaDelLivello(stato.Livello)) {
        stato.RigheGriglia = griglia->righe;
        stato.ColonneGriglia = griglia->colonne;
    }
    // Clearing the ready flag makes the next window build a new maze.
    stato.LabirintoPronto = false;
    return true;
}

TastoFinale tastoFinale(int modalitaInput, int keyCode)
{
    const bool spazio = keyCode == vbkeys::vbKeySpace;
    const bool invio = keyCode == vbkeys::vbKeyReturn;
    switch (modalitaInput) {
    case 1:
        return spazio ? TastoFinale::Avanti : invio ? TastoFinale::Premi : TastoFinale::Nulla;
    case 2:
        return spazio ? TastoFinale::Premi : TastoFinale::Nulla;
    // Mode 0 and any other value let both Space and Enter press the button.
    default:
        return spazio || invio ? TastoFinale::Premi : TastoFinale::Nulla;
    }
}

} // namespace trivanti
