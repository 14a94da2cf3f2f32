#include "campionispessore.h"

#include "languagesupport.h"

#include <QLocale>

#include <algorithm>
#include <array>

SpessoriCampione spessoriCampione(int n, int spessore)
{
    // Divisors of the path width and of the wall width.
    static constexpr std::array<std::array<int, 2>, 7> divisori = {{
        {10, 10},
        {5, 5},
        {3, 3},
        {3, 7},
        {5, 10},
        {7, 3},
        {10, 5},
    }};
    const auto &d = divisori[static_cast<std::size_t>(std::clamp(spessore, 0, 6))];
    return {n / d[0], n / d[1]};
}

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
