#pragma once

#include "maze/core/cartelle.h"

namespace trivanti {

struct Trivanti;

// What start-up needs from outside the program's state.
struct AmbienteAvvio
{
    bool altraCopiaInEsecuzione = false;
    TestoLingua GetLangString; // also sets the current language at its first call
};

enum class EsitoAvvio { Avviato, GiaInEsecuzione };

// The program's start-up up to the splash window: makes the settings folders, selects the
// default user, loads the current language and the default user's profile. When another copy
// is running it does nothing and says so; the window layer then shows message 0001 and ends.
// The random generator is seeded by whoever builds it, before this.
EsitoAvvio Main(Trivanti &stato, const AmbienteAvvio &ambiente);

} // namespace trivanti
