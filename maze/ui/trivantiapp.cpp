#include "trivantiapp.h"

#include "cartelle.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "settingsfolders.h"

#include <QDir>

#include <utility>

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
    if (Main(stato, ambiente) == EsitoAvvio::Avviato) {
        if (!settingsfolders::FolderExists(cartelle::profili()))
            avvisaImpostazioniNonSalvate();
        return true;
    }
    vb::MsgBox(ambiente.GetLangString(QStringLiteral("0001")), 16, QStringLiteral("Error"));
    return false;
}

void TrivantiApp::salvaProfilo()
{
    if (!stato.SaveProfile())
        avvisaImpostazioniNonSalvate();
}

void TrivantiApp::avvisaImpostazioniNonSalvate()
{
    if (std::exchange(m_avvisato, true))
        return;
    // Without a language file the box must still say something.
    const auto testo = [](const char *id, const QString &italiano) {
        const QString t = GetLangString(QString::fromLatin1(id));
        return t.isEmpty() ? italiano : t;
    };
    vb::MsgBox(testo("0030", QStringLiteral(
                                 "Non è possibile salvare le impostazioni in questa cartella:")) +
                   QStringLiteral("\r\n") + QDir::toNativeSeparators(cartelle::profili()) +
                   QStringLiteral("\r\n") +
                   testo("0031", QStringLiteral("Trivanti continua, ma le impostazioni non "
                                                "verranno ricordate.")),
               48, QStringLiteral("Trivanti"));
}
