/*
 * Keeps one row of jumps, counting the jumps made and refusing any click that is not on the next
 * circle.
 */
#include "numbers/core/salti.h"

#include "numbers/core/scena.h"
#include "randomsource.h"

namespace pomarelle {

namespace salti {

void Salto::nuovaFila(RandomSource &caso)
{
    m_salti = 0;
    m_raggiunto = -1;
    m_figura = caso.between(1, scena::Bambini);
}

int Salto::prossimo() const
{
    // Backward after 2 jumps: 9 - 1 - 2 = 6, the seventh circle from the left.
    return m_verso == Verso::Avanti ? m_salti : scena::Bambini - 1 - m_salti;
}

bool Salto::completa() const
{
    return m_salti == scena::Bambini;
}

bool Salto::salta(int i)
{
    if (completa() || i != prossimo())
        return false;
    m_raggiunto = i;
    ++m_salti;
    return true;
}

} // namespace salti

} // namespace pomarelle
