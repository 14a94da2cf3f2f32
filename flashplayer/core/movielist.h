#pragma once

#include <QList>
#include <QString>

namespace cercavox9x {

// What the movie list shows of one folder, and the parts of a path the window reads.
// Paths are split at "/" only: ":" is an ordinary name character here.
namespace movielist {

struct Entry
{
    QString name;
    bool isFolder = false;
    bool operator==(const Entry &) const = default;
};

// Folders first, then regular files, each in name order ignoring case, each name once. "." and
// "..", dot-files and other hidden entries, devices, pipes and dangling links are left out, and
// so is every entry whose real path (links followed) is not inside root. The mask applies to
// folders as well; "*.*" matches every name, with a dot or without, and matching ignores case.
QList<Entry> listFolder(const QString &folder, const QString &mask, const QString &root);

// True when path, links followed, names something strictly inside the folder root.
bool isInside(const QString &path, const QString &root);

// The part after the last "/".
QString fileNameOf(const QString &path);

// From the last "." of the file name on, dot included; empty when the name has no dot.
QString extensionOf(const QString &path);

} // namespace movielist

} // namespace cercavox9x
