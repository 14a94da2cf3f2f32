#include "rotazione.h"

#include "superficie.h"
#include "trivanti.h"

#include "vbmath.h"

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

void Rotazione::stub(int direzione, double colore)
{
    const Percorso::Punto fine = fineStub(direzione);
    m_percorso.superficie->box(m_percorso.PuntoAttualeX, m_percorso.PuntoAttualeY, fine.x, fine.y,
                               vb::round(colore));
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
    s->setDrawWidth(larghezza);
    stub(direzione + 3, m_stato.ColoreSfondo);
    m_percorso.DisegnaPercorsoPerStampa();
    s->setDrawWidth(larghezza - 1);
    stub(direzione, m_stato.ColoreScansione);
    s->setDrawWidth(2 * larghezza);
    s->line(m_percorso.PuntoAttualeX, m_percorso.PuntoAttualeY, m_percorso.PuntoAttualeX,
            m_percorso.PuntoAttualeY, vb::round(m_stato.ColoreSimbolo));
}

void Rotazione::TogliLineeRotazione()
{
    Superficie *s = m_percorso.superficie;
    if (!s)
        return;
    s->setDrawWidth(m_percorso.spessori.SpessorePercorso);
    for (int direzione = 0; direzione < 4; ++direzione)
        stub(direzione, m_stato.ColoreSfondo);
    m_percorso.DisegnaPercorsoPerStampa();
}

void Rotazione::RidisegnaRotazione(int direzione)
{
    Superficie *s = m_percorso.superficie;
    if (!s)
        return;
    s->setDrawWidth(m_percorso.spessori.SpessorePercorso - 1);
    stub(direzione, m_stato.ColoreScansione);
}
