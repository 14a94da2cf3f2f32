#pragma once

#include "gapfill/core/buchi.h"
#include "gapfill/core/listaparole.h"
#include "gapfill/core/serviziesercizio.h"
#include "gapfill/core/vistaesercizio.h"

namespace lacunetto {

// The words offered for the holes: shuffled onto the word buttons or into the word list, and
// the list while it stands in the shown text.
class ParoleOfferte
{
public:
    // A new preparation: nothing offered yet, the list not in the text.
    void azzera();
    // Holes 0 to n - 1 have their words offered; -1 for none.
    void offri(int n) { m_holesOffered = n; }
    int HolesOffered() const { return m_holesOffered; }
    // The buttons that carry words: the offered holes, at most 22.
    int bottoni() const;

    // The words are shuffled again when asked to (Azzera), or when the last shuffle was for
    // the other mode or another number of words: a restart keeps them otherwise.
    bool daRimescolare(bool Azzera, bool pulsanti) const;
    // Shuffles the offered holes' words onto the buttons (pulsanti) or into the list (lista);
    // each hole keeps the button that holds its word.
    void RiempiBottoni(Buchi &buchi, const ServiziEsercizio &servizi, VistaEsercizio &vista,
                       bool pulsanti, bool lista);
    // A restart: the list as the last shuffle built it.
    void ripristina() { m_wordList = m_fullWordList; }
    void svuota();

    ListaParole &lista() { return m_wordList; }
    const ListaParole &lista() const { return m_wordList; }

    // The list put in the shown text, or taken out, where the separator stood or at the end.
    void Attacca(VistaEsercizio &vista, const Buchi &buchi);
    void Stacca(VistaEsercizio &vista, const Buchi &buchi);
    // The characters the list takes in the shown text; 0 when it is not in.
    int ListLength() const { return m_listLength; }

private:
    int m_holesOffered = -1;
    // What the last shuffle was for: buttons or list, and how many words.
    bool m_mescolatoPulsanti = false;
    int m_mescolatoOfferti = -1;
    int m_listLength = 0;
    ListaParole m_wordList;
    ListaParole m_fullWordList;
};

} // namespace lacunetto
