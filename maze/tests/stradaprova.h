#pragma once

#include "maze/core/labirinto.h"
#include "maze/core/partenzaarrivo.h"

#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace trivanti {

// The sides (0 up, 1 right, 2 down, 3 left) to step through from the entrance cell to the
// goal cell over open sides, found by a breadth-first search; empty when there is no way.
inline std::vector<int> stradaVersoArrivo(const Labirinto &lab, const PartenzaArrivo &pa)
{
    static constexpr int dr[4] = {-1, 0, 1, 0};
    static constexpr int dc[4] = {0, 1, 0, -1};
    std::map<std::pair<int, int>, int> arrivataDa{{{pa.Partenza.riga, pa.Partenza.colonna}, -1}};
    std::deque<Cella> coda{pa.Partenza};
    while (!coda.empty()) {
        const Cella c = coda.front();
        coda.pop_front();
        for (int k = 0; k < 4; ++k) {
            const Cella n{c.riga + dr[k], c.colonna + dc[k]};
            if (lab.Muri(c.riga, c.colonna, k) || n.riga < 1 || n.colonna < 1 ||
                n.riga > lab.Righe() || n.colonna > lab.Colonne() ||
                arrivataDa.count({n.riga, n.colonna}))
                continue;
            arrivataDa[{n.riga, n.colonna}] = k;
            coda.push_back(n);
        }
    }
    if (!arrivataDa.count({pa.Arrivo.riga, pa.Arrivo.colonna}))
        return {};
    std::vector<int> lati;
    for (Cella c = pa.Arrivo; !(c == pa.Partenza);) {
        const int k = arrivataDa.at({c.riga, c.colonna});
        lati.insert(lati.begin(), k);
        c = {c.riga - dr[k], c.colonna - dc[k]};
    }
    return lati;
}

} // namespace trivanti
