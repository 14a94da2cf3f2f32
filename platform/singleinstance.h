#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One running copy of a program: a lock file named after the program in the user's runtime
// folder (the temporary folder when there is none). The lock is held while this object lives;
// a lock left by a copy that crashed is taken over.
class SingleInstance
{
public:
    // `programName`: one file name ("trivanti"); `folder` empty for the runtime folder.
    explicit SingleInstance(const QString &programName, const QString &folder = QString());

    // True when this is the only running copy (the lock is now ours); false when another
    // copy holds it.
    bool tryLock();
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
