/*
 * Looks up the print window's message texts through the host program's language functions and
 * falls back to built-in Italian texts for the five ids 0009 to 0013; any other id with no text
 * comes back empty.
 */
#include "printpreview/ui/linguastampa.h"

#include "languagesupport.h"
#include "translateform.h"

LinguaStampa linguaDelProgramma()
{
    return {&GetLangString, &TranslateForm};
}

QString testoStampa(const LinguaStampa &lingua, const QString &id)
{
    // A LinguaStampa with no text function counts as an empty lookup, so the fallbacks below still
    // apply.
    QString text = lingua.testo ? lingua.testo(id) : QString();
    if (!text.isEmpty())
        return text;
    // Without a language file every text would be empty: a stop box must still say something.
    if (id == QLatin1String("0009"))
        return QStringLiteral("Impossibile usare la stampante scelta.");
    if (id == QLatin1String("0010"))
        return QStringLiteral("La finestra da stampare non ha dimensioni.");
    if (id == QLatin1String("0011"))
        return QStringLiteral("La stampa non è riuscita.");
    if (id == QLatin1String("0012"))
        return QStringLiteral("Clicca sul foglio per chiudere l'anteprima");
    if (id == QLatin1String("0013"))
        return QStringLiteral("Clicca per chiudere l'anteprima");
    return text;
}
