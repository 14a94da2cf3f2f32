#pragma once

#include <QString>
#include <QTemporaryDir>

// A real file system of a few pages, mounted for the life of the object on a temporary
// folder, so tests can meet a full disk: a tmpfs, else an ext2 image on a loop device. Both
// need root; path() is empty when neither could be mounted (the test then skips).
class SmallFileSystem
{
public:
    explicit SmallFileSystem(int kib = 256);
    ~SmallFileSystem();
    Q_DISABLE_COPY_MOVE(SmallFileSystem)

    QString path() const { return m_mounted ? m_mountPoint.path() : QString(); }
    // Fills the file system with a filler file, then frees `freeBytes` of it again (rounded
    // by the file system to its blocks). False when it could not be filled.
    bool fill(qint64 freeBytes = 0);

private:
    QTemporaryDir m_mountPoint;
    QTemporaryDir m_imageDir;
    bool m_mounted = false;
};
