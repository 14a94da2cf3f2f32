#include "maze/core/rotazione.h"

#include "maze/core/superficie.h"
#include "maze/core/trivanti.h"

#include "vbmath.h"

#include <algorithm>
#include <cstdlib>

namespace trivanti {

namespace {

constexpr int dx[4] = {-1, 0, 1, 0};
constexpr int dy[4] = {0, -1, 0, 1};

int valida(int direzione)
{
    return ((direzione % 4) + 4) % 4;
}

} // namespace

Rotazione::Rotazione(Percorso &percorso, const Trivanti &stato)
    : m_percorso(percorso), m_stato(stato)
{
}

Percorso::Punto Rotazione::fineStub(int direzione) const
{
    const Percorso &p = m_percorso;
    // Short of the side by half a wall and a pixel, so the stub stops at the wall line.
    const long long w = vb::round((p.spessori.SpessoreMuri + 1) * p.twipsPerPixel);
    const int d = p.geometria.LatoCasella / 2 - static_cast<int>(w / 2);
    const int k = valida(direzione);
    return {p.PuntoAttualeX + dx[k] * d, p.PuntoAttualeY + dy[k] * d};
}

void Rotazione::stub(int direzione, double colore, int larghezza)
{
    Percorso &p = m_percorso;
    const Percorso::Punto fine = fineStub(direzione);
    const int k = valida(direzione);
    // A pen w pixels wide reaches (w - 1) \ 2 pixels right of or below an end point and
    // w \ 2 left of or above it. The far end is pulled back by that and one pixel more, so
    // the bar of every width stops a pixel short of the stub's end, clear of the wall.
    const int w = std::max(1, larghezza);
    const int portata = dx[k] + dy[k] > 0 ? (w - 1) / 2 : w / 2;
    const long long lunghezza =
        std::abs(fine.x - p.PuntoAttualeX) + std::abs(fine.y - p.PuntoAttualeY);
    const long long rientro = std::min(lunghezza, vb::round((portata + 1) * p.twipsPerPixel));
    p.superficie->setDrawWidth(larghezza);
    p.superficie->box(p.PuntoAttualeX, p.PuntoAttualeY, static_cast<int>(fine.x - dx[k] * rientro),
                      static_cast<int>(fine.y - dy[k] * rientro), vb::round(colore));
}

void Rotazione::Linea(int direzione)
{
    switch (valida(direzione)) {
    case 0:
        LineaASinistra();
        break;
    case 1:
        LineaInAlto();
        break;
    case 2:
        LineaADestra();
        break;
    default:
        LineaInBasso();
        break;
    }
}

void Rotazione::mostra(int direzione)
{
    Superficie *s = m_percorso.superficie;
    if (!s)
        return;
    const int larghezza = m_percorso.spessori.SpessorePercorso;
    stub(direzione + 3, m_stato.ColoreSfondo, larghezza);
    m_percorso.DisegnaPercorsoPerStampa();
    stub(direzione, m_stato.ColoreScansione, larghezza - 1);
    s->setDrawWidth(2 * larghezza);
    s->line(m_percorso.PuntoAttualeX, m_percorso.PuntoAttualeY, m_percorso.PuntoAttualeX,
            m_percorso.PuntoAttualeY, vb::round(m_stato.ColoreSimbolo));
}

void Rotazione::TogliLineeRotazione()
{
    if (!m_percorso.superficie)
        return;
    for (int direzione = 0; direzione < 4; ++direzione)
        stub(direzione, m_stato.ColoreSfondo, m_percorso.spessori.SpessorePercorso);
    m_percorso.DisegnaPercorsoPerStampa();
}

void Rotazione::RidisegnaRotazione(int direzione)
{
    if (!m_percorso.superficie)
        return;
    stub(direzione, m_stato.ColoreScansione, m_percorso.spessori.SpessorePercorso - 1);
}

} // namespace trivanti
