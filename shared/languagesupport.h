#pragma once

#include <QString>

#include <optional>

// The program-wide language state: the folder of the language files and "LangSetting.ini"
// (configured once at start-up: the program folder, or its "lngtrivanti" in Trivanti), and
// the current language name, "" at start.
//
// A language name becomes part of a file name, so a name that could leave the folder
// ("../x", "a/b", an absolute path, control characters) is refused and counts as no
// language.

void setLanguageFolder(const QString &folder);
// The program folder until set.
QString languageFolder();

QString CurrentLanguage();
// An unsafe name makes it "".
void setCurrentLanguage(const QString &name);

bool isSafeLanguageName(const QString &name);

// "LangSetting.ini" in the language folder.
QString langSettingPath();
// The file of language `name`; nothing for "" or an unsafe name.
std::optional<QString> languageFilePath(const QString &name);

// The language "LangSetting.ini" names: "" when the file, the key or a safe name is missing,
// and for a file over ini::kProfileLimit bytes (not read at all).
QString readLangSetting();

// The message text `id` ("0001") of the current language, "" when there is none. Loads the
// current language from "LangSetting.ini" while it is empty.
QString GetLangString(const QString &id);
