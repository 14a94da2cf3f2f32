/*
 * Holds the rules that a text file's lines and words follow, free of any exercise state: which
 * lines are parameters or separators, how a marked line reads with its holes filled, how a hole's
 * word is offered and matched, and how raw bytes become decoded lines one at a time.
 */
#include "gapfill/core/testolacunetto.h"

#include "textcodec.h"

namespace lacunetto {

namespace {
const QChar kMarca = u'#';
const QChar kChiocciola = u'@';
} // namespace

QString maiuscole(const QString &testo)
{
    QString risultato = testo;
    for (QChar &c : risultato)
        c = c.toUpper();
    return risultato;
}

bool rigaParametro(const QString &riga)
{
    // For a line shorter than five characters, left(5) is the whole line, so it can never match.
    return maiuscole(riga.left(5)) == QLatin1String("#PAR=");
}

bool rigaSeparatore(const QString &riga)
{
    // Blanks only: a tab is part of the line.
    qsizetype inizio = 0, fine = riga.size();
    while (inizio < fine && riga.at(inizio) == u' ')
        ++inizio;
    while (fine > inizio && riga.at(fine - 1) == u' ')
        --fine;
    // An empty or all-blank line leaves an empty view, so it is no separator.
    return QStringView(riga).sliced(inizio, fine - inizio) == QLatin1String("######");
}

QString RiempiBuchi(const QString &CurrentLine)
{
    QString OutputLine;
    OutputLine.reserve(CurrentLine.size());
    // A '#' outside capitals is dropped, and '#@' also turns capitals on and skips the '@'; the
    // next '#' turns them off. For example, "il #@roma# e #gatto#" gives "il ROMA e gatto".
    bool capitali = false;
    for (qsizetype i = 0; i < CurrentLine.size(); ++i) {
        const QChar c = capitali ? CurrentLine.at(i).toUpper() : CurrentLine.at(i);
        if (c != kMarca) {
            OutputLine.append(c);
        } else if (!capitali) {
            if (i + 1 < CurrentLine.size() && CurrentLine.at(i + 1) == kChiocciola) {
                capitali = true;
                ++i;
            }
        } else {
            capitali = false;
        }
    }
    return OutputLine;
}

QString parolaOfferta(const QString &holeWord)
{
    return holeWord.startsWith(kChiocciola) ? maiuscole(holeWord.mid(1)) : holeWord;
}

bool ParolaGiusta(const QString &risposta, const QString &parola, bool ignoreCase)
{
    if (parola.startsWith(kChiocciola))
        return maiuscole(parola.mid(1)) == maiuscole(risposta);
    if (ignoreCase)
        return maiuscole(parola) == maiuscole(risposta);
    return parola == risposta;
}

bool RigheTesto::prossima(QString &riga)
{
    if (m_pos >= m_byte.size())
        return false;
    const char *byte = m_byte.constData();
    const qsizetype quanti = m_byte.size();
    // The line end is found in the bytes, so each call decodes only one line.
    qsizetype fine = m_pos;
    while (fine < quanti && byte[fine] != '\r' && byte[fine] != '\n')
        ++fine;
    riga = textcodec::fromWindows1252(m_byte.sliced(m_pos, fine - m_pos));
    m_pos = fine;
    // CR LF is taken as one line end, and a lone CR or LF as one. For "a\r\nb" the first call
    // returns "a" and leaves m_pos on "b". A final line end brings m_pos to the size, so no empty
    // last line follows.
    if (m_pos < quanti) {
        if (byte[m_pos] == '\r' && m_pos + 1 < quanti && byte[m_pos + 1] == '\n')
            ++m_pos;
        ++m_pos;
    }
    return true;
}

} // namespace lacunetto
