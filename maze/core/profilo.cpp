#include "profilo.h"

#include "vbmath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRighe = 16;
constexpr double kBianco = 0xFFFFFF;

// A number as the profile writer puts it: a blank where a minus would stand, the digits and
// one blank after them (" 3 ", "-1 ").
QString numero(long long n)
{
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + u' ';
}

QString colore(double c)
{
    return numero(vb::round(c));
}

QString booleano(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<double> leggiNumero(const QString &riga)
{
    bool ok = false;
    const double v = riga.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A 16-bit whole number, as the settings are held; a value beyond it cannot be read.
std::optional<int> leggiIntero(const QString &riga)
{
    const std::optional<double> v = leggiNumero(riga);
    if (!v || *v < -32768.5 || *v >= 32767.5)
        return std::nullopt;
    return static_cast<int>(vb::round(*v));
}

bool leggiBooleano(const QString &riga)
{
    return riga.trimmed().startsWith(u'T');
}

double nelleTinte(double c)
{
    return static_cast<double>(vb::round(std::clamp(c, 0.0, kBianco)));
}

} // namespace

QStringList righeProfilo(const Profilo &p)
{
    return {numero(p.Livello),
            booleano(p.Maiuscolo),
            booleano(p.CambiaColoreRitorno),
            booleano(p.LineeNeiPrimiLivelli),
            colore(p.ColoreMuri),
            colore(p.ColorePercorso),
            colore(p.ColoreSfondo),
            colore(p.ColoreSimbolo),
            colore(p.ColoreRitorno),
            colore(p.ColoreScansione),
            numero(p.Spessore),
            booleano(p.SuoniAttivi),
            booleano(p.SuonoPasso),
            booleano(p.PuntatoreSistema),
            numero(p.ModalitaInput),
            numero(p.VelocitaScansione)};
}

std::optional<Profilo> profiloDaRighe(const QStringList &righe)
{
    if (righe.size() < kRighe)
        return std::nullopt;
    const std::optional<int> livello = leggiIntero(righe[0]);
    const std::optional<double> colori[6] = {leggiNumero(righe[4]), leggiNumero(righe[5]),
                                             leggiNumero(righe[6]), leggiNumero(righe[7]),
                                             leggiNumero(righe[8]), leggiNumero(righe[9])};
    const std::optional<int> spessore = leggiIntero(righe[10]);
    const std::optional<int> modalita = leggiIntero(righe[14]);
    const std::optional<int> velocita = leggiIntero(righe[15]);
    if (!livello || !spessore || !modalita || !velocita ||
        std::any_of(std::begin(colori), std::end(colori), [](auto c) { return !c; }))
        return std::nullopt;

    // Hand-edited values outside what the windows can show are brought back into range.
    Profilo p;
    p.Livello = std::clamp(*livello, 0, 15);
    p.Maiuscolo = leggiBooleano(righe[1]);
    p.CambiaColoreRitorno = leggiBooleano(righe[2]);
    p.LineeNeiPrimiLivelli = leggiBooleano(righe[3]);
    p.ColoreMuri = nelleTinte(*colori[0]);
    p.ColorePercorso = nelleTinte(*colori[1]);
    p.ColoreSfondo = nelleTinte(*colori[2]);
    p.ColoreSimbolo = nelleTinte(*colori[3]);
    p.ColoreRitorno = nelleTinte(*colori[4]);
    p.ColoreScansione = nelleTinte(*colori[5]);
    p.Spessore = std::clamp(*spessore, 0, 6);
    p.SuoniAttivi = leggiBooleano(righe[11]);
    p.SuonoPasso = leggiBooleano(righe[12]);
    p.PuntatoreSistema = leggiBooleano(righe[13]);
    p.ModalitaInput = std::clamp(*modalita, 0, 2);
    p.VelocitaScansione = std::clamp(*velocita, 2, 60);
    return p;
}
