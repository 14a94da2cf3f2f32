#pragma once

#include <QByteArray>
#include <QString>

namespace lacunetto {

// The rules of a text file's lines and of comparing words, apart from any exercise state.
// Capitals are taken one character at a time without locale rules, so a word never changes
// length.

QString maiuscole(const QString &testo);

// A first line whose first five characters are "#PAR=" in any case.
bool rigaParametro(const QString &riga);
// A line that is "######" once blanks at both ends are removed.
bool rigaSeparatore(const QString &riga);

// The line as the full-text view shows it: every marked word in place, "#@" words in
// capitals, no mark left.
QString RiempiBuchi(const QString &CurrentLine);

// How a hole's word is offered on a button or in the list: an "@" word without its "@" and in
// capitals.
QString parolaOfferta(const QString &holeWord);

// The answer matches the hole's word: "@" words always ignore case, others when ignoreCase.
bool ParolaGiusta(const QString &risposta, const QString &parola, bool ignoreCase);

// The lines of a Windows-1252 text file, split at CR LF, LF or CR, decoded one at a time so
// that reading can stop early in a huge file. A final line end starts no further line.
class RigheTesto
{
public:
    explicit RigheTesto(QByteArray byte) : m_byte(std::move(byte)) {}
    // False at the end of the file.
    bool prossima(QString &riga);

private:
    QByteArray m_byte;
    qsizetype m_pos = 0;
};

} // namespace lacunetto
