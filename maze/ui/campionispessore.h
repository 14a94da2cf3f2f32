#pragma once

#include "maze/core/disegnolabirinto.h"

#include <QString>

namespace trivanti {

// What the settings window shows of the scanning speed (the sample line widths are
// spessoriCampione, the maze's own rule).

// "Velocità scansione: 1,00 secondi" for `velocita` quarter seconds, with the decimal
// separator of the regional settings.
QString testoVelocita(int velocita);

} // namespace trivanti
