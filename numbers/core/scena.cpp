/*
 * Shuffles the queue and counts and formats the answers for every exercise.
 */
#include "numbers/core/scena.h"

#include "randomsource.h"
#include "vbnumbers.h"

namespace pomarelle {

namespace scena {

Fila ScombiccheraPosti(RandomSource &caso)
{
    Fila fila;
    std::array<bool, Bambini> posto{};
    // Each child j gets a slot by redrawing until an unused one comes up, so every slot is taken
    // exactly once.
    for (int j = 0; j < Bambini; ++j) {
        int a = caso.between(0, Bambini - 1);
        while (posto[static_cast<std::size_t>(a)])
            a = caso.between(0, Bambini - 1);
        posto[static_cast<std::size_t>(a)] = true;
        fila.posto[static_cast<std::size_t>(a)] = j;
    }
    for (int n = 1; n <= Bambini; ++n) {
        int b = caso.between(0, Bambini - 1);
        // Pictures start at 1, so 0 marks a child with no picture yet.
        while (fila.figura[static_cast<std::size_t>(b)] != 0)
            b = caso.between(0, Bambini - 1);
        fila.figura[static_cast<std::size_t>(b)] = n;
    }
    return fila;
}

void conta(qint16 &numero)
{
    numero = static_cast<qint16>(vb::nextCount(numero));
}

QString testoConteggio(qint16 numero, bool conSpazio)
{
    return conSpazio ? vb::str(numero) : QString::number(numero);
}

} // namespace scena

} // namespace pomarelle
