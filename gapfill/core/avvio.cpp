/*
 * Runs start-up and the exit path against an injected environment and message box. Main fills the
 * state in a fixed order (folders, options, normalized settings folder, readme, settings), and the
 * exit path writes settings before asking.
 */
#include "gapfill/core/avvio.h"

#include "gapfill/core/lacunetto.h"

#include "paths.h"

namespace lacunetto {

bool Main(Lacunetto &stato, const AmbienteAvvio &ambiente)
{
    stato.MaxHoles = 120;
    if (ambiente.altraCopiaInEsecuzione) {
        ambiente.MsgBox(QStringLiteral("E' già stata avviata una copia di questo programma!"), 16,
                        QStringLiteral("Error"));
        return false;
    }
    stato.TextsFolder =
        paths::resolve(ambiente.cartellaProgramma, QStringLiteral("testilacunetto"));
    stato.SettingsFolder = paths::settingsRoot();
    // Options are parsed after the default folders are set, and the folder is normalized after
    // both, before SettingsPath is used for the readme check below.
    stato.ParseOptions(ambiente.argomenti);
    stato.NormalizeSettingsFolder();
    if (!ambiente.FileExists(trovato(stato.SettingsPath + QStringLiteral("leggimi.txt"))))
        stato.WriteReadme();
    stato.ReadSettings();
    return true;
}

bool AskExit(const Messaggio &MsgBox, const std::function<void()> &fine)
{
    // Any answer other than 6 counts as No and leaves the program running.
    if (MsgBox(QStringLiteral("Vuoi uscire dal programma?"), 36, QStringLiteral("Lacunetto")) != 6)
        return false;
    fine();
    return true;
}

bool EsciDalProgramma(const Lacunetto &stato, const Messaggio &MsgBox,
                      const std::function<void()> &fine,
                      const std::function<void(bool salvate)> &salvate)
{
    // Settings are written before the question, so they are saved even when the user then chooses
    // to stay.
    const bool scritte = stato.WriteSettings();
    if (salvate)
        salvate(scritte);
    return AskExit(MsgBox, fine);
}

} // namespace lacunetto
