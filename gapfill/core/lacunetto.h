#pragma once

#include "gapfill/core/impostazioni.h"
#include "gapfill/core/impostazioniesercizio.h"

#include <QString>
#include <QStringList>

namespace lacunetto {

// A parameter given by "PAR=" (daRigaComando) or by a text's "#PAR=" first line: accepted
// and not used.
inline void HandleParameter(const QString &, bool) {}

// A file of the settings folder (SettingsPath and a name, or SettingsFile) as the file system
// takes it: '\' separates folders like '/', and an existing entry is found without regard to
// the case of its name.
QString trovato(const QString &percorso);

// The program-wide state every window of the program reads and writes: folders, settings,
// the child's name and the command line, and what every exercise starts from
// (ImpostazioniEsercizio). The exercise itself keeps its own state.
struct Lacunetto : Impostazioni, ImpostazioniEsercizio
{
    Lacunetto();

    QString TextsFolder; // where the open dialog starts
    QString SettingsFolder;
    QString SettingsPath; // the settings folder with one closing separator, or a bare root
    bool CreateSettingsFolder = false;
    QString SettingsFile;
    QString StartText; // a text to open at the first activation of the exercise window
    QString ChildName;
    QStringList CommandArgs;
    int CommandArgCount = 0;
    // The settings folder came from "I=": it is made one level only, like any folder the
    // user names; the default root is made with its parents.
    bool cartellaDaRigaComando = false;

    // The defaults, then the options in order: "I=", "T=", "S=", "PAR=" (case-sensitive,
    // the first prefix that matches wins, a later argument overrides an earlier one).
    void ParseOptions(const QStringList &argomenti);
    // SettingsPath, SettingsFile and CreateSettingsFolder from SettingsFolder. '/' counts like
    // '\': a root ("", "D:", "D:\", "/") is used as it is and never made; a closing separator
    // moves from the folder to the path.
    void NormalizeSettingsFolder();
    // Makes the settings folder when asked to, then writes "leggimi.txt" there. False when
    // either failed; nothing is reported.
    bool WriteReadme() const;
    // The settings file, or the defaults when it is missing or damaged.
    void ReadSettings();
    // The settings file whole, or nothing (the old file stays) when it cannot be written.
    bool WriteSettings() const;
};

} // namespace lacunetto
