// Feeds arbitrary bytes to the INI reader and writer. Layout of an input: one byte for the
// section name's length, one for the key's, the two names, then the file's bytes.

#include "inifile.h"
#include "textcodec.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

std::optional<QString> scanInOrder(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines) {
        if (!line.startsWith(key))
            continue;
        const QString rest = line.mid(key.size() + 1);
        if (rest.size() < 2)
            return std::nullopt;
        return rest.mid(1, rest.size() - 2);
    }
    return QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const auto bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype sectionLength = data[0] % 16, keyLength = data[1] % 16;
    if (2 + sectionLength + keyLength > bytes.size())
        return 0;
    const QString section = textcodec::fromWindows1252(bytes.sliced(2, sectionLength));
    const QString key = textcodec::fromWindows1252(bytes.sliced(2 + sectionLength, keyLength));
    const QString text = textcodec::fromWindows1252(bytes.sliced(2 + sectionLength + keyLength));

    const QString value = ini::profileValue(text, section, key);
    if (value.size() > ini::kMaxValue || value.contains(QChar(0)))
        std::abort();

    // The large file's scan finds what a pass over the lines in their order finds.
    const QStringList lines = textcodec::splitLines(text);
    if (ini::LineScan(text).value(key) != scanInOrder(lines, key))
        std::abort();

    // What the writer stores, the reader finds again.
    const QString written = QStringLiteral("v1 \u00E8");
    if (const auto updated = ini::withValue(lines, section, key, written)) {
        if (ini::profileValue(updated->join(QStringLiteral("\r\n")), section, key) != written)
            std::abort();
    }
    return 0;
}
