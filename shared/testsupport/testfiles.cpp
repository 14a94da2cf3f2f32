/*
 * Reads, writes and copies whole files for test fixtures through QFile. A write or copy that fails
 * ends the run with qFatal, while a read that fails gives the marker bytes "<missing>" for a
 * comparison to show.
 */
#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testfiles {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

void copyFolder(const QString &from, const QString &to, bool withExecutables)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!withExecutables && it.fileInfo().isExecutable())
            continue;
        // The same path below `to`: from "/a" with the file "/a/b/c.txt" and to "/t", the target
        // is "/t/b/c.txt".
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        // QFile::copy makes no folders, so the target's folder is made first; a target that
        // already exists makes the copy fail.
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target))
            qFatal("cannot copy %s into %s", qPrintable(file), qPrintable(to));
    }
}

} // namespace testfiles
