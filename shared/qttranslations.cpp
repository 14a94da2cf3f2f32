/*
 * Maps a language name to a Qt locale and installs Qt's own translations for it in place of those
 * installed before.
 */
#include "qttranslations.h"

#include "qtcatalogue.h"

#include <QCoreApplication>

QLocale localeOfLanguage(const QString &languageName)
{
    const QString name = languageName.trimmed();
    if (!name.isEmpty()) {
        // The name is compared, without regard to case, with each locale's native name
        // ("italiano") and English name ("Italian"). The first match gives a plain language
        // locale. A blank or unknown name gives Italian.
        for (const QLocale &locale : QLocale::matchingLocales(
                 QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            if (name.compare(locale.nativeLanguageName(), Qt::CaseInsensitive) == 0 ||
                name.compare(QLocale::languageToString(locale.language()), Qt::CaseInsensitive) ==
                    0)
                return QLocale(locale.language());
        }
    }
    return QLocale(QLocale::Italian);
}

bool useQtTranslations(const QString &languageName)
{
    // One translator for the whole run, swapped at each change of language.
    static std::unique_ptr<QTranslator> installed;
    // Removed from the application before the pointer is reassigned and frees it.
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed = qtCatalogue(localeOfLanguage(languageName));
    // When no catalogue loads, no translator stays installed and the result is false.
    return installed && QCoreApplication::installTranslator(installed.get());
}
