#include "cercavox9xapp.h"
#include "form1.h"
#include "webenginesetup.h"

#include "startprogram.h"

int main(int argc, char *argv[])
{
    const ProgramStart avvio{.applicationName = QLatin1String(Cercavox9xApp::title),
                             .beforeApplication = &prepareWebEngine};
    return startProgram<Cercavox9xApp, Form1>(argc, argv, avvio);
}
