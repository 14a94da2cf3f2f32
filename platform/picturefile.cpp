#include "picturefile.h"

#include "textcodec.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>

namespace {

bool withinBound(QSize size)
{
    return qint64(size.width()) * size.height() <= kPicturePixels;
}

QImage decode(const QByteArray &bytes, const QByteArray &format, QSize scaledSize)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    // The header's size, before a single pixel is decoded.
    if (!withinBound(reader.size()))
        return QImage();
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    const QImage image = reader.read();
    // A reader whose header cannot tell the size, or tells another than the picture's.
    return withinBound(image.size()) ? image : QImage();
}

} // namespace

QImage decodePicture(const QByteArray &bytes, const QByteArray &format, QSize scaledSize)
{
    if (!format.isEmpty()) {
        QImage image = decode(bytes, format, scaledSize);
        if (!image.isNull())
            return image;
    }
    return decode(bytes, QByteArray(), scaledSize);
}

QImage readPicture(const QString &path, QSize scaledSize)
{
    const std::optional<QByteArray> bytes = textcodec::readWhole(path, kPictureBytes);
    if (!bytes)
        return QImage();
    return decodePicture(*bytes, QFileInfo(path).suffix().toLower().toLatin1(), scaledSize);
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
