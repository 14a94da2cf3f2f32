#include "oddfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

namespace oddfiles {

bool make(const QString &kind, const QString &path, const QByteArray &tail, const QByteArray &head)
{
    if (kind == QLatin1String("zero"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind != QLatin1String("huge"))
        return false;
    QFile file(path);
    // Growing the file leaves a hole: no block is written for it.
    return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() &&
           file.resize(kHugeBytes) && file.seek(kHugeBytes - tail.size()) &&
           file.write(tail) == tail.size();
}

int replaceFiles(const QString &kind, const QString &folder, const QStringList &subfolders)
{
    int replaced = 0;
    for (const QString &subfolder : subfolders) {
        const QDir dir(folder + QLatin1Char('/') + subfolder);
        for (const QString &name : dir.entryList(QDir::Files)) {
            if (!QFile::remove(dir.filePath(name)) || !make(kind, dir.filePath(name)))
                return -1;
            ++replaced;
        }
    }
    return replaced;
}

QByteArray largePicture(QSize size, std::optional<QPoint> hotSpot)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(kLargePictureColour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // One colour compresses to next to nothing, even at the fastest level.
    if (!picture.save(&buffer, "PNG", 80))
        return {};
    if (!hotSpot)
        return png;
    // The directory (reserved, type 2: cursor, one entry), then the entry: width and height
    // (0 stands for 256 and more), colours, reserved, the hot spot, the size and place of its
    // picture.
    QByteArray cursor(6 + 16, '\0');
    char *at = cursor.data();
    qToLittleEndian<quint16>(2, at + 2);
    qToLittleEndian<quint16>(1, at + 4);
    at[6] = char(size.width() < 256 ? size.width() : 0);
    at[7] = char(size.height() < 256 ? size.height() : 0);
    qToLittleEndian<quint16>(quint16(hotSpot->x()), at + 10);
    qToLittleEndian<quint16>(quint16(hotSpot->y()), at + 12);
    qToLittleEndian<quint32>(quint32(png.size()), at + 14);
    qToLittleEndian<quint32>(quint32(cursor.size()), at + 18);
    return cursor + png;
}

QByteArray paddedPicture(QSize size)
{
    return largePicture(size).leftJustified(kPaddedPictureBytes, '\0');
}

void addRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("huge sparse file") << "huge";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("fifo nobody writes into") << "fifo";
}

qint64 bytesRead(qint64 pid)
{
    QFile io(pid == 0 ? QStringLiteral("/proc/self/io") : QStringLiteral("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // Each call adds this file's own hundred-odd bytes.
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

long peakMegabytes(const QString &pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    }
    return -1;
}

bool resetPeak()
{
    // Writing 5 to clear_refs resets the peak resident size (Linux 4.0 and later).
    QFile peak(QStringLiteral("/proc/self/clear_refs"));
    return peak.open(QIODevice::WriteOnly) && peak.write("5") == 1;
}

} // namespace oddfiles
