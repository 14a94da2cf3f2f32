/*
 * Makes the settings root and a program's subfolder when they are missing. Each folder made
 * rewrites leggimi.txt in the root, with three message texts separated by blank lines.
 */
#include "settingsfolders.h"

#include "paths.h"
#include "textcodec.h"

#include <QDir>
#include <QFileInfo>

namespace settingsfolders {

QString programFolder(const QString &subfolder)
{
    return paths::join(paths::settingsRoot(), subfolder);
}

bool FolderExists(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

bool CreateFolderAndReadme(const QString &folder, const LanguageText &text)
{
    // The root may lie in a configuration folder that does not exist yet.
    const bool made = QDir().mkpath(folder);
    const QString blank = QStringLiteral(" ");
    // The readme always goes to the root, whatever `folder` is, and it is written even when mkpath
    // failed.
    const bool written =
        textcodec::writeLines(paths::resolve(paths::settingsRoot(), QStringLiteral("leggimi.txt")),
                              {text(QStringLiteral("0004")), blank, text(QStringLiteral("0005")),
                               blank, text(QStringLiteral("0006"))});
    return made && written;
}

bool EnsureSettingsFolders(const QString &subfolder, const LanguageText &text)
{
    // When both folders are missing, the readme is written twice.
    bool ok = true;
    if (!FolderExists(paths::settingsRoot()))
        ok = CreateFolderAndReadme(paths::settingsRoot(), text);
    if (!FolderExists(programFolder(subfolder)))
        ok = CreateFolderAndReadme(programFolder(subfolder), text) && ok;
    return ok;
}

} // namespace settingsfolders
