#include "flashplayer/ui/cercavox9xapp.h"
#include "flashplayer/ui/form1.h"
#include "flashplayer/ui/webenginesetup.h"

#include "startprogram.h"

using namespace cercavox9x;

int main(int argc, char *argv[])
{
    // Starts the program and its Form1 window through startProgram, handing it prepareWebEngine as
    // the beforeApplication step.
    const ProgramStart avvio{.applicationName = QLatin1String(Cercavox9xApp::title),
                             .beforeApplication = &prepareWebEngine};
    return startProgram<Cercavox9xApp, Form1>(argc, argv, avvio);
}
