/*
 * Holds one maze as flat arrays over rows 0..righe and columns 0..colonne: walls and fixed flags
 * per cell side, plus a union-find of cell ids. The perfect maze is carved by drawing random sides
 * and removing a wall only when it separates two regions, then joining them. The calls must come
 * in order: CreaNuovaGriglia, optionally NessunMuro, NonEliminareMuriEsterni, then carving, then
 * ContaMuriRimasti and AbbattiAltriMuri. Fixing the border first keeps every neighbour that
 * carving looks up inside the grid.
 */
#include "maze/core/labirinto.h"

#include "randomsource.h"

#include <algorithm>
#include <numeric>

namespace trivanti {

namespace {

// These are the row and column offsets by side: 0 up, 1 right, 2 down, 3 left.
constexpr std::array<int, 4> kDr = {-1, 0, 1, 0};
constexpr std::array<int, 4> kDc = {0, 1, 0, -1};

} // namespace

// For 6 x 9 this gives 7 x 10 = 70 cell slots and ids 0..54, where id 0 belongs to no cell. iota
// makes each id its own root.
Labirinto::Labirinto(int righe, int colonne)
    : m_righe(std::max(righe, 1)), m_colonne(std::max(colonne, 1)),
      m_griglia(static_cast<std::size_t>((m_righe + 1) * (m_colonne + 1)), 0),
      m_muri(m_griglia.size(), Lati{}), m_nonEliminare(m_griglia.size(), Lati{}),
      m_unita(static_cast<std::size_t>(m_righe * m_colonne + 1))
{
    std::iota(m_unita.begin(), m_unita.end(), 0);
}

bool Labirinto::dentro(int r, int c) const
{
    return r >= 0 && r <= m_righe && c >= 0 && c <= m_colonne;
}

bool Labirinto::Muri(int r, int c, int k) const
{
    return dentro(r, c) && k >= 0 && k <= 3 && m_muri[indice(r, c)][k];
}

bool Labirinto::NonEliminare(int r, int c, int k) const
{
    return dentro(r, c) && k >= 0 && k <= 3 && m_nonEliminare[indice(r, c)][k];
}

int Labirinto::Griglia(int r, int c) const
{
    // The result is the region root, not the stored first id; cells outside the arrays read 0.
    return dentro(r, c) ? regione(m_griglia[indice(r, c)]) : 0;
}

int Labirinto::regione(int id) const
{
    // This only follows the links, without shortening them, so it can stay const.
    while (m_unita[id] != id)
        id = m_unita[id];
    return id;
}

int Labirinto::regioneAccorciando(int id)
{
    // Path halving: each visited id is pointed at its grandparent, which shortens later lookups
    // without changing any root.
    while (m_unita[id] != id) {
        m_unita[id] = m_unita[m_unita[id]];
        id = m_unita[id];
    }
    return id;
}

bool Labirinto::latoDiBordo(int r, int c, int k) const
{
    return (k == 0 && r == 1) || (k == 2 && r == m_righe) || (k == 3 && c == 1) ||
           (k == 1 && c == m_colonne);
}

Labirinto::Lato Labirinto::opposto(Lato lato) const
{
    // For example, side 1 of (2,3) is side 3 of (2,4).
    return {lato.r + kDr[lato.k], lato.c + kDc[lato.k], (lato.k + 2) % 4};
}

void Labirinto::impostaMuro(int r, int c, int k, bool inPiedi)
{
    m_muri[indice(r, c)][k] = inPiedi;
    // For a border side the neighbour lies in row or column 0, or past the last row or column,
    // which is outside the arrays. So only one copy is written.
    if (!latoDiBordo(r, c, k)) {
        const Lato altro = opposto({r, c, k});
        m_muri[indice(altro.r, altro.c)][altro.k] = inPiedi;
    }
}

int Labirinto::muriInterniInPiedi() const
{
    int n = 0;
    for (int r = 1; r <= m_righe; ++r) {
        for (int c = 1; c <= m_colonne; ++c) {
            const Lati &lati = m_muri[indice(r, c)];
            // Only sides 1 and 2 of cells not in the last column or row are counted, so each inner
            // wall is counted once, from its left or upper cell.
            n += (c < m_colonne && lati[1]) + (r < m_righe && lati[2]);
        }
    }
    return n;
}

Labirinto::Lato Labirinto::scegliLato(RandomSource &random) const
{
    const int r = random.between(1, m_righe);
    const int c = random.between(1, m_colonne);
    const int k = random.between(0, 3);
    return {r, c, k};
}

void Labirinto::CreaNuovaGriglia()
{
    for (int r = 1; r <= m_righe; ++r) {
        for (int c = 1; c <= m_colonne; ++c) {
            // Ids run row by row: in a 9-column grid, (1,1) is 1 and (2,3) is 12.
            m_griglia[indice(r, c)] = (r - 1) * m_colonne + c;
            m_muri[indice(r, c)] = {true, true, true, true};
            m_nonEliminare[indice(r, c)] = {false, false, false, false};
        }
    }
    // Every id becomes its own region again, and the region count equals the cell count.
    std::iota(m_unita.begin(), m_unita.end(), 0);
    m_numeroRegioni = NumeroCaselle();
}

void Labirinto::NonEliminareMuriEsterni(bool rialzaBordo)
{
    const auto fissa = [&](int r, int c, int k) {
        m_nonEliminare[indice(r, c)][k] = true;
        if (rialzaBordo)
            m_muri[indice(r, c)][k] = true;
    };
    for (int c = 1; c <= m_colonne; ++c)
        fissa(1, c, 0);
    for (int c = 1; c <= m_colonne; ++c)
        fissa(m_righe, c, 2);
    for (int r = 1; r <= m_righe; ++r)
        fissa(r, 1, 3);
    for (int r = 1; r <= m_righe; ++r)
        fissa(r, m_colonne, 1);
}

void Labirinto::SelezionaMuroDaAbbattere(RandomSource &random)
{
    Lato lato = scegliLato(random);
    Lato vicino{};
    // A starts empty and B at 0, which count as equal: the search runs at least once.
    int a = 0;
    int b = 0;
    while (b == a) {
        // Fixed sides are skipped. The border is fixed, so the neighbour always exists inside the
        // grid.
        while (m_nonEliminare[indice(lato.r, lato.c)][lato.k])
            lato = scegliLato(random);
        vicino = opposto(lato);
        a = regioneAccorciando(m_griglia[indice(lato.r, lato.c)]);
        b = regioneAccorciando(m_griglia[indice(vicino.r, vicino.c)]);
        // Both copies are marked fixed even when the regions matched, so that side is never drawn
        // again and the inner loop draws a new one on the next pass.
        m_nonEliminare[indice(lato.r, lato.c)][lato.k] = true;
        m_nonEliminare[indice(vicino.r, vicino.c)][vicino.k] = true;
    }
    m_muri[indice(lato.r, lato.c)][lato.k] = false;
    m_muri[indice(vicino.r, vicino.c)][vicino.k] = false;

    // The smaller id survives: every cell of the other region now reads it.
    m_unita[std::max(a, b)] = std::min(a, b);
    --m_numeroRegioni;
}

void Labirinto::labirintoPerfetto(RandomSource &random)
{
    // Each call joins two regions, so N cells take N - 1 calls and remove N - 1 walls: 54 cells
    // lose 53.
    while (m_numeroRegioni > 1)
        SelezionaMuroDaAbbattere(random);
}

void Labirinto::NessunMuro()
{
    for (int r = 1; r <= m_righe; ++r) {
        for (int c = 1; c <= m_colonne; ++c)
            m_muri[indice(r, c)] = {false, false, false, false};
    }
}

void Labirinto::ContaMuriRimasti()
{
    int n = 0;
    for (int r = 1; r <= m_righe; ++r) {
        for (int c = 1; c <= m_colonne; ++c) {
            const Lati &lati = m_muri[indice(r, c)];
            // A wall between two columns is counted twice (side 1 and side 3). A wall between two
            // rows is counted once (side 2 only). The border sides are counted once each except
            // the top. The sum is halved by integer division.
            n += lati[1] + lati[2] + lati[3];
        }
    }
    m_muriRimasti = n / 2;
}

void Labirinto::AbbattiAltriMuri(int quanti, RandomSource &random)
{
    // Asked for more walls than stand, it stops once the last inner wall is down.
    int inPiedi = muriInterniInPiedi();
    int n = 0;
    while (n < quanti && inPiedi > 0) {
        const Lato lato = scegliLato(random);
        // Open sides and border sides are redrawn. Regions and fixed flags are ignored here, so
        // these removals can open loops.
        if (!m_muri[indice(lato.r, lato.c)][lato.k] || latoDiBordo(lato.r, lato.c, lato.k))
            continue;
        // This clears both copies, keeping the two sides of the wall in agreement.
        impostaMuro(lato.r, lato.c, lato.k, false);
        ++n;
        --inPiedi;
    }
}

} // namespace trivanti
