/*
 * Builds the lock file's path from the program name and a folder, then takes a QLockFile on it
 * without waiting.
 */
#include "singleinstance.h"

#include "paths.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString lockFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A runtime folder that is unknown or cannot be made falls back to the temporary folder.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::tempPath();
    return folder;
}

} // namespace

SingleInstance::SingleInstance(const QString &programName, const QString &folder)
{
    // The name is ours, but keep it one plain file name whatever it holds.
    QString name = programName;
    if (!paths::isSafeFileName(name))
        name = QStringLiteral("tralvi");
    m_path = paths::join(folder.isEmpty() ? lockFolder() : folder, name + QStringLiteral(".lock"));
    m_lock = std::make_unique<QLockFile>(m_path);
}

bool SingleInstance::tryLock()
{
    // Further calls keep returning true while this object holds the lock.
    if (m_lock->isLocked())
        return true;
    // A timeout of 0 tries once and returns at once.
    return m_lock->tryLock(0);
}
