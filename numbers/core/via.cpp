/*
 * Builds and checks the typing ways. A window maps to its rule by position in kRegole, and nuova
 * draws a way. The layout queries tell the window which boxes, circles and arrows to show, and
 * controlla moves the active box along the way.
 */
#include "numbers/core/via.h"

#include "randomsource.h"

#include <algorithm>

namespace pomarelle {

namespace via {

// Form12 to Form19: forward or backward, circles or arrows, every box or the last only.
constexpr Regola kRegole[] = {
    {true, true, true},  {true, true, false},  {true, false, false}, {true, false, true},
    {false, true, true}, {false, true, false}, {false, false, true}, {false, false, false},
};

Regola regola(Finestra finestra)
{
    // The order of Form12 to Form19 must match the rows of kRegole, because the cast indexes them
    // directly.
    return kRegole[static_cast<int>(finestra)];
}

void Via::nuova(RandomSource &caso)
{
    m_figura = caso.between(1, Figure);
    m_n = caso.between(1, 8);
    // n + k never passes 9. For n = 6, k can be 1 to 3, ending on 9. The cut to 4 matters only for
    // n up to 4, where 9 - n is 5 or more.
    m_k = std::min(caso.between(1, 9 - m_n), PassiMassimi);
    m_ultimaGiusta = -1;
    if (m_regola.ogniPasso)
        m_attiva = m_regola.avanti ? 0 : m_k - 1;
    else
        m_attiva = m_regola.avanti ? m_k - 1 : 0;
}

int Via::numeroDato() const
{
    return m_regola.avanti ? m_n : m_n + m_k;
}

int Via::atteso(int i) const
{
    // Forward with n = 3, box 0 is 4 and box 1 is 5. Backward with n = 3 and k = 2, boxes 0 and 1
    // are 3 and 4, below the given 5.
    return m_regola.avanti ? m_n + i + 1 : m_n + i;
}

int Via::casellaDato() const
{
    return m_regola.avanti ? -1 : m_k;
}

Partenza Via::partenza() const
{
    if (!m_regola.avanti)
        return Partenza::NumeroDato;
    if (m_regola.cerchi)
        return Partenza::PrimoCerchio;
    return m_regola.ogniPasso ? Partenza::NumeroDato : Partenza::Margine;
}

QList<int> Via::caselle() const
{
    if (!m_regola.ogniPasso)
        return {m_regola.avanti ? m_k - 1 : 0};
    QList<int> c;
    for (int i = 0; i < m_k; ++i)
        c << i;
    return c;
}

QList<int> Via::cerchi() const
{
    QList<int> c;
    for (int j = 0; m_regola.cerchi && j <= m_k; ++j)
        c << j;
    return c;
}

QList<int> Via::frecce() const
{
    QList<int> f;
    for (int i = 0; !m_regola.cerchi && i < m_k; ++i)
        f << i;
    return f;
}

int Via::prossima(int i) const
{
    if (!m_regola.ogniPasso)
        return -1;
    if (m_regola.avanti)
        return i < m_k - 1 ? i + 1 : -1;
    // Backward, the boxes are typed from k - 1 down to 0, toward the smaller numbers; -1 ends the
    // way.
    return i > 0 ? i - 1 : -1;
}

Esito Via::controlla(int i, const QString &testo)
{
    if (testo.isEmpty() || i != m_attiva)
        return Esito::Nessuno;
    // A comma alone is worth 0, like any text that is not a number.
    const int v = testo.toInt();
    if (v != atteso(i))
        return Esito::Sbagliato;
    m_ultimaGiusta = i;
    m_attiva = prossima(i);
    return Esito::Giusto;
}

} // namespace via

} // namespace pomarelle
