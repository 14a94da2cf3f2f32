#include "maze/core/avvio.h"

#include "maze/core/trivanti.h"

namespace trivanti {

EsitoAvvio Main(Trivanti &stato, const AmbienteAvvio &ambiente)
{
    if (ambiente.altraCopiaInEsecuzione)
        return EsitoAvvio::GiaInEsecuzione;
    cartelle::EnsureSettingsFolders(ambiente.GetLangString);
    stato.FileProfilo = cartelle::fileProfiloPredefinito();
    stato.NomeUtente = cartelle::nomePredefinito();
    // Read only so that the current language is set before the splash is translated.
    ambiente.GetLangString(QStringLiteral("0002"));
    ambiente.GetLangString(QStringLiteral("0021"));
    stato.LoadProfile();
    return EsitoAvvio::Avviato;
}

} // namespace trivanti
