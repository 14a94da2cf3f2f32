#include "avvio.h"

#include "trivanti.h"

#include "messagebox.h"

bool Main(Trivanti &stato, const AmbienteAvvio &ambiente)
{
    if (ambiente.altraCopiaInEsecuzione) {
        vb::MsgBox(ambiente.GetLangString(QStringLiteral("0001")), 16, QStringLiteral("Error"));
        return false;
    }
    cartelle::EnsureSettingsFolders(ambiente.GetLangString);
    stato.FileProfilo = cartelle::fileProfiloPredefinito();
    stato.NomeUtente = cartelle::nomePredefinito();
    // Read only so that the current language is set before the splash is translated.
    ambiente.GetLangString(QStringLiteral("0002"));
    ambiente.GetLangString(QStringLiteral("0021"));
    stato.LoadProfile();
    return true;
}
