/*
 * Lists one folder of the movie tree for the movie list and splits paths at "/". An entry is kept
 * only when its canonical path, links followed, lies under the canonical root. Folders come before
 * files.
 */
#include "flashplayer/core/movielist.h"

#include "paths.h"

#include <QFileInfo>

namespace cercavox9x {

namespace movielist {

namespace {

bool isInsideReal(const QString &realPath, const QString &realRoot)
{
    // Appending "/" keeps "/m/ab" out of root "/m/a" and leaves root itself outside; an empty
    // canonical path means the entry does not resolve, so it is outside.
    return !realPath.isEmpty() && !realRoot.isEmpty() && realPath.startsWith(realRoot + u'/');
}

} // namespace

QList<Entry> listFolder(const QString &folder, const QString &mask, const QString &root)
{
    // With "*" instead of "*.*", names without a dot match too.
    const QString pattern = mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QDir dir(folder);
    QList<Entry> folders;
    QList<Entry> files;
    // One listing of both kinds: a link that is neither a folder nor a file would otherwise
    // come once in each.
    for (const QString &name : paths::list(folder, pattern, QDir::Dirs | QDir::Files)) {
        const QFileInfo entry(dir.filePath(name));
        // A dangling link has an empty canonical path and is skipped here.
        if (!isInsideReal(entry.canonicalFilePath(), realRoot))
            continue;
        if (entry.isDir())
            folders.append({name, true});
        else if (entry.isFile())
            files.append({name, false});
    }
    return folders + files;
}

bool isInside(const QString &path, const QString &root)
{
    return isInsideReal(QFileInfo(path).canonicalFilePath(), QFileInfo(root).canonicalFilePath());
}

QString fileNameOf(const QString &path)
{
    // With no "/", lastIndexOf gives -1, so the whole path comes back.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString extensionOf(const QString &path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // For "a/b.tar.gz" the dot found is the last one, giving ".gz".
    return dot < 0 ? QString() : name.mid(dot);
}

} // namespace movielist

} // namespace cercavox9x
