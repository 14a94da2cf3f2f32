#include "battoloapp.h"
#include "formavvio.h"

#include "startprogram.h"

int main(int argc, char *argv[])
{
    // Italian only: the message boxes' buttons read "Sì" and "No". The generator is seeded from
    // the clock as the program object is made; then the splash.
    return startProgram<battolo::BattoloApp, battolo::FormAvvio>(argc, argv, ProgramStart{});
}
