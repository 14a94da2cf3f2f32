#pragma once

#include <QStringList>

#include <optional>

namespace trivanti {

// The sixteen settings of a user's profile, at their defaults. Colours are &HBBGGRR whole
// numbers held in doubles.
struct Profilo
{
    int Livello = 3;
    bool Maiuscolo = false;
    bool CambiaColoreRitorno = true;
    bool LineeNeiPrimiLivelli = true;
    double ColoreMuri = 0;
    double ColorePercorso = 0xC000;
    double ColoreSfondo = 0xC0FFFF;
    double ColoreSimbolo = 255;
    double ColoreRitorno = 0x80C0FF;
    double ColoreScansione = 255;
    int Spessore = 1;
    bool SuoniAttivi = true;
    bool SuonoPasso = false;
    bool PuntatoreSistema = false;
    int ModalitaInput = 0;
    int VelocitaScansione = 4;

    bool operator==(const Profilo &) const = default;
};

// The sixteen lines of the profile file, in file order.
QStringList righeProfilo(const Profilo &profilo);

// The settings read from the lines of a profile file; nothing when the lines do not hold a
// profile (fewer than 16, a number line without a number). Values that would upset the
// windows are brought into range.
std::optional<Profilo> profiloDaRighe(const QStringList &righe);

} // namespace trivanti
