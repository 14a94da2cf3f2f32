#include "picturefile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

QImage readPicture(const QString &path)
{
    // For a missing file Qt would try the name with each format's suffix added, loading
    // every plug-in to list them.
    if (!QFileInfo(path).isFile())
        return QImage();
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!format.isEmpty()) {
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return QImage(path);
}

QIcon readIcon(const QString &path)
{
    const QImage picture = readPicture(path);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}
