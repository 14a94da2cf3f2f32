#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Text files of the suite are Windows-1252 with CR LF line ends. The codec maps every one of
// the 256 bytes to a character and back, so a file read and written again is unchanged.
namespace textcodec {

QString fromWindows1252(const QByteArray &bytes);
// Characters outside Windows-1252 become '?'.
QByteArray toWindows1252(const QString &text);

// Splits at CR LF, LF or CR. A final line end does not start another line.
QStringList splitLines(const QString &text);
// The same lines as views into `text`, which must outlive them.
QList<QStringView> splitLineViews(QStringView text);

// Settings and profiles are a few short lines: nothing beyond this is read of them.
inline constexpr qint64 kSettingsBytes = 64 * 1024;

// The file opened for reading when it is a regular file (or a link to one). Nothing for anything
// else, such as a fifo or a device, which would block or never end, and when the file cannot be
// opened.
std::unique_ptr<QFile> openRegular(const QString &path);

// The first `maxBytes` bytes of a regular file (or of the file a link names). Nothing for
// anything else, such as a fifo or a device, which would block or never end, and when the
// file cannot be opened.
std::optional<QByteArray> readStart(const QString &path, qint64 maxBytes);

// The whole of a regular file (or of the file a link names) of at most `maxBytes`. Nothing for
// a larger file, which is not read, nor for what readStart() refuses.
std::optional<QByteArray> readWhole(const QString &path, qint64 maxBytes);

// The lines of the file's first `maxBytes` bytes (readStart); a last line that the bound cuts
// is left out.
std::optional<QStringList> readLines(const QString &path, qint64 maxBytes = kSettingsBytes);

// Writes every line followed by CR LF, whole or not at all: on any failure (a full disk
// included) the old file stays as it was and the result is false. A path that is a symbolic
// link, or anything but a plain file, is never written through. The copies that earlier saves
// of the file left beside it, killed between writing their copy and putting it in place, are
// removed first: only those, known by a name that only a save gives.
bool writeLines(const QString &path, const QStringList &lines);

} // namespace textcodec
