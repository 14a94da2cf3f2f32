/*
 * Builds the Vascorel2 program object over its services and runs its start-up. When Main returns
 * false, the copy-started box is shown and avvia returns false. Every box goes through mostra,
 * which passes the rules' text, style and title to vb::MsgBox.
 */
#include "memory/ui/vascorel2app.h"

#include "clsresize.h"
#include "fileprobe.h"
#include "messagebox.h"

namespace vascorel2 {

Vascorel2App::Vascorel2App(Services services)
    : ProgramAppOf(std::move(services)),
      stato(random(), soundSink(), programFolder(), settingsRoot())
{
}

Vascorel2App::~Vascorel2App()
{
    closeWindows();
}

bool avvia(Vascorel2App &app, bool altraCopiaInEsecuzione)
{
    AmbienteAvvio ambiente;
    ambiente.altraCopiaInEsecuzione = altraCopiaInEsecuzione;
    ambiente.FileExists = &FileExists;
    if (!Main(app.stato, ambiente)) {
        mostra(messaggioCopiaAvviata());
        return false;
    }
    return true;
}

int mostra(const Messaggio &m)
{
    return vb::MsgBox(m.testo, m.stile, m.titolo);
}

void ShowCredits()
{
    mostra(messaggioCrediti());
}

} // namespace vascorel2
