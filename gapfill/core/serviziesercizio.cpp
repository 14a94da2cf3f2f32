/*
 * Gives the exercise one call per service: each passes to its function when that is set and
 * otherwise does nothing or returns an empty result, except that reading falls back to the disk
 * and drawing always needs the generator.
 */
#include "gapfill/core/serviziesercizio.h"

#include "randomsource.h"
#include "textcodec.h"

namespace lacunetto {

QString ServiziEsercizio::lingua(const char *id) const
{
    return GetLangString ? GetLangString(QString::fromLatin1(id)) : QString();
}

std::optional<QByteArray> ServiziEsercizio::leggi(const QString &percorso) const
{
    if (leggiFile)
        return leggiFile(percorso);
    // Without leggiFile, at most kMaxByteTesto bytes are read from the disk.
    return textcodec::readWhole(percorso, kMaxByteTesto);
}

int ServiziEsercizio::estrai(int n) const
{
    return random->between(0, n - 1);
}

void ServiziEsercizio::suona(Suono s) const
{
    if (suono)
        suono(s);
}

void ServiziEsercizio::avvisaNonInLista(const QString &testo) const
{
    if (messaggioNonInLista)
        messaggioNonInLista(testo);
}

void ServiziEsercizio::applicaModalita() const
{
    if (mostraModalita)
        mostraModalita();
}

void ServiziEsercizio::segnalaFallimento() const
{
    if (preparazioneFallita)
        preparazioneFallita();
}

} // namespace lacunetto
