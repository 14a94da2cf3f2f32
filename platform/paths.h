#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// File names the Windows way: one separator between folder and name, names matched
// without regard to case, folders listed in case-insensitive name order.
namespace paths {

// Exactly one '/' between the two; a folder that already ends in a separator gets none.
QString join(const QString &folder, const QString &name);

// The entry of `folder` whose name equals `name` without regard to case, as a full path;
// when there is none, join(folder, name), the path a new file gets.
QString resolve(const QString &folder, const QString &name);

// resolve() step by step along `relative` ("suoni/si.wav"): each folder and the file found
// without regard to case below `folder`.
QString resolvePath(const QString &folder, const QString &relative);

// Entries of `folder` whose names match the wildcard `mask` ("*.lng") without regard to case,
// sorted by name without regard to case. `filters` as QDir's (files, folders, hidden ...).
QStringList list(const QString &folder, const QString &mask, QDir::Filters filters = QDir::Files);

// True when `name` can be used as one file name inside a folder: not empty, no separator,
// no control character, not "." or "..", and no leading dot.
bool isSafeFileName(const QString &name);

// The folder of the running program.
QString programFolder();

// The settings root shared by the programs: $TRALVI_SETTINGS_ROOT when set; on Windows
// C:/ImpostazioniProgrammiTralvi; elsewhere ImpostazioniProgrammiTralvi in the user's
// configuration folder. Not created here.
QString settingsRoot();

} // namespace paths
