// Feeds arbitrary bytes to the picture reader, as a file of the suffix the first byte picks (or
// of none), at its own size or at a small one: whatever it gives is within the bound of pixels,
// and a pointer made of it within a pointer's size, its hot spot on the picture.

#include "picturefile.h"

#include <array>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const std::array<QByteArray, 6> formats = {"png", "gif", "jpg", "cur", "bmp", ""};
    const QByteArray &format = formats[data[0] % formats.size()];
    const QSize scaled = data[0] & 0x80 ? QSize(31, 17) : QSize();
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1),
                                               static_cast<qsizetype>(size - 1));
    const QImage picture = decodePicture(bytes, format, scaled);
    if (picture.isNull())
        return 0;
    if (qint64(picture.width()) * picture.height() > kPicturePixels ||
        (scaled.isValid() && picture.size() != scaled))
        std::abort();
    const PointerPicture pointer = fitPointer(picture, QPoint(picture.width() / 3, 0));
    if (pointer.picture.isNull() || pointer.picture.width() > kPointerSide ||
        pointer.picture.height() > kPointerSide ||
        !pointer.picture.rect().contains(pointer.hotSpot))
        std::abort();
    return 0;
}
