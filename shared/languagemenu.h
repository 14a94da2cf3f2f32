#pragma once

#include <functional>

class FormWidget;

// The language menu of `window`: the menu mnuLanguages with the item array mnuLanguage,
// item 0 made at design time. Lists the language files ("*.lng") of the language folder in
// name order: item k gets the k-th language name (items from 1 on are created, visible, and
// call `onItemClick(k)` when chosen; the program wires item 0 itself). Then the current
// language is read from "LangSetting.ini" and the first item with exactly that caption is
// checked. Without any language file a message box says so and item 0 is hidden, so no
// language can be chosen.
void MLSFillMenuLanguages(FormWidget *window, const std::function<void(int)> &onItemClick);

// What every program's language-item click does: checks item `index` alone, makes its
// caption the current language (Qt's own texts too), translates every loaded window in load
// order and stores
// the choice in "LangSetting.ini". A caption that names no language file of the folder (the
// design item 0, an unsafe name) changes nothing.
void LanguageItemClick(FormWidget *window, int index);
