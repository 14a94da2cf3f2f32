#pragma once

#include <QList>
#include <QString>

// What the movie list shows of one folder, and the parts of a path the window reads.
// Paths are split at "/" only: ":" is an ordinary name character here.
namespace movielist {

struct Entry
{
    QString name;
    bool isFolder = false;
    bool operator==(const Entry &) const = default;
};

// Folders first, then files, each in name order ignoring case. "." and "..", dot-files and
// other hidden entries are left out. The mask applies to folders as well; "*.*" matches every
// name, with a dot or without, and matching ignores case.
QList<Entry> listFolder(const QString &folder, const QString &mask);

// The part after the last "/".
QString fileNameOf(const QString &path);

// From the last "." of the file name on, dot included; empty when the name has no dot.
QString extensionOf(const QString &path);

} // namespace movielist
