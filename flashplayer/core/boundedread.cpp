/*
 * Reads a file whole only when it fits within maxBytes, checking its size before the read and the
 * bytes read afterwards.
 */
#include "flashplayer/core/boundedread.h"

#include "textcodec.h"

#include <QFileInfo>

namespace cercavox9x {

std::optional<QByteArray> readBounded(const QString &path, qint64 maxBytes)
{
    if (QFileInfo(path).size() > maxBytes)
        return std::nullopt;
    // The file may have grown since.
    auto bytes = textcodec::readStart(path, maxBytes + 1);
    // More than maxBytes read means the file grew past the limit after the size check.
    if (bytes && bytes->size() > maxBytes)
        return std::nullopt;
    return bytes;
}

} // namespace cercavox9x
