#include "flashplayer/core/cursorfile.h"

namespace cercavox9x {

namespace {

int readLe16(const QByteArray &b, qsizetype at)
{
    return quint8(b[at]) | quint8(b[at + 1]) << 8;
}

} // namespace

std::optional<QPoint> cursorHotSpot(const QByteArray &file)
{
    // Directory: reserved 0, type 2 (cursor), count; then 16-byte entries whose planes and
    // bit-count fields hold the hot spot.
    constexpr int directorySize = 6;
    constexpr int entrySize = 16;
    if (file.size() < directorySize + entrySize || readLe16(file, 0) != 0 ||
        readLe16(file, 2) != 2 || readLe16(file, 4) < 1)
        return std::nullopt;
    return QPoint(readLe16(file, directorySize + 4), readLe16(file, directorySize + 6));
}

std::optional<PointerPicture> readCursorFile(const QByteArray &file)
{
    const std::optional<QPoint> hotSpot = cursorHotSpot(file);
    if (!hotSpot)
        return std::nullopt;
    const QImage picture = decodePicture(file, "cur");
    if (picture.isNull())
        return std::nullopt;
    return fitPointer(picture, *hotSpot);
}

} // namespace cercavox9x
