#include "vascorel2app.h"

#include "clsresize.h"
#include "messagebox.h"

namespace vascorel {

Vascorel2App::Vascorel2App(Services services)
    : ProgramAppOf(std::move(services)),
      stato(random(), soundSink(), programFolder(), settingsRoot())
{
}

Vascorel2App::~Vascorel2App()
{
    closeWindows();
}

int mostra(const Messaggio &m)
{
    return vb::MsgBox(m.testo, m.stile, m.titolo);
}

void ShowCredits()
{
    mostra(messaggioCrediti());
}

} // namespace vascorel
