/*
 * Reports whether a path names an existing regular file that is not hidden, or, for a name holding
 * * or ?, whether any file in its folder matches.
 */
#include "fileprobe.h"

#include "paths.h"

#include <QFileInfo>

bool FileExists(const QString &path)
{
    if (path.isEmpty() || path.endsWith(u'/') || path.endsWith(u'\\'))
        return false;
    const QFileInfo given(path);
    const QString folder = given.path();
    const QString name = given.fileName();
    if (name.contains(u'*') || name.contains(u'?'))
        return !paths::list(folder, name, QDir::Files).isEmpty();
    const QFileInfo found(paths::resolve(folder, name));
    return found.isFile() && !found.isHidden();
}
