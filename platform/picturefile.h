#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// Reads a picture file, as QImage(path) does, but asks only the reader of the format its
// suffix names: asked to find a format itself, Qt loads every image-format plug-in it has,
// with their libraries, even for a PNG file. A file whose content and suffix disagree is
// still read by its content; a missing or unreadable file gives a null image.
QImage readPicture(const QString &path);

// A window icon from a picture file, read as readPicture() reads it (QIcon(path) would
// load every image-format plug-in).
QIcon readIcon(const QString &path);
