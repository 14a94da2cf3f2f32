#pragma once

#include "maze/core/profilo.h"

#include <QString>

namespace trivanti {

// The program-wide state every window of the program reads and writes: the current user's
// profile and what the windows leave for each other.
struct Trivanti : Profilo
{
    int RigheGriglia = 0; // the growing grid, set with the level
    int ColonneGriglia = 0;
    QString NomeUtente;
    QString FileProfilo; // full path of the current user's profile file
    QString NomeGiocatore;
    bool LabirintoPronto = false;
    bool ColoraCasella = false; // not part of the profile

    // The sixteen profile settings back to their defaults; nothing else changes.
    void SetDefaults();
    // Writes the profile to FileProfilo, whole or not at all. False when it could not be
    // written; the settings stay as they are.
    bool SaveProfile() const;
    // Reads FileProfilo; a missing or damaged file gives the defaults.
    void LoadProfile();
};

} // namespace trivanti
