/*
 * Runs the shared start steps once QApplication exists: name, fonts, style, dialog focus and cache
 * limit, then the language folder and Qt's translations; returns the program folder.
 */
#include "startprogram.h"

#include "forms/appstyle.h"
#include "forms/dialogfocus.h"
#include "languagesupport.h"
#include "paths.h"
#include "qttranslations.h"

#include <QPixmapCache>

QString prepareProgram(const ProgramStart &how)
{
    if (!how.applicationName.isEmpty())
        QApplication::setApplicationName(how.applicationName);
    installFontSubstitutions();
    installApplicationStyle();
    returnFocusAfterDialogs();
    if (how.pixmapCacheKb > 0)
        QPixmapCache::setCacheLimit(how.pixmapCacheKb);
    const QString folder = paths::programFolder();
    if (how.languageFolder) {
        setLanguageFolder(
            how.languageFolder->isEmpty() ? folder : paths::resolve(folder, *how.languageFolder));
        useQtTranslations(readLangSetting());
    } else {
        // A program without language files still asks for Qt's translation of the empty name,
        // which localeOfLanguage turns into Italian.
        useQtTranslations(QString());
    }
    return folder;
}
