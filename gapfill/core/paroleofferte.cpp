#include "gapfill/core/paroleofferte.h"

#include "gapfill/core/testolacunetto.h"

#include <QList>

#include <algorithm>

namespace lacunetto {

void ParoleOfferte::azzera()
{
    m_holesOffered = -1;
    m_listLength = 0;
}

int ParoleOfferte::bottoni() const
{
    return std::clamp(m_holesOffered, 0, kBottoniParola);
}

bool ParoleOfferte::daRimescolare(bool Azzera, bool pulsanti) const
{
    // The full text (no hole) or the other mode would leave empty buttons or an empty list.
    return Azzera || m_mescolatoPulsanti != pulsanti || m_mescolatoOfferti != m_holesOffered;
}

void ParoleOfferte::RiempiBottoni(Buchi &buchi, const ServiziEsercizio &servizi,
                                  VistaEsercizio &vista, bool pulsanti, bool lista)
{
    std::array<QString, kBottoniParola> prima;
    for (int i = 0; i < kBottoniParola; ++i)
        prima[i] = vista.bottoni[i].caption;
    QList<int> restanti;
    for (int i = 0; i < m_holesOffered; ++i)
        restanti.append(i);
    m_wordList.svuota();
    for (int i = 0; i < m_holesOffered; ++i) {
        const int r = servizi.estrai(static_cast<int>(restanti.size()));
        const QString parola = parolaOfferta(buchi.HoleWord(restanti.at(r)));
        if (pulsanti && i < kBottoniParola)
            vista.bottoni[i].caption = parola;
        else if (lista)
            m_wordList.aggiungi(parola);
        restanti.removeAt(r);
    }
    if (lista)
        m_fullWordList = m_wordList;
    if (pulsanti) {
        // Old button k holds the same word as new button posto[k] - 1 (0: no new button
        // does); repeated words pair up in their order, so each keeps a button of its own. A
        // shuffle of no word (the full text) leaves every button where it was.
        std::array<int, kBottoniParola> posto{};
        std::array<bool, kBottoniParola> preso{};
        for (int k = 0; k < kBottoniParola; ++k) {
            for (int j = 0; j < kBottoniParola; ++j) {
                if (!preso[j] && vista.bottoni[j].caption == prima[k]) {
                    preso[j] = true;
                    posto[k] = j + 1;
                    break;
                }
            }
        }
        buchi.spostaBottoni(posto);
    }
    m_mescolatoPulsanti = pulsanti;
    m_mescolatoOfferti = m_holesOffered;
}

void ParoleOfferte::svuota()
{
    m_wordList.svuota();
    m_fullWordList.svuota();
}

void ParoleOfferte::Attacca(VistaEsercizio &vista, const Buchi &buchi)
{
    vista.inserisciLista(buchi.ListBreakPosition(), buchi.BaseTextLength(), m_wordList.testo());
    m_listLength = m_wordList.lunghezzaInserita();
}

void ParoleOfferte::Stacca(VistaEsercizio &vista, const Buchi &buchi)
{
    vista.togliLista(buchi.ListBreakPosition(), buchi.BaseTextLength(), m_listLength);
    m_listLength = 0;
}

} // namespace lacunetto
