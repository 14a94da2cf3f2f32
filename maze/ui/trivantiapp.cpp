#include "trivantiapp.h"

#include "messagebox.h"

TrivantiApp::TrivantiApp(Services services)
    : ProgramAppOf(std::move(services)), m_suoni(stato, soundSink(), musicDevice(), programFolder())
{
}

TrivantiApp::~TrivantiApp()
{
    // Windows go first: their handlers may still reach the state and the sounds.
    closeWindows();
}

bool TrivantiApp::avvia(const AmbienteAvvio &ambiente)
{
    if (Main(stato, ambiente) == EsitoAvvio::Avviato)
        return true;
    vb::MsgBox(ambiente.GetLangString(QStringLiteral("0001")), 16, QStringLiteral("Error"));
    return false;
}
