#pragma once

#include "cartelle.h"

struct Trivanti;

// What start-up needs from outside the program's state.
struct AmbienteAvvio
{
    bool altraCopiaInEsecuzione = false;
    TestoLingua GetLangString; // also sets the current language at its first call
};

// The program's start-up up to the splash window: refuses a second copy with a message box,
// makes the settings folders, selects the default user, loads the current language and the
// default user's profile. False when the program must end (a copy is already running).
// The random generator is seeded by whoever builds it, before this.
bool Main(Trivanti &stato, const AmbienteAvvio &ambiente);
