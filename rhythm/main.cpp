#include "rhythm/ui/battoloapp.h"
#include "rhythm/ui/formavvio.h"

#include "startprogram.h"

using namespace battolo;

int main(int argc, char *argv[])
{
    // Italian only: the message boxes' buttons read "Sì" and "No". The generator is seeded from
    // the clock as the program object is made; then the splash.
    return startProgram<battolo::BattoloApp, battolo::FormAvvio>(argc, argv, ProgramStart{});
}
