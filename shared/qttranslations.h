#pragma once

#include <QLocale>
#include <QString>

// Qt's own dialogs and buttons (the colour dialog, standard buttons, text-box menus) in the
// program's language. Every program calls useQtTranslations at start with the language of
// "LangSetting.ini"; the language menu calls it again at each choice.

// The locale a language name stands for: a language file's name matched, without regard to
// case, against the languages' own and English names ("Italiano", "English", "Français").
// "" and unknown names give Italian, the language the windows are designed in.
QLocale localeOfLanguage(const QString &languageName);

// Replaces Qt's translations in use by those of `languageName`'s locale. Without a Qt
// translation for it (English is Qt's own) Qt's texts stay untranslated. False when no
// translation was loaded.
bool useQtTranslations(const QString &languageName);
