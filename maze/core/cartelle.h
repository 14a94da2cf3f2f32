#pragma once

#include <QString>

#include <functional>

// A message text of the current language by its four-digit id; "" when there is none.
using TestoLingua = std::function<QString(const QString &id)>;

// The settings folders of the program, under the root shared by the suite.
namespace cartelle {

// "_predefinito", the default user.
QString nomePredefinito();

QString radice();
QString profili();
// The default user's profile, as start-up first addresses it.
QString fileProfiloPredefinito();

// True for an existing folder; false for an empty path and on any failure.
bool FolderExists(const QString &cartella);

// Creates the folder, then rewrites the readme of the settings root (whichever folder was
// made). False when either failed; nothing is reported.
bool CreateFolderAndReadme(const QString &cartella, const TestoLingua &testo);

// The root, then the profile folder, each only when missing. False when one could not be
// made: the program then goes on with its settings in memory.
bool EnsureSettingsFolders(const TestoLingua &testo);

} // namespace cartelle
