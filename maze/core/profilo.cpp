/*
 * Turns a Profilo into the sixteen lines of its file and back, in one fixed order. Numbers go
 * through seqtext, booleans are written as True or False, and colours are rounded to whole
 * numbers. Reading fails only when there are too few lines or a number line does not parse. After
 * that, every value is clamped into the range the windows accept.
 */
#include "maze/core/profilo.h"

#include "sequentialtext.h"
#include "vbmath.h"

#include <algorithm>

namespace trivanti {

namespace {

constexpr int kRighe = 16;
// The highest &HBBGGRR value, all three channels full.
constexpr double kBianco = 0xFFFFFF;

QString colore(double c)
{
    // Rounded first, so a fractional double is always written as a whole number.
    return seqtext::printNumber(vb::round(c));
}

QString booleano(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

bool leggiBooleano(const QString &riga)
{
    // Only a first character T after trimming reads as true: False, an empty line or lowercase
    // true all read false.
    return riga.trimmed().startsWith(u'T');
}

double nelleTinte(double c)
{
    // -5 gives 0, 255.4 gives 255 and 16777300 gives 16777215.
    return static_cast<double>(vb::round(std::clamp(c, 0.0, kBianco)));
}

} // namespace

QStringList righeProfilo(const Profilo &p)
{
    // The order here must match the indices read in profiloDaRighe.
    return {seqtext::printNumber(p.Livello),
            booleano(p.Maiuscolo),
            booleano(p.CambiaColoreRitorno),
            booleano(p.LineeNeiPrimiLivelli),
            colore(p.ColoreMuri),
            colore(p.ColorePercorso),
            colore(p.ColoreSfondo),
            colore(p.ColoreSimbolo),
            colore(p.ColoreRitorno),
            colore(p.ColoreScansione),
            seqtext::printNumber(p.Spessore),
            booleano(p.SuoniAttivi),
            booleano(p.SuonoPasso),
            booleano(p.PuntatoreSistema),
            seqtext::printNumber(p.ModalitaInput),
            seqtext::printNumber(p.VelocitaScansione)};
}

std::optional<Profilo> profiloDaRighe(const QStringList &righe)
{
    // Extra lines beyond sixteen are ignored.
    if (righe.size() < kRighe)
        return std::nullopt;
    const std::optional<int> livello = seqtext::readInteger16(righe[0]);
    const std::optional<double> colori[6] = {
        seqtext::readNumber(righe[4]), seqtext::readNumber(righe[5]),
        seqtext::readNumber(righe[6]), seqtext::readNumber(righe[7]),
        seqtext::readNumber(righe[8]), seqtext::readNumber(righe[9])};
    const std::optional<int> spessore = seqtext::readInteger16(righe[10]);
    const std::optional<int> modalita = seqtext::readInteger16(righe[14]);
    const std::optional<int> velocita = seqtext::readInteger16(righe[15]);
    // Boolean lines cannot fail, so only the number lines can reject a file.
    if (!livello || !spessore || !modalita || !velocita ||
        std::any_of(std::begin(colori), std::end(colori), [](auto c) { return !c; }))
        return std::nullopt;

    // Hand-edited values outside what the windows can show are brought back into range.
    Profilo p;
    // For example, a level of 20 becomes 15, and a scanning speed of 1 becomes 2.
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

} // namespace trivanti
