#include "picturefile.h"

#include "textcodec.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

QImage decode(QByteArray &bytes, const QByteArray &format, QSize scaledSize)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    if (scaledSize.isValid())
        reader.setScaledSize(scaledSize);
    return reader.read();
}

} // namespace

QImage readPicture(const QString &path, QSize scaledSize)
{
    std::optional<QByteArray> bytes = textcodec::readWhole(path, kPictureBytes);
    if (!bytes)
        return QImage();
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!format.isEmpty()) {
        QImage image = decode(*bytes, format, scaledSize);
        if (!image.isNull())
            return image;
    }
    return decode(*bytes, QByteArray(), scaledSize);
}

QIcon readIcon(const QString &path)
{
    const QImage picture = readPicture(path);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}
