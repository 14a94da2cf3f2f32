#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cercavox9x {

// The whole of a regular file (or of the file a link names) of at most maxBytes. Nothing for a
// larger file, which is not read, nor for anything else, such as a fifo or a device, which would
// block or never end (textcodec::readStart).
std::optional<QByteArray> readBounded(const QString &path, qint64 maxBytes);

} // namespace cercavox9x
