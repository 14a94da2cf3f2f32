#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Text files of the suite are Windows-1252 with CR LF line ends. The codec maps every one of
// the 256 bytes to a character and back, so a file read and written again is unchanged.
namespace textcodec {

QString fromWindows1252(const QByteArray &bytes);
// Characters outside Windows-1252 become '?'.
QByteArray toWindows1252(const QString &text);

// Splits at CR LF, LF or CR. A final line end does not start another line.
QStringList splitLines(const QString &text);

// The file's lines, or nothing when it cannot be opened.
std::optional<QStringList> readLines(const QString &path);

// Writes every line followed by CR LF, whole or not at all: on any failure (a full disk
// included) the old file stays as it was and the result is false. A path that is a symbolic
// link, or anything but a plain file, is never written through.
bool writeLines(const QString &path, const QStringList &lines);

} // namespace textcodec
