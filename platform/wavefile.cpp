/*
 * Reads a RIFF WAVE file whole and walks its chunks until it reaches the data chunk, which must
 * come after a fmt chunk. readFormat checks the first 16 bytes of the fmt body and fills in
 * channels, rate and bit depth. The samples are then cut down to whole frames. A malformed,
 * cut-short or unsupported file gives nothing rather than a partial sound.
 */
#include "wavefile.h"

#include "textcodec.h"

#include <QtEndian>

namespace {

// The callers read only within bytes whose bounds have already been checked against the file size.
quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

// The 16 bytes every format chunk begins with, when they describe plain samples.
bool readFormat(const char *fmt, WaveSound &sound)
{
    // Tag 1 is integer PCM and tag 3 is float; any other tag fails the final test.
    const quint16 tag = u16(fmt);
    sound.channels = u16(fmt + 2);
    sound.rate = u32(fmt + 4);
    sound.bits = u16(fmt + 14);
    sound.isFloat = tag == 3;
    if (sound.channels < 1 || sound.channels > 8 || sound.rate < 1000 || sound.rate > 192000)
        return false;
    if (tag == 1)
        return sound.bits == 8 || sound.bits == 16 || sound.bits == 24 || sound.bits == 32;
    return sound.isFloat && sound.bits == 32;
}

} // namespace

std::optional<WaveSound> readWave(const QString &path)
{
    const std::optional<QByteArray> file = textcodec::readWhole(path, kWaveBytes);
    if (!file || file->size() < 12 || !file->startsWith("RIFF") || file->mid(8, 4) != "WAVE")
        return std::nullopt;
    const char *bytes = file->constData();
    WaveSound sound;
    bool format = false;
    qint64 at = 12;
    // Chunks: a four-letter id, a 32-bit length, the body padded to an even length.
    while (at + 8 <= file->size()) {
        const char *head = bytes + at;
        const qint64 length = u32(head + 4);
        const qint64 body = at + 8;
        // The length is at most 32 bits wide, so this sum cannot overflow a qint64; a chunk that
        // runs past the end rejects the whole file.
        if (body + length > file->size())
            return std::nullopt; // cut short
        if (qstrncmp(head, "fmt ", 4) == 0) {
            if (length < 16 || !readFormat(bytes + body, sound))
                return std::nullopt;
            format = true;
        } else if (qstrncmp(head, "data", 4) == 0) {
            if (!format)
                return std::nullopt;
            // A frame holds one sample per channel: 16-bit stereo is 4 bytes, so a data length of
            // 10 keeps 8 bytes.
            const qint64 frame = sound.channels * sound.bits / 8;
            sound.samples = file->mid(body, length - length % frame);
            if (sound.samples.isEmpty())
                return std::nullopt;
            return sound;
        }
        // An odd-length body is followed by one pad byte: a 7-byte chunk at offset 12 puts the
        // next chunk at 28.
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

bool isPlayableWave(const QString &path)
{
    return readWave(path).has_value();
}
