#include "textcodec.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textcodec {
namespace {

// 0x80..0x9F; the five bytes that Windows leaves undefined map to the C1 control of the
// same value, as Windows itself does, so they survive a round trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A save writes its copy beside the file, then renames it over the file: a save killed in
// between leaves the copy there. The copy's name is the file's, a dot, six letters drawn at
// random and this mark, which no one else writes: the next save removes exactly those.
constexpr QLatin1StringView kCopyMark(".tralvi-copia");
constexpr int kCopyLetters = 6;

QString copyName(const QString &path)
{
    QString letters;
    for (int i = 0; i < kCopyLetters; ++i) {
        const int n = int(QRandomGenerator::global()->bounded(52));
        letters.append(QChar(n < 26 ? u'A' + n : u'a' + n - 26));
    }
    return path + QLatin1Char('.') + letters + kCopyMark;
}

bool isLeftoverOf(const QFileInfo &entry, const QString &fileName)
{
    const QString name = entry.fileName();
    if (name.size() != fileName.size() + 1 + kCopyLetters + kCopyMark.size() ||
        !name.startsWith(fileName + QLatin1Char('.')) || !name.endsWith(kCopyMark))
        return false;
    for (const QChar c : QStringView(name).sliced(fileName.size() + 1, kCopyLetters)) {
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    }
    // Only a plain file of this user: never through a link, never someone else's.
    return !entry.isSymLink() && entry.isFile() && entry.ownerId() == ::geteuid();
}

// Removes the copies that earlier saves of `path` left beside it.
void removeLeftoverCopies(const QString &path)
{
    const QFileInfo target(path);
    const QDir folder = target.dir();
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (isLeftoverOf(entry, target.fileName()))
            QFile::remove(entry.filePath());
    }
}

char encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QString fromWindows1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        out.append(QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u)));
    }
    return out;
}

QByteArray toWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out.append(encodeChar(c.unicode()));
    return out;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    for (const QStringView line : splitLineViews(text))
        lines.append(line.toString());
    return lines;
}

QList<QStringView> splitLineViews(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

std::unique_ptr<QFile> openRegular(const QString &path)
{
    // A device is not even opened: opening one can already do something.
    if (!QFileInfo(path).isFile())
        return nullptr;
    // Without blocking, and checked again once open, in case the name changed in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info = {};
    auto file = std::make_unique<QFile>();
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

std::optional<QByteArray> readStart(const QString &path, qint64 maxBytes)
{
    const std::unique_ptr<QFile> file = openRegular(path);
    if (!file)
        return std::nullopt;
    // The buffer holds what the file has, not the bound: a small file read under a large bound
    // takes only its own bytes. It grows as read for a file that grew since it was opened.
    QByteArray bytes;
    bytes.reserve(std::min(file->size(), maxBytes));
    std::array<char, 16 * 1024> chunk;
    while (bytes.size() < maxBytes) {
        const qint64 got =
            file->read(chunk.data(), std::min<qint64>(chunk.size(), maxBytes - bytes.size()));
        if (got <= 0)
            break;
        bytes.append(chunk.data(), got);
    }
    return bytes;
}

std::optional<QByteArray> readWhole(const QString &path, qint64 maxBytes)
{
    if (QFileInfo(path).size() > maxBytes)
        return std::nullopt;
    // One byte past the bound tells a file that has grown since from one that just fits.
    std::optional<QByteArray> bytes = readStart(path, maxBytes + 1);
    if (bytes && bytes->size() > maxBytes)
        return std::nullopt;
    return bytes;
}

std::optional<QStringList> readLines(const QString &path, qint64 maxBytes)
{
    std::optional<QByteArray> bytes = readStart(path, maxBytes + 1);
    if (!bytes)
        return std::nullopt;
    const bool cut = bytes->size() > maxBytes;
    bytes->truncate(maxBytes);
    QStringList lines = splitLines(fromWindows1252(*bytes));
    if (cut && !lines.isEmpty() && !bytes->endsWith('\r') && !bytes->endsWith('\n'))
        lines.removeLast();
    return lines;
}

bool writeLines(const QString &path, const QStringList &lines)
{
    // A link could point anywhere (another folder, a device): only a plain file, or none,
    // is ever replaced.
    const QFileInfo existing(path);
    if (existing.isSymLink() || (existing.exists() && !existing.isFile()))
        return false;
    // Before writing: on a full disk they may be what fills it.
    removeLeftoverCopies(path);
    // A name no other file has, made by this save alone.
    QFile copy;
    for (int tries = 0; tries < 10 && !copy.isOpen(); ++tries) {
        copy.setFileName(copyName(path));
        copy.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    if (!copy.isOpen())
        return false;
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toWindows1252(line) + "\r\n";
    // A file keeps its permissions. Every byte is on disk before the rename, so that the file is
    // the old one or the new one, whole.
    if ((existing.exists() && !copy.setPermissions(existing.permissions())) ||
        copy.write(bytes) != bytes.size() || !copy.flush() || ::fsync(copy.handle()) != 0 ||
        ::rename(QFile::encodeName(copy.fileName()).constData(),
                 QFile::encodeName(path).constData()) != 0) {
        // Closing flushes, and on a full disk that fails again: removed by name.
        copy.close();
        QFile::remove(copy.fileName());
        return false;
    }
    return true;
}

} // namespace textcodec
