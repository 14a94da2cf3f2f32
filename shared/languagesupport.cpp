/*
 * Keeps the program-wide language folder and current language in one static record, and builds the
 * paths of the language files and LangSetting.ini from that folder. A name becomes current or part
 * of a path only after isSafeLanguageName accepts it. GetLangString loads the stored choice while
 * none is current, then reads the text from the Strings section.
 */
#include "languagesupport.h"

#include "inifile.h"
#include "paths.h"

#include <QFileInfo>

namespace {

struct LanguageState
{
    // Empty until set, so the program folder is used at each call before that.
    std::optional<QString> folder;
    QString current;
};

LanguageState &state()
{
    // Built on first use, so no other file's start-up code sees it unmade.
    static LanguageState s;
    return s;
}

} // namespace

void setLanguageFolder(const QString &folder)
{
    state().folder = folder;
}

QString languageFolder()
{
    return state().folder.value_or(paths::programFolder());
}

QString CurrentLanguage()
{
    return state().current;
}

void setCurrentLanguage(const QString &name)
{
    state().current = isSafeLanguageName(name) ? name : QString();
}

bool isSafeLanguageName(const QString &name)
{
    // The whole file name is tested: "../x" is checked as "../x.lng".
    return paths::isSafeFileName(name + QStringLiteral(".lng"));
}

QString langSettingPath()
{
    return paths::join(languageFolder(), QStringLiteral("LangSetting.ini"));
}

std::optional<QString> languageFilePath(const QString &name)
{
    if (!isSafeLanguageName(name))
        return std::nullopt;
    return paths::join(languageFolder(), name + QStringLiteral(".lng"));
}

QString readLangSetting()
{
    // The choice is one short line: a file too large for the section reader is not read.
    if (QFileInfo(paths::resolve(languageFolder(), QStringLiteral("LangSetting.ini"))).size() >
        ini::kProfileLimit)
        return QString();
    const QString name =
        ReadIni(langSettingPath(), QStringLiteral("Language"), QStringLiteral("CurrentLanguage"))
            .value_or(QString());
    return isSafeLanguageName(name) ? name : QString();
}

QString GetLangString(const QString &id)
{
    // While no safe name is stored, each call reads the setting again.
    if (CurrentLanguage().isEmpty())
        setCurrentLanguage(readLangSetting());
    const auto file = languageFilePath(CurrentLanguage());
    if (!file)
        return QString();
    return ReadIni(*file, QStringLiteral("Strings"), id).value_or(QString());
}
