#include "formavvio.h"
#include "vascorel2app.h"

#include "startprogram.h"

int main(int argc, char *argv[])
{
    // Italian only: the message boxes' buttons read "Sì" and "No".
    const ProgramStart avvio{.singleInstance = QStringLiteral("vascorel2")};
    return startProgram<vascorel::Vascorel2App, vascorel::FormAvvio>(argc, argv, avvio,
                                                                     &vascorel::avvia);
}
