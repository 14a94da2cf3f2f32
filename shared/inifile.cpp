#include "inifile.h"

#include "paths.h"
#include "textcodec.h"

#include <QDateTime>
#include <QFileInfo>

namespace ini {
namespace {

// The blanks the Windows reader skips; not the no-break space (byte 0xA0), which is text.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

QStringView trimmed(QStringView s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && isBlank(s[from]))
        ++from;
    while (to > from && isBlank(s[to - 1]))
        --to;
    return s.sliced(from, to - from);
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView l = trimmed(line);
    if (!l.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = l.indexOf(u']');
    return trimmed(close < 0 ? l.sliced(1) : l.sliced(1, close - 1));
}

QStringView keyOf(QStringView line)
{
    const qsizetype eq = line.indexOf(u'=');
    return trimmed(eq < 0 ? line : line.first(eq));
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The line index of `key` in the first section named `section` that holds it, or -1.
qsizetype findKey(const QStringList &lines, QStringView section, QStringView key)
{
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i);
        if (const auto name = sectionName(line)) {
            inSection = sameName(*name, section);
            continue;
        }
        if (inSection && !trimmed(line).isEmpty() && sameName(keyOf(line), key))
            return i;
    }
    return -1;
}

bool hasLineBreakOrNul(const QString &s)
{
    return s.contains(u'\r') || s.contains(u'\n') || s.contains(QChar(0));
}

QString resolveName(const QString &file)
{
    const QFileInfo info(file);
    return paths::resolve(info.path(), info.fileName());
}

} // namespace

namespace {

// The section reader on a file's lines.
QString valueIn(const QStringList &lines, const QString &section, const QString &key)
{
    const qsizetype at = findKey(lines, trimmed(section), trimmed(key));
    if (at < 0)
        return QString();
    const QStringView line = lines.at(at);
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return QString();
    QStringView value = trimmed(line.sliced(eq + 1));
    if (value.size() > 1 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    value = value.first(std::min<qsizetype>(value.size(), kMaxValue));
    const qsizetype nul = value.indexOf(QChar(0));
    return (nul < 0 ? value : value.first(nul)).toString();
}

// The lines of the small file last read, kept while the file stays as it was (same size and
// time of change): translating a window asks one language file for some ninety keys, and
// reading and decoding it each time made up most of the time a window took to load. The
// programs read their settings on one thread.
struct ReadLines
{
    QString path;
    qint64 size = -1;
    QDateTime changed;
    QStringList lines;
};
ReadLines lastRead;

std::optional<QStringList> smallFileLines(const QString &path, const QFileInfo &info)
{
    const QDateTime changed = info.lastModified();
    if (lastRead.path == path && lastRead.size == info.size() && lastRead.changed == changed &&
        changed.isValid())
        return lastRead.lines;
    const auto bytes = textcodec::readStart(path, kProfileLimit);
    if (!bytes)
        return std::nullopt;
    lastRead = {path, info.size(), changed,
                textcodec::splitLines(textcodec::fromWindows1252(*bytes))};
    return lastRead.lines;
}

} // namespace

QString profileValue(const QString &text, const QString &section, const QString &key)
{
    return valueIn(textcodec::splitLines(text), section, key);
}

std::optional<QString> scanValue(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines) {
        if (!line.startsWith(key, Qt::CaseSensitive))
            continue;
        // The character after the key is taken to be "=", and the value to be in quotes.
        const QStringView rest = QStringView(line).sliced(std::min(line.size(), key.size() + 1));
        if (rest.size() < 2)
            return std::nullopt;
        return rest.sliced(1, rest.size() - 2).toString();
    }
    return QString();
}

std::optional<QStringList> withValue(QStringList lines, const QString &section, const QString &key,
                                     const QString &value)
{
    const QStringView sec = trimmed(section), k = trimmed(key);
    // Names that could not be found again as written, and anything that would split a line.
    if (sec.isEmpty() || k.isEmpty() || sec.contains(u']') || k.contains(u'=') ||
        k.startsWith(u'[') || hasLineBreakOrNul(section) || hasLineBreakOrNul(key) ||
        hasLineBreakOrNul(value))
        return std::nullopt;

    const qsizetype at = findKey(lines, sec, k);
    if (at >= 0) {
        lines[at] = keyOf(lines.at(at)).toString() + u'=' + value;
        return lines;
    }
    const QString entry = k.toString() + u'=' + value;
    // A new key goes after the last non-blank line of the first section of that name.
    qsizetype insertAt = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines.at(i))) {
            if (insertAt >= 0)
                break;
            inSection = sameName(*name, sec);
            if (inSection)
                insertAt = i + 1;
        } else if (inSection && !trimmed(lines.at(i)).isEmpty()) {
            insertAt = i + 1;
        }
    }
    if (insertAt >= 0) {
        lines.insert(insertAt, entry);
    } else {
        lines.append(u'[' + sec.toString() + u']');
        lines.append(entry);
    }
    return lines;
}

} // namespace ini

std::optional<QString> ReadIni(const QString &file, const QString &section, const QString &key)
{
    const QString path = ini::resolveName(file);
    const QFileInfo info(path);
    // Only a regular file: a fifo or a device would block or never end.
    if (!info.isFile())
        return std::nullopt;
    if (info.size() <= ini::kProfileLimit) {
        const auto lines = ini::smallFileLines(path, info);
        // The section reader answers an unreadable file with the default.
        if (!lines)
            return QString();
        return ini::valueIn(*lines, section, key);
    }
    const auto bytes = textcodec::readStart(path, ini::kMaxFileBytes);
    if (!bytes)
        return std::nullopt;
    return ini::scanValue(textcodec::splitLines(textcodec::fromWindows1252(*bytes)), key);
}

bool WriteIni(const QString &file, const QString &section, const QString &key, const QString &value)
{
    const QString path = ini::resolveName(file);
    const QFileInfo info(path);
    QStringList lines;
    if (info.exists()) {
        // Never rewrite what cannot be read whole: the rest of it would be lost.
        if (!info.isFile() || info.size() > ini::kMaxFileBytes)
            return false;
        const auto bytes = textcodec::readStart(path, ini::kMaxFileBytes + 1);
        if (!bytes || bytes->size() > ini::kMaxFileBytes)
            return false;
        lines = textcodec::splitLines(textcodec::fromWindows1252(*bytes));
    }
    const auto updated = ini::withValue(std::move(lines), section, key, value);
    // The file may change within the time its clock tells apart.
    ini::lastRead = {};
    return updated && textcodec::writeLines(path, *updated);
}
