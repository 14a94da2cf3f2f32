#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// INI files the Windows way: case-insensitive section and key names, blanks around "="
// ignored, one pair of quotes around a value removed, values of at most 511 characters,
// "" for a missing key. Files are Windows-1252; written lines end in CR LF.

// The value of `key` in `section` of `file`, "" when the key is absent or has no value.
// Nothing (a failure distinct from "") when the file does not exist, is no regular file or is
// over ini::kMaxFileBytes, and, for a file over 64000 bytes, when the matching line's value is
// shorter than two characters. The file name is matched without regard to case. The file's
// text is kept while the file stays as it was, so a language file is read once for all the
// texts asked of it.
std::optional<QString> ReadIni(const QString &file, const QString &section, const QString &key);

// Stores `value` under `key` of `section`, creating the file, the section or the key when
// missing and keeping every other line. Whole or not at all; false when nothing was written
// (folder missing or read-only, a name or value that would break the file's lines).
bool WriteIni(const QString &file, const QString &section, const QString &key,
              const QString &value);

namespace ini {

// Files up to this size are read section by section; larger ones by a plain line scan.
inline constexpr qint64 kProfileLimit = 64000;
// Longest value the section reader gives.
inline constexpr int kMaxValue = 511;
// A language file holds the texts of a few dozen windows, some tens of kilobytes. A larger file
// is no file of ours: it is neither read (every text keeps its design value) nor rewritten.
inline constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

// The section reader on a file's text.
QString profileValue(const QString &text, const QString &section, const QString &key);

// The scan of a large file: the first line that begins with `key` (case-sensitive), its text
// after the key and one more character, less that rest's first and last character, whatever
// the section. "" without such a line; nothing when the rest is too short. The lines are put in
// order once, so that a lookup is a search in that order, not a pass over the whole file.
class LineScan
{
public:
    explicit LineScan(const QString &text);
    LineScan(const LineScan &) = delete;
    LineScan &operator=(const LineScan &) = delete;

    std::optional<QString> value(QStringView key) const;

private:
    QString m_text;
    QList<QStringView> m_lines;   // into m_text
    std::vector<qint32> m_byText; // line numbers, sorted by their lines' text
};

// `lines` with `value` stored under `key` of `section`; nothing when the names or the
// value cannot be written as one line.
std::optional<QStringList> withValue(QStringList lines, const QString &section, const QString &key,
                                     const QString &value);

} // namespace ini
