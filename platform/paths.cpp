/*
 * Handles file names the Windows way on any file system. resolve finds an existing entry of a
 * folder whatever its case, and resolvePath applies resolve one segment at a time. list filters a
 * folder's entries by wildcard and orders them by name, ignoring case. settingsRoot and
 * programFolder supply the fixed roots.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace paths {

QString join(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    // A backslash also counts as a separator, so "C:\dir\" joined with "a" gives "C:\dir\a".
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'/' + name;
}

QString resolve(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    // An exact match is kept as given and skips the directory scan.
    if (dir.exists(name))
        return join(folder, name);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        // When several entries differ only in case, the first in the listing's order wins.
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return join(folder, entry);
    }
    return join(folder, name);
}

QString resolvePath(const QString &folder, const QString &relative)
{
    QString found = folder;
    // Empty parts from doubled or trailing slashes are dropped.
    for (const QString &part : relative.split(u'/', Qt::SkipEmptyParts))
        found = resolve(found, part);
    return found;
}

QStringList list(const QString &folder, const QString &mask, QDir::Filters filters)
{
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(mask),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList names = QDir(folder).entryList(filters | QDir::NoDotAndDotDot, QDir::Unsorted);
    names.removeIf([&](const QString &n) { return !pattern.match(n).hasMatch(); });
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names that are equal apart from case fall back to exact comparison, so "A.txt" always
        // sorts before "a.txt".
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

bool isSafeFileName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'.'))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
#ifdef Q_OS_WIN
    // These characters are reserved in Windows file names.
    if (name.contains(QRegularExpression(QStringLiteral("[:*?\"<>|]"))))
        return false;
#endif
    return true;
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString settingsRoot()
{
    // An empty value counts as unset.
    const QString fromEnv = qEnvironmentVariable("TRALVI_SETTINGS_ROOT");
    if (!fromEnv.isEmpty())
        return fromEnv;
#ifdef Q_OS_WIN
    return QStringLiteral("C:/ImpostazioniProgrammiTralvi");
#else
    return join(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                QStringLiteral("ImpostazioniProgrammiTralvi"));
#endif
}

} // namespace paths
