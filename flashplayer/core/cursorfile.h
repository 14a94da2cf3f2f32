#pragma once

#include "picturefile.h"

#include <QByteArray>
#include <QPoint>

#include <optional>

namespace cercavox9x {

// A cursor file holds a few small pictures: a larger file is no cursor of the program's.
constexpr qint64 maxCursorFileSize = 1024 * 1024;

// The hot spot of a Windows cursor file, from its first directory entry (the image itself is
// read by Qt's ICO reader); nothing when the bytes are no cursor file.
std::optional<QPoint> cursorHotSpot(const QByteArray &file);

// The picture of a Windows cursor file, read as any picture of the programs is (no larger than
// kPicturePixels) and made fit for a mouse pointer, with its hot spot; nothing when the bytes
// are no cursor file or their picture cannot be read.
std::optional<PointerPicture> readCursorFile(const QByteArray &file);

} // namespace cercavox9x
