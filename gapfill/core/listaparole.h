#pragma once

#include <QString>
#include <QStringList>

namespace lacunetto {

// The words still to place in list mode: entries joined by "   -   ". Kept as entries so
// that removing one always removes a whole entry with its joiner.
class ListaParole
{
public:
    static const QString kGiunto;

    void svuota() { m_voci.clear(); }
    // An empty word is not listed.
    void aggiungi(const QString &parola);
    const QStringList &voci() const { return m_voci; }
    QString testo() const { return m_voci.join(kGiunto); }
    // What the list takes when inserted in the text: the list and four CR LF.
    int lunghezzaInserita() const { return 8 + static_cast<int>(testo().size()); }

    // 1-based position in testo() of `parola` bounded by blanks or by the ends of the list,
    // 0 when absent; compared in capitals when ignoraMaiuscole.
    int LacunettoPosInString(const QString &parola, bool ignoraMaiuscole) const;
    // Removes the entry found for `parola` at `posizione` (as LacunettoPosInString gave it):
    // the entry equal to it when there is one, else the entry holding the match, else none.
    void TogliDallaLista(const QString &parola, int posizione, bool ignoraMaiuscole);

private:
    QStringList m_voci;
};

} // namespace lacunetto
