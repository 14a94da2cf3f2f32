/*
 * Holds one walk: the points drawn so far, each segment's colour and a grid of passage flags. It
 * draws them on the window's surface. A walk starts with AzzeraVariabili, then tornaAllaPartenza,
 * then InserisciPartenza. Each step then calls aggiungiTratto after the caller has set
 * PuntoSuccessivo and ColoreTratto. To keep redraws quick, m_ultimo maps each segment's footprint
 * to the latest segment with that footprint, and m_coperto marks the earlier ones, which are
 * skipped. This record is rebuilt whenever the drawing mode in m_modo changes.
 */
#include "maze/core/percorso.h"

#include "maze/core/superficie.h"
#include "maze/core/trivanti.h"

#include "vbmath.h"

#include <algorithm>
#include <utility>

namespace trivanti {

// Only the pointer is kept, so stato must outlive this object.
Percorso::Percorso(const Trivanti &stato) : m_stato(&stato)
{
    AzzeraVariabili();
}

void Percorso::dimensionaPassaggi(int righe, int colonne)
{
    m_righe = righe;
    m_colonne = colonne;
    // Rows 0 to righe and columns 0 to colonne are both inclusive, with two planes each: a 3 x 4
    // grid holds 4 * 5 * 2 = 40 flags.
    m_passaggi.assign(static_cast<size_t>(righe + 1) * static_cast<size_t>(colonne + 1) * 2, false);
}

std::optional<size_t> Percorso::indicePassaggio(int r, int c, int piano) const
{
    // A nullopt makes Passaggio read false and invertiPassaggio change nothing.
    if (r < 0 || r > m_righe || c < 0 || c > m_colonne || piano < 0 || piano > 1)
        return std::nullopt;
    // Row-major with the planes interleaved: (2, 3, 1) with colonne = 4 gives (2 * 5 + 3) * 2 + 1
    // = 27.
    return (static_cast<size_t>(r) * static_cast<size_t>(m_colonne + 1) + static_cast<size_t>(c)) *
               2 +
           static_cast<size_t>(piano);
}

bool Percorso::Passaggio(int r, int c, int piano) const
{
    const auto i = indicePassaggio(r, c, piano);
    return i && m_passaggi[*i];
}

bool Percorso::invertiPassaggio(int r, int c, int piano)
{
    const auto i = indicePassaggio(r, c, piano);
    if (!i)
        return false;
    m_passaggi[*i] = !m_passaggi[*i];
    return m_passaggi[*i];
}

void Percorso::AzzeraVariabili()
{
    AllaPartenza = true;
    Arrivato = false;
    // Slot 0 holds the start. m_colori and m_coperto run parallel to m_punti, so their slot 0
    // belongs to no segment.
    m_punti.assign(1, Punto{});
    m_colori.assign(1, 0);
    m_coperto.assign(1, false);
    m_ultimo.clear();
    // The size is kept, so a grid already sized stays sized and is only cleared.
    m_passaggi.assign(m_passaggi.size(), false);
}

void Percorso::tornaAllaPartenza(const PartenzaArrivo &partenza)
{
    PuntoAttualeX = partenza.PuntoInizialeX;
    PuntoAttualeY = partenza.PuntoInizialeY;
    RigaAttuale = partenza.RigaIniziale;
    ColonnaAttuale = partenza.ColonnaIniziale;
}

void Percorso::InserisciPartenza()
{
    sup().setDrawWidth(2 * spessori.SpessorePercorso);
    // A zero-length line with a doubled pen draws a dot: the start marker.
    sup().line(PuntoAttualeX, PuntoAttualeY, PuntoAttualeX, PuntoAttualeY,
               vb::round(m_stato->ColoreSimbolo));
    m_punti[0] = Punto{PuntoAttualeX, PuntoAttualeY};
}

int Percorso::larghezzaTratto() const
{
    // In cell-colouring mode segments are bands as wide as a cell; otherwise they are lines twice
    // the path width.
    return m_stato->ColoraCasella ? spessori.SpessoreCasella : 2 * spessori.SpessorePercorso;
}

void Percorso::aggiungiTratto()
{
    // The symbol is erased by painting the background over it at the segment width, before the
    // point moves on.
    sup().setDrawWidth(larghezzaTratto());
    sup().line(PuntoAttualeX, PuntoAttualeY, PuntoAttualeX, PuntoAttualeY,
               vb::round(m_stato->ColoreSfondo));
    PuntoAttualeX = PuntoSuccessivoX;
    PuntoAttualeY = PuntoSuccessivoY;
    m_punti.push_back(Punto{PuntoAttualeX, PuntoAttualeY});
    m_colori.push_back(ColoreTratto);
    m_coperto.push_back(false);
    // Marked before the redraw, so a segment the new one covers is already skipped.
    segnaUltimo(NumeroPunti());
    ridisegnaTratti();
    sup().setDrawWidth(2 * spessori.SpessorePercorso);
    sup().line(PuntoAttualeX, PuntoAttualeY, PuntoAttualeX, PuntoAttualeY,
               vb::round(m_stato->ColoreSimbolo));
}

void Percorso::DisegnaPercorsoPerStampa()
{
    sup().setDrawWidth(larghezzaTratto());
    disegnaTratti();
    sup().setDrawWidth(2 * spessori.SpessorePercorso);
    sup().box(PuntoAttualeX, PuntoAttualeY, PuntoAttualeX, PuntoAttualeY,
              vb::round(m_stato->ColoreSimbolo));
}

Percorso::Impronta Percorso::impronta(int k) const
{
    // k must be 1 or more, since the segment runs from point k - 1.
    const Punto a = m_punti[static_cast<size_t>(k - 1)];
    const Punto b = m_punti[static_cast<size_t>(k)];
    if (!m_stato->ColoraCasella) {
        // A line covers the same pixels whichever way it was walked.
        const std::pair pa(a.x, a.y);
        const std::pair pb(b.x, b.y);
        // (100, 50)-(10, 50) and (10, 50)-(100, 50) both give {0, 10, 50, 100, 50}. A walk back
        // along a passage therefore covers the way out.
        const auto [p, q] = std::minmax(pa, pb);
        return {0, p.first, p.second, q.first, q.second};
    }
    const Punto da = inizioBanda(a, b);
    return {1, std::min(da.x, b.x), std::min(da.y, b.y), std::max(da.x, b.x), std::max(da.y, b.y)};
}

void Percorso::segnaUltimo(int k)
{
    // Until aggiornaCoperti has run once, nothing is marked; it rebuilds the marks from every
    // point anyway.
    if (m_modo[0] < 0)
        return;
    // A footprint seen before marks its earlier segment as covered and records k as the latest.
    const auto [it, nuovo] = m_ultimo.try_emplace(impronta(k), k);
    if (!nuovo) {
        m_coperto[static_cast<size_t>(it->second)] = true;
        it->second = k;
    }
}

void Percorso::aggiornaCoperti()
{
    // Footprints depend on the mode, cell side and half wall, so a change to any of them rebuilds
    // every mark.
    const std::array<int, 3> modo{m_stato->ColoraCasella ? 1 : 0, geometria.LatoCasella,
                                  mezzoMuro(spessori.SpessoreMuri, twipsPerPixel)};
    if (modo == m_modo)
        return;
    m_modo = modo;
    m_ultimo.clear();
    m_coperto.assign(m_punti.size(), false);
    for (int k = 1; k <= NumeroPunti(); ++k)
        segnaUltimo(k);
}

void Percorso::disegnaTratti()
{
    aggiornaCoperti();
    // Drawing in order lets later segments paint over earlier ones. A skipped segment is always
    // redrawn later by one with identical pixels, so the result is unchanged.
    for (int k = 1; k <= NumeroPunti(); ++k) {
        if (!m_coperto[static_cast<size_t>(k)])
            disegnaTratto(k);
    }
}

void Percorso::ridisegnaTratti()
{
    // Outside what changed since the last step, every pixel already shows the last segment
    // that covers it (or none covers it), so the earlier segments are drawn again only there.
    // The new segment, the last one, is drawn whole. On a surface that cannot tell what
    // changed, everything is drawn again.
    const std::optional<QRect> cambiato = sup().cambiatoDaUltimo();
    if (!cambiato) {
        disegnaTratti();
        return;
    }
    aggiornaCoperti();
    // An empty rectangle means nothing else changed, so only the new segment is drawn.
    if (!cambiato->isEmpty()) {
        sup().limita(*cambiato);
        // Stops before the newest segment, which is drawn unclipped below.
        for (int k = 1; k < NumeroPunti(); ++k) {
            if (!m_coperto[static_cast<size_t>(k)])
                disegnaTratto(k);
        }
        sup().limita(QRect());
    }
    disegnaTratto(NumeroPunti());
    // What this drew is the path as it stands: the next step need not draw it again.
    sup().cambiatoDaUltimo();
}

void Percorso::disegnaTratto(int k)
{
    const Punto a = m_punti[static_cast<size_t>(k - 1)];
    const Punto b = m_punti[static_cast<size_t>(k)];
    // The stored double colour is rounded to a whole colour value.
    const long long colore = vb::round(m_colori[static_cast<size_t>(k)]);
    if (!m_stato->ColoraCasella) {
        sup().line(a.x, a.y, b.x, b.y, colore);
        return;
    }
    const Punto da = inizioBanda(a, b);
    sup().box(da.x, da.y, b.x, b.y, colore);
}

Percorso::Punto Percorso::inizioBanda(Punto a, Punto b) const
{
    // A band over the whole cell: it starts back by half a cell less half a wall.
    const int arretra = geometria.LatoCasella / 2 - mezzoMuro(spessori.SpessoreMuri, twipsPerPixel);
    Punto da = a;
    // Horizontal moves are checked first. When a equals b, da stays at a.
    if (a.x < b.x)
        da.x -= arretra;
    else if (a.x > b.x)
        da.x += arretra;
    else if (a.y < b.y)
        da.y -= arretra;
    else if (a.y > b.y)
        da.y += arretra;
    return da;
}

} // namespace trivanti
