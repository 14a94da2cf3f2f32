#include "movielist.h"

#include "paths.h"

namespace movielist {

QList<Entry> listFolder(const QString &folder, const QString &mask)
{
    const QString pattern = mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
    QList<Entry> entries;
    for (const QString &name : paths::list(folder, pattern, QDir::Dirs))
        entries.append({name, true});
    for (const QString &name : paths::list(folder, pattern, QDir::Files))
        entries.append({name, false});
    return entries;
}

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString extensionOf(const QString &path)
{
    const QString name = fileNameOf(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

} // namespace movielist
