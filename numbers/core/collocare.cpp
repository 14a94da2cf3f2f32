#include "numbers/core/collocare.h"

#include "randomsource.h"

namespace pomarelle {

namespace collocare {

void Serie::nuova()
{
    m_posati = {};
    m_conteggio = 0;
    m_scelto = false;
    if (m_finestra != Finestra::Form2)
        m_fila = scena::ScombiccheraPosti(m_caso);
    prossimo();
}

void Serie::prossimo()
{
    ++m_conteggio;
    if (finita())
        return;
    // Form2 draws the number 1 to 9, the others the circle 0 to 8: the same draw either way.
    do
        m_cercato = m_caso.between(0, scena::Bambini - 1);
    while (numerato(m_cercato));
}

bool Serie::bambinoAttivo(int i) const
{
    if (m_finestra != Finestra::Form4)
        return m_finestra == Finestra::Form3;
    return !finita() && !m_scelto && !numerato(i);
}

bool Serie::cerchioAttivo(int i) const
{
    if (m_finestra != Finestra::Form4)
        return m_finestra == Finestra::Form2;
    return m_scelto && !numerato(i);
}

Esito Serie::colloca()
{
    m_posati[idx(m_cercato)] =
        m_finestra == Finestra::Form2 ? figuraDiTurno() : m_fila.figura[idx(m_cercato)];
    m_scelto = false;
    prossimo();
    return Esito::Giusto;
}

Esito Serie::bambino(int i)
{
    if (finita() || !bambinoAttivo(i))
        return Esito::Nessuno;
    if (i != m_cercato)
        return Esito::Sbagliato;
    if (m_finestra == Finestra::Form3)
        return colloca();
    m_scelto = true;
    return Esito::Scelto;
}

Esito Serie::cerchio(int i)
{
    // A set of nine: after the ninth number nothing more is counted or drawn.
    if (finita() || !cerchioAttivo(i))
        return Esito::Nessuno;
    return i == m_cercato ? colloca() : Esito::Sbagliato;
}

} // namespace collocare

} // namespace pomarelle
