/*
 * Holds the program-wide counts and pattern, gives colours for element codes and for backgrounds,
 * passes the praise and error sounds to a ModuloColoriSuoni built with sounds always on, and
 * builds the three message boxes. The background draw and the sound module share the RandomSource
 * given at construction.
 */
#include "rhythm/core/battolo.h"

#include "randomsource.h"
#include "vbnumbers.h"

#include <QStringList>

#include <algorithm>

namespace battolo {

namespace {

// The exercise windows' table holds no element colour, so a shape never vanishes into the
// background; the title table has yellow (entry 7) and green (entry 10).
constexpr std::array<long long, 18> kEsercizio{
    0xC0C0FF, 0x8080FF, 0xC0C0FF, 0x80C0FF, 0x80FF,   0xC0FFFF, 0xC0C0FF, 0x40C0,   0x80FF80,
    0xFFC0C0, 0xFFFFC0, 0xFFFF00, 0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFFC0FF, 0xFF00FF};
// Counted from 1, it differs from the exercise table only in entries 6, 7 and 10.
constexpr std::array<long long, 18> kTitolo{
    0xC0C0FF, 0x8080FF, 0xC0C0FF, 0x80C0FF, 0x80FF,   0xFFFF00, 0xFFFF,   0x40C0,   0x80FF80,
    0xC000,   0xFFFFC0, 0xFFFF00, 0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFFC0FF, 0xFF00FF};

const QString kTitoloBox = QStringLiteral("Battolo");

} // namespace

Battolo::Battolo(RandomSource &random, SoundSink &sink, QString programFolder)
    : m_random(random), m_suoni(kSuoniSempre, random, sink, std::move(programFolder))
{
}

void Battolo::contaEsatto()
{
    RightCount = vb::nextCount(RightCount);
}

void Battolo::contaErrato()
{
    WrongCount = vb::nextCount(WrongCount);
}

void Battolo::azzeraConteggi()
{
    RightCount = 0;
    WrongCount = 0;
}

long long Battolo::coloreElemento(int k)
{
    constexpr std::array<long long, 4> colori{kRosso, kGiallo, kVerde, kBlu};
    // Codes outside 1..4 make at() throw std::out_of_range; k = 0 would index size_t(-1).
    return colori.at(static_cast<std::size_t>(k - 1));
}

const std::array<long long, 18> &Battolo::tabellaColori(Variante v)
{
    return v == Variante::Esercizio ? kEsercizio : kTitolo;
}

long long Battolo::CaricaColori(Variante v)
{
    // The draw 0..17 is used directly as a 0-based index into the chosen table.
    return tabellaColori(v)[static_cast<std::size_t>(m_random.between(0, 17))];
}

void Battolo::PlayRightSound()
{
    m_suoni.PlayRightSound();
}

void Battolo::PlayWrongSound()
{
    m_suoni.PlayWrongSound();
}

Messaggio messaggioCrediti()
{
    const QStringList righe = {
        QStringLiteral("Battolo: ritmi di forme e colori."),
        QString(40, u'-'),
        QStringLiteral("Fa parte di Tralvi, una raccolta di programmi"),
        QStringLiteral("per i bambini della scuola primaria."),
    };
    // The four lines reach the window layer joined by \r\n.
    return {righe.join(QStringLiteral("\r\n")), 64, kTitoloBox};
}

Messaggio domandaUscita()
{
    // The credits differ from the two questions only in text and style value; all three share one
    // title.
    return {QStringLiteral("Vuoi uscire dal programma?"), 36, kTitoloBox};
}

Messaggio domandaMenu()
{
    return {QStringLiteral("Vuoi tornare al menù?"), 36, kTitoloBox};
}

} // namespace battolo
