/*
 * Builds the app's shared state from its random source, sound sink and program folder. It also
 * provides the message-box helpers the windows call: the credits, an exit question that quits on
 * Yes, and a back-to-menu question that on Yes shows the menu, unloads the exercises and resets
 * the counts.
 */
#include "rhythm/ui/battoloapp.h"

#include "rhythm/ui/formesercizio.h"
#include "rhythm/ui/formmenu.h"

#include "messagebox.h"

namespace battolo {

BattoloApp::BattoloApp(Services services)
    : ProgramAppOf(std::move(services)), stato(random(), soundSink(), programFolder())
{
}

BattoloApp::~BattoloApp()
{
    closeWindows();
}

int mostra(const Messaggio &m)
{
    // Returns the button pressed, which callers compare against vbYes.
    return vb::MsgBox(m.testo, m.stile, m.titolo);
}

void ShowCredits()
{
    mostra(messaggioCrediti());
}

void ConfirmExit()
{
    if (mostra(domandaUscita()) == vb::vbYes)
        FormManager::quit();
}

void ConfirmBackToMenu(BattoloApp &app)
{
    if (mostra(domandaMenu()) != vb::vbYes)
        return;
    app.window<FormMenu>().show();
    app.window<FormEs1>().unload();
    app.window<FormEs2>().unload();
    app.window<FormEs3>().unload();
    app.window<FormEs4>().unload();
    app.stato.azzeraConteggi();
}

} // namespace battolo
