/*
 * Keeps the five box values of the print window and carries out its buttons' operations on them.
 * Every write goes through cambia, which parses the text, applies correzione's limits and stores
 * the corrected number. Stored values therefore lie within the box limits. The copies box is the
 * exception: it has no limits, but a number above the 32-bit range is stored as 0. The operations
 * read the current values through prW and prH, so a later step within one operation sees the
 * earlier writes.
 */
#include "printpreview/core/impaginazione.h"

#include "vbmath.h"

#include <limits>

std::optional<QString> Impaginazione::cambia(Campo c, const QString &text)
{
    const long long numero = numeroCasella(text);
    const std::optional<QString> corretto = correzione(c, numero);
    // The corrected text is parsed again so the stored number matches what the box will show: a
    // width of 2500 stores 2000.
    if (corretto)
        memorizza(c, numeroCasella(*corretto));
    else if (c == Campo::Copie && numero > std::numeric_limits<qint32>::max())
        memorizza(c, 0); // not a count a printer takes: no copies, which the print job refuses
    else
        memorizza(c, numero);
    return corretto;
}

void Impaginazione::scrivi(Campo c, long long numero)
{
    // Going through text keeps program writes and typed edits on one path.
    cambia(c, QString::number(numero));
}

void Impaginazione::scriviIn(Scritture &scritture, Campo c, long long numero)
{
    scrivi(c, numero);
    scritture.append(c);
}

void Impaginazione::setFoglio(int w, int h)
{
    m_foglioW = w;
    m_foglioH = h;
}

Impaginazione::Scritture Impaginazione::larghezzaModificata()
{
    Scritture s;
    if (m_mantieni)
        scriviIn(s, Campo::H, vb::round(static_cast<double>(prW()) / m_proporzione));
    return s;
}

Impaginazione::Scritture Impaginazione::altezzaModificata()
{
    Scritture s;
    if (m_mantieni)
        scriviIn(s, Campo::W, vb::round(static_cast<double>(m_proporzione) * prH()));
    return s;
}

Impaginazione::Scritture Impaginazione::proporzioniAttivate()
{
    return larghezzaModificata();
}

Impaginazione::Scritture Impaginazione::centra()
{
    Scritture s;
    if (!m_alCentro)
        return s;
    // Single-precision halves round to even: a sheet 210 wide and a picture 101 wide give 54.5,
    // which is written as 54.
    scriviIn(s, Campo::X, vb::round(static_cast<float>(m_foglioW - prW()) / 2.0f));
    scriviIn(s, Campo::Y, vb::round(static_cast<float>(m_foglioH - prH()) / 2.0f));
    return s;
}

Impaginazione::Scritture Impaginazione::origine()
{
    Scritture s;
    scriviIn(s, Campo::X, 0);
    scriviIn(s, Campo::Y, 0);
    return s;
}

Impaginazione::Scritture Impaginazione::massima()
{
    Scritture s;
    if (m_mantieni) {
        // An unreadable sheet has no ratio: it counts as narrower than the picture.
        const bool foglioPiuLargo = foglioValido() && prH() != 0 &&
                                    static_cast<float>(m_foglioW) / static_cast<float>(m_foglioH) >
                                        static_cast<float>(prW()) / static_cast<float>(prH());
        if (foglioPiuLargo) {
            scriviIn(s, Campo::H, m_foglioH);
            // The width comes from the height just written, since prH now reads the sheet's
            // height.
            scriviIn(s, Campo::W, vb::round(static_cast<double>(m_proporzione) * prH()));
            scriviIn(s, Campo::Y, 0);
        } else {
            scriviIn(s, Campo::W, m_foglioW);
            scriviIn(s, Campo::H, vb::round(static_cast<double>(prW()) / m_proporzione));
            scriviIn(s, Campo::X, 0);
        }
    } else {
        scriviIn(s, Campo::W, m_foglioW);
        scriviIn(s, Campo::H, m_foglioH);
    }
    // Without centring, a margin is pulled back so the picture ends at the sheet's edge: width 200
    // at margin 20 on a sheet 210 wide moves X to 10.
    if (!m_alCentro) {
        if (prX() + prW() > m_foglioW)
            scriviIn(s, Campo::X, m_foglioW - prW());
        if (prY() + prH() > m_foglioH)
            scriviIn(s, Campo::Y, m_foglioH - prH());
    }
    return s;
}
