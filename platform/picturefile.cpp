#include "picturefile.h"

#include "textcodec.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <memory>

namespace {

qint64 pixels(QSize size)
{
    return qint64(size.width()) * size.height();
}

QImage decode(QIODevice &device, const QByteArray &format, QSize scaledSize)
{
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    // The header's size, before a single pixel is decoded. A header that tells none leaves only
    // the picture itself to tell, after decoding, which a read at a smaller size would hide.
    const QSize size = reader.size();
    if (scaledSize.isValid()) {
        if (!size.isValid() || pixels(size) > kDecodePixels)
            return QImage();
        reader.setScaledSize(scaledSize);
    } else if (pixels(size) > kPicturePixels) {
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
