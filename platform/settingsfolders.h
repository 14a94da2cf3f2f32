#pragma once

#include <QString>

#include <functional>

// The settings folders of a program: its own subfolder of the root shared by the suite,
// each folder made with the readme of the root rewritten beside it.
namespace settingsfolders {

// A message text of the current language by its four-digit id; "" when there is none.
using LanguageText = std::function<QString(const QString &id)>;

// The program's own folder under the settings root ("trivanti").
QString programFolder(const QString &subfolder);

// True for an existing folder; false for an empty path and on any failure.
bool FolderExists(const QString &folder);

// Creates the folder, then rewrites the readme of the settings root (texts 0004, 0005 and
// 0006, whichever folder was made). False when either failed; nothing is reported.
bool CreateFolderAndReadme(const QString &folder, const LanguageText &text);

// The root, then the program's subfolder, each only when missing. False when one could not
// be made: the program then goes on with its settings in memory.
bool EnsureSettingsFolders(const QString &subfolder, const LanguageText &text);

} // namespace settingsfolders
