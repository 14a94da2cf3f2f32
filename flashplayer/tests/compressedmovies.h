#pragma once

#include <QByteArray>

#include <lzma.h>
#include <zlib.h>

#include <algorithm>

// Compressed movies made on the spot, around any body: as a tool writes them, and as a file that
// only looks like one does.
namespace cercavox9x {

inline QByteArray le32(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
    return b;
}

// A zlib movie ("CWS") of `version` whose header declares `declared` bytes in all, its stream
// giving `body` and then `zeros` zero bytes, fed a mebibyte at a time.
inline QByteArray zlibMovie(char version, quint32 declared, const QByteArray &body,
                            qint64 zeros = 0)
{
    z_stream zs{};
    if (deflateInit(&zs, Z_BEST_COMPRESSION) != Z_OK)
        qFatal("deflateInit");
    QByteArray out = "CWS" + QByteArray(1, version) + le32(declared);
    const QByteArray chunk(1024 * 1024, '\0');
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    const auto feed = [&](const char *data, qint64 size, int flush) {
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        zs.avail_in = uInt(size);
        do {
            zs.next_out = reinterpret_cast<Bytef *>(buffer.data());
            zs.avail_out = uInt(buffer.size());
            deflate(&zs, flush);
            out.append(buffer.constData(), buffer.size() - zs.avail_out);
        } while (zs.avail_out == 0);
    };
    feed(body.constData(), body.size(), Z_NO_FLUSH);
    for (qint64 left = zeros; left > 0; left -= chunk.size())
        feed(chunk.constData(), std::min<qint64>(left, chunk.size()), Z_NO_FLUSH);
    feed(nullptr, 0, Z_FINISH);
    deflateEnd(&zs);
    return out;
}

// An LZMA movie ("ZWS") of `version` whose header declares `declared` bytes in all: the stream's
// length, its 5 bytes of properties and the raw stream of `body`, ending in an end marker or,
// as the authoring tool writes them, without one.
inline QByteArray lzmaMovie(char version, quint32 declared, const QByteArray &body, bool endMarker)
{
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 6))
        qFatal("lzma_lzma_preset");
    options.ext_flags = endMarker ? LZMA_LZMA1EXT_ALLOW_EOPM : 0;
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_filter plain = {LZMA_FILTER_LZMA1, &options};
    uint8_t properties[5];
    lzma_stream zs = LZMA_STREAM_INIT;
    if (lzma_properties_encode(&plain, properties) != LZMA_OK ||
        lzma_raw_encoder(&zs, filters) != LZMA_OK)
        qFatal("lzma encoder");
    QByteArray stream(int(lzma_stream_buffer_bound(size_t(body.size()))), Qt::Uninitialized);
    zs.next_in = reinterpret_cast<const uint8_t *>(body.constData());
    zs.avail_in = size_t(body.size());
    zs.next_out = reinterpret_cast<uint8_t *>(stream.data());
    zs.avail_out = size_t(stream.size());
    if (lzma_code(&zs, LZMA_FINISH) != LZMA_STREAM_END)
        qFatal("lzma_code");
    stream.truncate(stream.size() - qsizetype(zs.avail_out));
    lzma_end(&zs);
    return "ZWS" + QByteArray(1, version) + le32(declared) + le32(quint32(stream.size())) +
           QByteArray(reinterpret_cast<const char *>(properties), 5) + stream;
}

} // namespace cercavox9x
