#pragma once

#include <QString>

// True when `path` names an ordinary file: not a folder, not hidden (a name beginning with
// a dot), not a device or a broken link. The name is matched without regard to case, and
// wildcards ("*", "?") in it are honoured: true when any ordinary file matches.
bool FileExists(const QString &path);
