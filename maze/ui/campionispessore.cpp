#include "maze/ui/campionispessore.h"

#include "languagesupport.h"

#include <QLocale>

namespace trivanti {

QString testoVelocita(int velocita)
{
    // Numbers follow the language chosen, as they followed the regional settings: a decimal
    // comma unless the program speaks English.
    const bool inglese =
        CurrentLanguage().compare(QLatin1String("English"), Qt::CaseInsensitive) == 0;
    const QLocale formato(inglese ? QLocale::English : QLocale::Italian);
    return QStringLiteral("Velocità scansione: ") + formato.toString(velocita / 4.0, 'f', 2) +
           QStringLiteral(" secondi");
}

} // namespace trivanti
