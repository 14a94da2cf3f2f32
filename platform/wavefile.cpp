#include "wavefile.h"

#include "textcodec.h"

#include <QtEndian>

namespace {

quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

bool playableFormat(const char *fmt)
{
    const quint16 tag = u16(fmt), channels = u16(fmt + 2), bits = u16(fmt + 14);
    const quint32 rate = u32(fmt + 4);
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 192000)
        return false;
    if (tag == 1)
        return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    return tag == 3 && bits == 32;
}

} // namespace

bool isPlayableWave(const QString &path)
{
    const std::unique_ptr<QFile> opened = textcodec::openRegular(path);
    if (!opened || opened->size() > kWaveBytes)
        return false;
    QFile &file = *opened;
    const qint64 size = file.size();
    char riff[12];
    if (file.read(riff, 12) != 12 || qstrncmp(riff, "RIFF", 4) != 0 ||
        qstrncmp(riff + 8, "WAVE", 4) != 0)
        return false;
    bool format = false;
    qint64 at = 12;
    // Chunks: a four-letter id, a 32-bit length, the body padded to an even length.
    while (at + 8 <= size) {
        char head[8];
        if (!file.seek(at) || file.read(head, 8) != 8)
            return false;
        const qint64 length = u32(head + 4);
        const qint64 body = at + 8;
        if (body + length > size)
            return false; // cut short
        if (qstrncmp(head, "fmt ", 4) == 0) {
            char fmt[16];
            if (length < 16 || file.read(fmt, 16) != 16 || !playableFormat(fmt))
                return false;
            format = true;
        } else if (qstrncmp(head, "data", 4) == 0) {
            return format && length > 0;
        }
        at = body + length + (length & 1);
    }
    return false;
}
