/*
 * Keeps the word list as separate entries and builds its joined text on demand. It finds a word in
 * that text at blank boundaries and removes the entry a found word belongs to, the search's
 * position feeding the removal.
 */
#include "gapfill/core/listaparole.h"

#include "gapfill/core/testolacunetto.h"

namespace lacunetto {

const QString ListaParole::kGiunto = QStringLiteral("   -   ");

void ListaParole::aggiungi(const QString &parola)
{
    if (!parola.isEmpty())
        m_voci.append(parola);
}

int ListaParole::LacunettoPosInString(const QString &parola, bool ignoraMaiuscole) const
{
    // Case is ignored by putting both sides in capitals before searching.
    const QString lista = ignoraMaiuscole ? maiuscole(testo()) : testo();
    const QString cercata = ignoraMaiuscole ? maiuscole(parola) : parola;
    const qsizetype lt = cercata.size(), ll = lista.size();
    qsizetype inizio = 1;
    while (inizio + lt - 1 <= ll) {
        const qsizetype trovata = lista.indexOf(cercata, inizio - 1);
        if (trovata < 0)
            return 0;
        const qsizetype p = trovata + 1;
        // A match with anything but a blank before it lies inside a longer word, so the search
        // resumes one place later.
        if (p > 1 && lista.at(p - 2) != u' ') {
            inizio = p + 1;
            continue;
        }
        // For example, "cane" in "canestro   -   cane" is rejected at 1, where "s" follows, and
        // returned at 16, where the list ends.
        if (p + lt > ll || lista.at(p + lt - 1) == u' ')
            return static_cast<int>(p);
        inizio = p + 1;
    }
    return 0;
}

void ListaParole::TogliDallaLista(const QString &parola, int posizione, bool ignoraMaiuscole)
{
    const QString cercata = ignoraMaiuscole ? maiuscole(parola) : parola;
    for (qsizetype i = 0; i < m_voci.size(); ++i) {
        // An entry equal to the whole word is removed first, the earliest one when the word is
        // repeated.
        if ((ignoraMaiuscole ? maiuscole(m_voci.at(i)) : m_voci.at(i)) == cercata) {
            m_voci.removeAt(i);
            return;
        }
    }
    // A blank-bounded part of an entry of several words ("York" of "New York").
    qsizetype inizio = 1;
    for (qsizetype i = 0; i < m_voci.size(); ++i) {
        // fine is the 1-based place just past entry i in testo(), and the next entry starts after
        // the seven-character joiner. With "New York" and "Roma", "York" at 5 ends by 9 and
        // removes "New York"; "Roma" would start at 16.
        const qsizetype fine = inizio + m_voci.at(i).size();
        if (posizione >= inizio && posizione + parola.size() <= fine) {
            m_voci.removeAt(i);
            return;
        }
        inizio = fine + kGiunto.size();
    }
}

} // namespace lacunetto
