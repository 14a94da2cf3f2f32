#include "memory/ui/formavvio.h"
#include "memory/ui/vascorel2app.h"

#include "startprogram.h"

using namespace vascorel2;

int main(int argc, char *argv[])
{
    // Italian only: the message boxes' buttons read "Sì" and "No".
    const ProgramStart avvio{.singleInstance = QStringLiteral("vascorel2")};
    return startProgram<vascorel2::Vascorel2App, vascorel2::FormAvvio>(argc, argv, avvio,
                                                                       &vascorel2::avvia);
}
