#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// No picture the programs show comes near this: a larger file is no picture of theirs.
inline constexpr qint64 kPictureBytes = 32 * 1024 * 1024;

// Reads a picture file, as QImage(path) does, but asks only the reader of the format its
// suffix names: asked to find a format itself, Qt loads every image-format plug-in it has,
// with their libraries, even for a PNG file. A file whose content and suffix disagree is
// still read by its content. A missing or unreadable file, anything but a regular file (a
// fifo, a device) and a file over kPictureBytes give a null image, at once.
// With `scaledSize` valid, the picture is read at that size.
QImage readPicture(const QString &path, QSize scaledSize = QSize());

// A window icon from a picture file, read as readPicture() reads it (QIcon(path) would
// load every image-format plug-in).
QIcon readIcon(const QString &path);
