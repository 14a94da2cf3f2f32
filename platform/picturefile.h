#pragma once

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

// No picture the programs show comes near these: a larger file, or one that would come out
// whole at more pixels (16 MiB of them at four bytes each), is no picture of theirs. Their
// largest has 0.3 M.
inline constexpr qint64 kPictureBytes = 32 * 1024 * 1024;
inline constexpr qint64 kPicturePixels = 2048 * 2048;
// The most pixels a picture read at a smaller size may have (64 M) when its reader decodes it at
// about the size asked, as Qt's readers decode a JPEG that comes in one scan and a PNG of 8-bit
// colour, not interlaced. A camera's photo (12 or 24 M) is well within.
inline constexpr qint64 kDecodePixels = 8192 * 8192;
// The most pixels any other picture read at a smaller size may have (16 M): its reader decodes it
// whole before scaling it (a GIF; a PNG with a palette, in grey, of 16-bit colour or interlaced),
// or holds two bytes a sample of coefficients until the last scan (a progressive JPEG, or one of
// a scan for each colour). At the bound such a decode holds at most 128 MiB, Qt's own limit for
// one picture: a GIF 64 MiB, 128 with transparency (copied again to be scaled); a progressive
// JPEG 48 MiB, up to 128 in four full-size colours; a palette PNG 96 MiB. Only a 16-bit PNG with
// transparency holds more, 256 MiB. A 4000 x 4000 GIF is within.
inline constexpr qint64 kWholeDecodePixels = 4096 * 4096;

// Reads a picture file, as QImage(path) does, but asks only the reader of the format its
// suffix names: asked to find a format itself, Qt loads every image-format plug-in it has,
// with their libraries, even for a PNG file. A file whose content and suffix disagree is
// still read by its content. A missing or unreadable file, anything but a regular file (a
// fifo, a device) and a file over kPictureBytes give a null image, at once.
// With `scaledSize` valid, the picture is read at that size: a picture of more than
// kDecodePixels gives a null image, and so does one of more than kWholeDecodePixels unless its
// reader decodes it at about that size (none does a picture narrower or lower than that size).
// Without it, a picture of more than kPicturePixels does. Each is known from the header, before
// a pixel is decoded and before the file is read further; a GIF counts the pixels of its logical
// screen, into which its reader decodes.
QImage readPicture(const QString &path, QSize scaledSize = QSize());

// The picture held in `bytes`, read as readPicture() reads a file whose suffix is `format`.
QImage decodePicture(const QByteArray &bytes, const QByteArray &format, QSize scaledSize = QSize());

// A window icon from a picture file, read as readPicture() reads it (QIcon(path) would
// load every image-format plug-in).
QIcon readIcon(const QString &path);

// The largest side of a mouse pointer: the most a cursor file can describe, and within what an
// X server takes in one request for a cursor's picture.
inline constexpr int kPointerSide = 256;

// A picture made fit for a mouse pointer, with its hot spot.
struct PointerPicture
{
    QImage picture;
    QPoint hotSpot;
};

// `picture` as it is when no side is over kPointerSide; else scaled down, in proportion, until
// the longer side is kPointerSide, and the hot spot with it, so it stays on the same point of the
// picture. A hot spot outside the picture is brought to its nearest edge.
PointerPicture fitPointer(const QImage &picture, QPoint hotSpot);

// The mouse pointer that shows `picture` (made fit by fitPointer()) with its hot spot at
// `hotSpot`, in the picture's pixels.
QCursor makePointer(const QImage &picture, QPoint hotSpot);
