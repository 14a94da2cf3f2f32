#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// What can stand where a program expects a small settings file, a profile or a language
// choice: a huge file, a link to an endless device, a fifo with nobody writing into it.
namespace oddfiles {

// The huge file's size: far more than any reader may take in.
inline constexpr qint64 kHugeBytes = 300 * 1024 * 1024;

// Makes at `path`, by its name: "huge" (a sparse file of kHugeBytes, so the test stays fast
// and small, beginning with `head` and ending in `tail`), "zero" (a link to /dev/zero) or
// "fifo". False when it could not be made.
bool make(const QString &kind, const QString &path, const QByteArray &tail = {},
          const QByteArray &head = {});

// Puts a file of `kind`, made as make() makes it, in the place of every file in each of
// `subfolders` of `folder`: how many it replaced, or -1 when one could not be replaced.
int replaceFiles(const QString &kind, const QString &folder, const QStringList &subfolders);

// The colour of largePicture().
inline constexpr QRgb kLargePictureColour = 0xff3080c0;
// A picture of one colour of `size` pixels, however large, in a file of a few KB: a PNG, or with
// `hotSpot` given a Windows cursor file whose one entry holds that PNG.
QByteArray largePicture(QSize size, std::optional<QPoint> hotSpot = std::nullopt);

// How large paddedPicture() files are.
inline constexpr qint64 kPaddedPictureBytes = 16 * 1024 * 1024;
// largePicture(size) padded with bytes a picture reader ignores to kPaddedPictureBytes, so that
// every read of the file shows in the bytes a program reads.
QByteArray paddedPicture(QSize size);

// A test's rows, one for each kind, in the column "kind".
void addRows();

// The bytes process `pid` (0: this one) has read so far, from files or anything else, -1 when
// unknown: what a reader took in is the difference between two calls.
qint64 bytesRead(qint64 pid = 0);
// What a reader took in: the most memory the process `pid` ("self" for this one) has held at
// once, in MB; -1 when it cannot be told.
long peakMegabytes(const QString &pid = QStringLiteral("self"));
// This process's peak starts again from what it holds now; false when it cannot.
bool resetPeak();

} // namespace oddfiles
