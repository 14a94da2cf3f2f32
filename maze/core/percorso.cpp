#include "percorso.h"

#include "superficie.h"
#include "trivanti.h"

#include "vbmath.h"

Percorso::Percorso(const Trivanti &stato) : m_stato(&stato)
{
    AzzeraVariabili();
}

void Percorso::dimensionaPassaggi(int righe, int colonne)
{
    m_righe = righe;
    m_colonne = colonne;
    m_passaggi.assign(static_cast<size_t>(righe + 1) * static_cast<size_t>(colonne + 1) * 2, false);
}

std::optional<size_t> Percorso::indicePassaggio(int r, int c, int piano) const
{
    if (r < 0 || r > m_righe || c < 0 || c > m_colonne || piano < 0 || piano > 1)
        return std::nullopt;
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
    m_punti.assign(1, Punto{});
    m_colori.assign(1, 0);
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
    sup().line(PuntoAttualeX, PuntoAttualeY, PuntoAttualeX, PuntoAttualeY,
               vb::round(m_stato->ColoreSimbolo));
    m_punti[0] = Punto{PuntoAttualeX, PuntoAttualeY};
}

int Percorso::larghezzaTratto() const
{
    return m_stato->ColoraCasella ? spessori.SpessoreCasella : 2 * spessori.SpessorePercorso;
}

void Percorso::aggiungiTratto()
{
    sup().setDrawWidth(larghezzaTratto());
    sup().line(PuntoAttualeX, PuntoAttualeY, PuntoAttualeX, PuntoAttualeY,
               vb::round(m_stato->ColoreSfondo));
    PuntoAttualeX = PuntoSuccessivoX;
    PuntoAttualeY = PuntoSuccessivoY;
    m_punti.push_back(Punto{PuntoAttualeX, PuntoAttualeY});
    m_colori.push_back(ColoreTratto);
    disegnaTratti();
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

void Percorso::disegnaTratti()
{
    for (int k = 1; k <= NumeroPunti(); ++k)
        disegnaTratto(k);
}

void Percorso::disegnaTratto(int k)
{
    const Punto a = m_punti[static_cast<size_t>(k - 1)];
    const Punto b = m_punti[static_cast<size_t>(k)];
    const long long colore = vb::round(m_colori[static_cast<size_t>(k)]);
    if (!m_stato->ColoraCasella) {
        sup().line(a.x, a.y, b.x, b.y, colore);
        return;
    }
    // A band over the whole cell: it starts back by half a cell less half a wall.
    const int arretra = geometria.LatoCasella / 2 - mezzoMuro(spessori.SpessoreMuri, twipsPerPixel);
    Punto da = a;
    if (a.x < b.x)
        da.x -= arretra;
    else if (a.x > b.x)
        da.x += arretra;
    else if (a.y < b.y)
        da.y -= arretra;
    else if (a.y > b.y)
        da.y += arretra;
    sup().box(da.x, da.y, b.x, b.y, colore);
}
