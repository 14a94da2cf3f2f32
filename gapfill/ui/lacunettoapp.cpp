/*
 * Builds the running Lacunetto over the suite's program base and starts it. avvia packs the
 * shell's arguments, the program folder, the Italian message box and the file check into a
 * start-up environment. It then hands that environment, with the shared state, to Main and returns
 * Main's answer.
 */
#include "gapfill/ui/lacunettoapp.h"

#include "gapfill/core/avvio.h"

#include "fileprobe.h"
#include "forms/formwidget.h"
#include "messagebox.h"
#include "picturefile.h"

namespace lacunetto {

int messaggioItaliano(const QString &testo, int stile, const QString &titolo)
{
    return vb::MsgBox(testo, stile | vb::kItalianButtons, titolo);
}

LacunettoApp::LacunettoApp(Services services)
    : ProgramAppOf(std::move(services)),
      m_coloriSuoni(stato.SoundOn, random(), soundSink(), programFolder())
{
    stato.HandleParameter = [](const QString &valore) { HandleParameter(valore, false); };
}

LacunettoApp::~LacunettoApp()
{
    closeWindows();
}

bool LacunettoApp::avvia(const QStringList &argomenti, bool altraCopiaInEsecuzione)
{
    AmbienteAvvio ambiente;
    ambiente.altraCopiaInEsecuzione = altraCopiaInEsecuzione;
    ambiente.cartellaProgramma = programFolder();
    ambiente.argomenti = argomenti;
    ambiente.MsgBox = &messaggioItaliano;
    ambiente.FileExists = &FileExists;
    return Main(stato, ambiente);
}

void LacunettoApp::preparaFinestra(FormWidget *w) const
{
    w->setBorderless(true);
    w->setWindowIcon(readIcon(immagine(QStringLiteral("lacunetto.png"))));
}

void LacunettoApp::impostazioniSalvate(bool salvate)
{
    m_avviso.afterSave(salvate, trovato(stato.SettingsFile));
}

} // namespace lacunetto
