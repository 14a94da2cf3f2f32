#include "flashplayer/core/swfinflate.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace cercavox9x {

namespace swf {

namespace {

struct Step
{
    qsizetype written = 0;
    bool ended = false; // the stream ended, or broke off
};

// Drains a decompressor a chunk at a time: `step` fills the chunk it is given.
template <class Decompress> Inflated drain(qsizetype keep, qint64 limit, Decompress step)
{
    Inflated out;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const Step s = step(chunk.data(), chunk.size());
        out.start.append(chunk.constData(), std::min(s.written, keep - out.start.size()));
        total += s.written;
        if (total > limit) {
            out.pastLimit = true;
            return out;
        }
        if (s.ended || s.written == 0)
            return out;
    }
}

} // namespace

Inflated inflateZlib(QByteArrayView stream, qsizetype keep, qint64 limit)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(stream.data()));
    zs.avail_in = uInt(stream.size());
    Inflated out = drain(keep, limit, [&zs](char *buffer, qsizetype room) {
        zs.next_out = reinterpret_cast<Bytef *>(buffer);
        zs.avail_out = uInt(room);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        return Step{room - qsizetype(zs.avail_out), rc != Z_OK};
    });
    inflateEnd(&zs);
    return out;
}

Inflated inflateLzma(QByteArrayView properties, QByteArrayView stream, qsizetype keep, qint64 limit)
{
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (properties.size() != 5 ||
        lzma_properties_decode(&filters[0], nullptr,
                               reinterpret_cast<const uint8_t *>(properties.data()), 5) != LZMA_OK)
        return {};
    // The dictionary is allocated whole: it need not reach further back than the stream may
    // give, whatever size the properties ask for.
    auto *options = static_cast<lzma_options_lzma *>(filters[0].options);
    options->dict_size = uint32_t(std::min<qint64>(options->dict_size, limit));
    // Without a size the stream ends at its end marker, or where its bytes end when it has none.
    lzma_stream zs = LZMA_STREAM_INIT;
    Inflated out;
    if (lzma_raw_decoder(&zs, filters) == LZMA_OK) {
        zs.next_in = reinterpret_cast<const uint8_t *>(stream.data());
        zs.avail_in = size_t(stream.size());
        out = drain(keep, limit, [&zs](char *buffer, qsizetype room) {
            zs.next_out = reinterpret_cast<uint8_t *>(buffer);
            zs.avail_out = size_t(room);
            const lzma_ret rc = lzma_code(&zs, LZMA_FINISH);
            return Step{room - qsizetype(zs.avail_out), rc != LZMA_OK};
        });
    }
    lzma_end(&zs);
    std::free(filters[0].options);
    return out;
}

} // namespace swf

} // namespace cercavox9x
