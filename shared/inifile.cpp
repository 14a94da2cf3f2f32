#include "inifile.h"

#include "paths.h"
#include "textcodec.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <numeric>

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

// The line index of `key` in the first section named `section` that holds it, or -1. `Lines`
// holds texts or views of them.
template <class Lines> qsizetype findKey(const Lines &lines, QStringView section, QStringView key)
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
QString valueIn(const QList<QStringView> &lines, const QString &section, const QString &key)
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

// The file last read, kept while it stays as it was (same size and time of change):
// translating a window asks its language file for three or four texts a control, and reading
// the file for each of them made a window wait seconds for a large one. The programs read
// their settings on one thread.
struct ReadFile
{
    QString path;
    qint64 size = -1;
    QDateTime changed;
    // A small file's text and lines, read by sections.
    QString text;
    QList<QStringView> lines;
    // A large file's scan.
    std::unique_ptr<LineScan> scan;
};
ReadFile lastRead;

// The file at `path` as read now or last time; nothing when it cannot be read or has grown
// past kMaxFileBytes.
const ReadFile *readFile(const QString &path, const QFileInfo &info)
{
    const QDateTime changed = info.lastModified();
    if (lastRead.path == path && lastRead.size == info.size() && lastRead.changed == changed &&
        changed.isValid())
        return &lastRead;
    lastRead = {};
    const auto bytes = textcodec::readWhole(path, kMaxFileBytes);
    if (!bytes)
        return nullptr;
    if (bytes->size() <= kProfileLimit) {
        lastRead.text = textcodec::fromWindows1252(*bytes);
        lastRead.lines = textcodec::splitLineViews(lastRead.text);
    } else {
        lastRead.scan = std::make_unique<LineScan>(textcodec::fromWindows1252(*bytes));
    }
    lastRead.path = path;
    lastRead.size = info.size();
    lastRead.changed = changed;
    return &lastRead;
}

} // namespace

QString profileValue(const QString &text, const QString &section, const QString &key)
{
    return valueIn(textcodec::splitLineViews(text), section, key);
}

LineScan::LineScan(const QString &text) : m_text(text), m_lines(textcodec::splitLineViews(m_text))
{
    m_byText.resize(m_lines.size());
    std::iota(m_byText.begin(), m_byText.end(), 0);
    std::sort(m_byText.begin(), m_byText.end(),
              [this](qint32 a, qint32 b) { return m_lines.at(a).compare(m_lines.at(b)) < 0; });
}

std::optional<QString> LineScan::value(QStringView key) const
{
    // The lines that begin with the key stand together in the sorted order.
    auto at =
        std::lower_bound(m_byText.begin(), m_byText.end(), key, [this](qint32 line, QStringView k) {
            return m_lines.at(line).compare(k) < 0;
        });
    qint32 first = -1;
    for (; at != m_byText.end() && m_lines.at(*at).startsWith(key); ++at) {
        if (first < 0 || *at < first)
            first = *at;
    }
    if (first < 0)
        return QString();
    // The character after the key is taken to be "=", and the value to be in quotes.
    const QStringView line = m_lines.at(first);
    const QStringView rest = line.sliced(std::min(line.size(), key.size() + 1));
    if (rest.size() < 2)
        return std::nullopt;
    return rest.sliced(1, rest.size() - 2).toString();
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
    // Only a regular file of a bounded size: a fifo or a device would block or never end, and
    // a huge file would take the time and memory of every text.
    if (!info.isFile() || info.size() > ini::kMaxFileBytes)
        return std::nullopt;
    const ini::ReadFile *read = ini::readFile(path, info);
    if (!read) {
        // The section reader answers an unreadable file with the default.
        if (info.size() <= ini::kProfileLimit)
            return QString();
        return std::nullopt;
    }
    if (read->scan)
        return read->scan->value(key);
    return ini::valueIn(read->lines, section, key);
}

bool WriteIni(const QString &file, const QString &section, const QString &key, const QString &value)
{
    const QString path = ini::resolveName(file);
    const QFileInfo info(path);
    QStringList lines;
    if (info.exists()) {
        // Never rewrite what cannot be read whole: the rest of it would be lost.
        const auto bytes = textcodec::readWhole(path, ini::kMaxFileBytes);
        if (!bytes)
            return false;
        lines = textcodec::splitLines(textcodec::fromWindows1252(*bytes));
    }
    const auto updated = ini::withValue(std::move(lines), section, key, value);
    // The file may change within the time its clock tells apart.
    ini::lastRead = {};
    return updated && textcodec::writeLines(path, *updated);
}
