/*
 * Runs mount, mke2fs and umount as child processes, to give tests a tiny file system or a
 * read-only folder. Each destructor unmounts only what its constructor mounted. A command counts
 * as done only when it exits normally, with code 0, within 30 s; its output is merged into one
 * channel and never read.
 */
#include "smallfilesystem.h"

#include <QFile>
#include <QProcess>

namespace {

bool run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

SmallFileSystem::SmallFileSystem(int kib)
{
    // Without a temporary mount point nothing is tried, and path() stays empty.
    if (!m_mountPoint.isValid())
        return;
    const QString at = m_mountPoint.path();
    m_mounted = run(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1k").arg(kib), QStringLiteral("tmpfs"), at});
    // The ext2 image is tried only when the tmpfs mount failed.
    if (m_mounted || !m_imageDir.isValid())
        return;
    const QString image = m_imageDir.filePath(QStringLiteral("disk.img"));
    // A kib below 64 is raised to 64 for the image: kib = 16 gives 64.
    m_mounted =
        run(QStringLiteral("mke2fs"), {QStringLiteral("-q"), QStringLiteral("-F"), image,
                                       QString::number(std::max(kib, 64))}) &&
        run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, at});
}

SmallFileSystem::~SmallFileSystem()
{
    if (m_mounted)
        run(QStringLiteral("umount"), {QStringLiteral("-l"), m_mountPoint.path()});
}

bool SmallFileSystem::fill(qint64 freeBytes)
{
    if (!m_mounted)
        return false;
    QFile filler(m_mountPoint.filePath(QStringLiteral(".riempitivo")));
    // Unbuffered, each write reaches the file system at once, so a short write shows that the disk
    // is full.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // Smaller writes use up what is left of the last block.
    while (filler.write("x", 1) == 1) {
    }
    filler.close();
    // Shrinking the filler frees `freeBytes` again; a `freeBytes` larger than the filler empties
    // it.
    return filler.resize(std::max<qint64>(0, filler.size() - freeBytes));
}

ReadOnlyMount::ReadOnlyMount(const QString &folder) : m_folder(folder)
{
    // A bind mount of the folder on itself, then that mount made read-only.
    m_bound = run(QStringLiteral("mount"), {QStringLiteral("--bind"), folder, folder});
    // The read-only remount is tried only after the bind mount succeeded.
    m_readOnly = m_bound && run(QStringLiteral("mount"),
                                {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder});
}

ReadOnlyMount::~ReadOnlyMount()
{
    // One umount undoes the bind, whether it was made read-only or not.
    if (m_bound)
        run(QStringLiteral("umount"), {m_folder});
}
