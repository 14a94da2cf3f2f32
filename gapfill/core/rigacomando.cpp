/*
 * Splits a command line by walking it one character at a time with two flags: whether an argument
 * is open, and whether it began with a quote, which is dropped.
 */
#include "gapfill/core/rigacomando.h"

namespace lacunetto {

QStringList SplitCommandLine(const QString &riga)
{
    QStringList argomenti;
    bool inArgomento = false;
    bool traVirgolette = false;
    for (const QChar c : riga) {
        if (!inArgomento) {
            if (c == u' ' || c == u'\t')
                continue;
            inArgomento = true;
            traVirgolette = c == u'"';
            argomenti.append(traVirgolette ? QString() : QString(c));
            continue;
        }
        // A closing quote ends the argument, so "a b"c gives "a b" and "c".
        const bool fine =
            c == u'\t' || (c == u' ' && !traVirgolette) || (c == u'"' && traVirgolette);
        if (fine)
            inArgomento = traVirgolette = false;
        else
            argomenti.last() += c;
    }
    return argomenti;
}

} // namespace lacunetto
