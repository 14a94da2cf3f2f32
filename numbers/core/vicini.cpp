/*
 * Builds and checks the neighbour questions. The rule of a window gives the range of the answer
 * and the offsets of the children already placed. nuovaDomanda draws a question from it, and
 * Esercizio takes clicks until the right child is clicked.
 */
#include "numbers/core/vicini.h"

#include "randomsource.h"

namespace pomarelle {

namespace vicini {

Regola regola(Finestra finestra)
{
    switch (finestra) {
    case Finestra::Form5:
        return {1, 7, {-1, 1}, true};
    case Finestra::Form6:
        return {1, 7, {-1, 1}, false};
    case Finestra::Form7:
        return {1, 8, {-1}, true};
    case Finestra::Form8:
        return {1, 8, {-1}, false};
    case Finestra::Form9:
        return {0, 8, {1}, true};
    case Finestra::Form10:
        return {0, 8, {1}, false};
    }
    return {};
}

Domanda nuovaDomanda(const Regola &regola, RandomSource &caso)
{
    Domanda d;
    d.fila = scena::ScombiccheraPosti(caso);
    // Form5: 1 plus a draw of 0 to 6 gives t from 1 to 7, so t - 1 and t + 1 stay within circles 0
    // to 8.
    d.cercato = regola.da + caso.between(0, regola.quanti - 1);
    for (int scarto : regola.dati) {
        d.dati << d.cercato + scarto;
        if (regola.numeriScritti)
            d.numeriScritti << d.cercato + scarto;
    }
    return d;
}

void Esercizio::inizia(Domanda domanda)
{
    m_domanda = std::move(domanda);
    m_risposto = false;
}

Esito Esercizio::rispondi(int i)
{
    // A child already standing on its circle takes no click and is not counted as wrong.
    if (m_risposto || m_domanda.dati.contains(i))
        return Esito::Nessuno;
    if (i != m_domanda.cercato)
        return Esito::Sbagliato;
    m_risposto = true;
    return Esito::Giusto;
}

} // namespace vicini

} // namespace pomarelle
