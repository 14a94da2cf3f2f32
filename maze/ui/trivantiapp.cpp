/*
 * Builds the maze program's application object from the suite services, with the sounds bound to
 * the program state and one settings warning shared by start-up and profile saving. avvia runs
 * Main and either reports the settings folder's state or shows the start-up error.
 */
#include "maze/ui/trivantiapp.h"

#include "maze/core/cartelle.h"
#include "messagebox.h"
#include "settingsfolders.h"

#include <utility>

namespace trivanti {

TrivantiApp::TrivantiApp(Services services)
    : ProgramAppOf(std::move(services)),
      m_suoni(stato, soundSink(), musicDevice(), programFolder()),
      m_avviso(QStringLiteral("Trivanti"), true)
{
}

TrivantiApp::~TrivantiApp()
{
    // Windows go first: their handlers may still reach the state and the sounds.
    closeWindows();
}

bool TrivantiApp::avvia(const AmbienteAvvio &ambiente)
{
    if (Main(stato, ambiente) == EsitoAvvio::Avviato) {
        // After a successful start the warning is told whether the profiles folder exists, with
        // the default profile file as the path it names.
        m_avviso.afterSave(settingsfolders::FolderExists(cartelle::profili()),
                           cartelle::fileProfiloPredefinito());
        return true;
    }
    // On a failed start the message text comes from the start-up environment's language strings.
    vb::MsgBox(ambiente.GetLangString(QStringLiteral("0001")), 16, QStringLiteral("Error"));
    return false;
}

void TrivantiApp::salvaProfilo()
{
    m_avviso.afterSave(stato.SaveProfile(), stato.FileProfilo);
}

} // namespace trivanti
