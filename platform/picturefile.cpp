#include "picturefile.h"

#include "textcodec.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

#include <algorithm>
#include <memory>

namespace {

qint64 pixels(QSize size)
{
    return qint64(size.width()) * size.height();
}

// A picture's header as it decides what its reader's decode holds, read before the reader reads
// a byte of it.
struct Header
{
    // Decoded at about the size asked, row by row: every other picture is decoded whole first.
    bool scaledAsRead = false;
    // A GIF's logical screen: its reader decodes into one of that size, though the size it tells
    // is the picture's when the screen is over ten times larger.
    QSize screen;
};

// Whether the JPEG whose segments begin at `at` comes in one scan of all its colours, as its frame
// header and its first scan's header tell, before any picture data. A progressive JPEG, or one of a
// scan for each colour, is held by its reader as coefficients (two bytes a sample) until its last
// scan is read.
bool jpegInOneScan(QIODevice &device, qint64 at)
{
    int colours = 0;
    // A JPEG has a few dozen segments before its first scan.
    for (int segment = 0; segment < 256 && device.seek(at); ++segment) {
        // Marker, length and, in a frame header, precision, height, width and colours.
        const QByteArray head = device.read(10);
        if (head.size() < 4 || uchar(head[0]) != 0xff)
            return false;
        const auto marker = uchar(head[1]);
        if (marker == 0xff) { // a fill byte
            ++at;
            continue;
        }
        if (marker == 0xda)
            return colours > 0 && head.size() > 4 && uchar(head[4]) >= colours;
        if (marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce)
            return false;
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 &&
            marker != 0xcc) {
            if (head.size() < 10)
                return false;
            colours = uchar(head[9]);
        }
        const int length = qFromBigEndian<quint16>(head.constData() + 2);
        if (length < 2)
            return false;
        at += 2 + length;
    }
    return false;
}

Header readHeader(QIODevice &device)
{
    const qint64 start = device.pos();
    // A PNG's signature and header chunk: its size, bit depth, colour type and interlacing.
    const QByteArray head = device.peek(29);
    Header header;
    if (head.size() == 29 && head.startsWith("\x89PNG\r\n\x1a\n") && head.mid(12, 4) == "IHDR") {
        // 8-bit colour, grey with alpha or colour with alpha; Qt's reader decodes every other
        // kind at its own size.
        const auto depth = uchar(head[24]), colour = uchar(head[25]), interlace = uchar(head[28]);
        header.scaledAsRead =
            depth == 8 && (colour == 2 || colour == 4 || colour == 6) && interlace == 0;
    } else if (head.startsWith("\xff\xd8")) {
        header.scaledAsRead = jpegInOneScan(device, start + 2);
    } else if (head.size() >= 10 && head.startsWith("GIF8")) {
        header.screen = QSize(qFromLittleEndian<quint16>(head.constData() + 6),
                              qFromLittleEndian<quint16>(head.constData() + 8));
    }
    device.seek(start);
    return header;
}

QImage decode(QIODevice &device, const QByteArray &format, QSize scaledSize)
{
    const Header header = readHeader(device);
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    // The header's size, before a single pixel is decoded. A header that tells none leaves only
    // the picture itself to tell, after decoding, which a read at a smaller size would hide.
    const QSize size = reader.size();
    const qint64 decoded = std::max(pixels(size), pixels(header.screen));
    if (scaledSize.isValid()) {
        // A picture smaller than the size asked either way is decoded at its own size.
        const bool small = header.scaledAsRead && size.width() >= scaledSize.width() &&
                           size.height() >= scaledSize.height();
        if (!size.isValid() || decoded > (small ? kDecodePixels : kWholeDecodePixels))
            return QImage();
        reader.setScaledSize(scaledSize);
    } else if (decoded > kPicturePixels) {
        return QImage();
    }
    const QImage image = reader.read();
    // A reader whose header tells another size than the picture's.
    return pixels(image.size()) <= std::max(kPicturePixels, pixels(scaledSize)) ? image : QImage();
}

// Read by the reader of `format` first, then, from the start again, by its content.
QImage decodeDevice(QIODevice &device, const QByteArray &format, QSize scaledSize)
{
    if (!format.isEmpty()) {
        QImage image = decode(device, format, scaledSize);
        if (!image.isNull() || !device.seek(0))
            return image;
    }
    return decode(device, QByteArray(), scaledSize);
}

} // namespace

QImage decodePicture(const QByteArray &bytes, const QByteArray &format, QSize scaledSize)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return decodeDevice(buffer, format, scaledSize);
}

QImage readPicture(const QString &path, QSize scaledSize)
{
    // Read from the file as the reader asks, so that a picture refused from its header is not
    // read further.
    const std::unique_ptr<QFile> file = textcodec::openRegular(path);
    if (!file || file->size() > kPictureBytes)
        return QImage();
    return decodeDevice(*file, QFileInfo(path).suffix().toLower().toLatin1(), scaledSize);
}

QIcon readIcon(const QString &path)
{
    const QImage picture = readPicture(path);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

PointerPicture fitPointer(const QImage &picture, QPoint hotSpot)
{
    if (picture.isNull())
        return {};
    PointerPicture fit{picture, hotSpot};
    if (picture.width() > kPointerSide || picture.height() > kPointerSide) {
        fit.picture = picture.scaled(kPointerSide, kPointerSide, Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
        fit.hotSpot = QPoint(int(qint64(hotSpot.x()) * fit.picture.width() / picture.width()),
                             int(qint64(hotSpot.y()) * fit.picture.height() / picture.height()));
    }
    fit.hotSpot = QPoint(std::clamp(fit.hotSpot.x(), 0, fit.picture.width() - 1),
                         std::clamp(fit.hotSpot.y(), 0, fit.picture.height() - 1));
    return fit;
}

QCursor makePointer(const QImage &picture, QPoint hotSpot)
{
    const PointerPicture fit = fitPointer(picture, hotSpot);
    return QCursor(QPixmap::fromImage(fit.picture), fit.hotSpot.x(), fit.hotSpot.y());
}
