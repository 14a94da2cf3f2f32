#pragma once

#include <QString>
#include <QTemporaryDir>

// Both classes mount, which needs root or, for anyone, a user and mount namespace of the
// test's own: tests that use them are registered with tralvi_add_test(... MOUNTS).

// A real file system of a few pages, mounted for the life of the object on a temporary
// folder, so tests can meet a full disk: a tmpfs, else an ext2 image on a loop device.
// path() is empty when neither could be mounted.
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

// An existing folder made read-only for the life of the object, by mounting it over itself
// read-only: nothing can be written in it, by root neither.
class ReadOnlyMount
{
public:
    explicit ReadOnlyMount(const QString &folder);
    ~ReadOnlyMount();
    Q_DISABLE_COPY_MOVE(ReadOnlyMount)

    bool isMounted() const { return m_readOnly; }

private:
    QString m_folder;
    bool m_bound = false;
    bool m_readOnly = false;
};
