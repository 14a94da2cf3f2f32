// Feeds arbitrary bytes to the movie walker. The first byte picks the frame to go to; what comes
// back is the input itself, or a plain movie whose length field is right: one the walker reads
// again when it got its actions, and never anything compressed, unless it is not to be played.

#include "flashplayer/core/swfmovie.h"

#include <cstdint>
#include <cstdlib>

using namespace cercavox9x;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1),
                                               static_cast<qsizetype>(size - 1));
    const int gotoFrame = int(data[0]) - 1;
    const swf::Prepared out = swf::prepare(bytes, gotoFrame);
    const bool changed = out.kind == swf::Kind::Plain || out.kind == swf::Kind::Compressed ||
                         out.kind == swf::Kind::Lzma;
    const bool compressed =
        bytes.size() >= 8 && (bytes.startsWith("CWS") || bytes.startsWith("ZWS"));
    if (!changed && (!compressed || out.kind == swf::Kind::TooLarge)) {
        if (out.bytes != bytes)
            std::abort();
        return 0;
    }
    const QByteArray &b = out.bytes;
    if (b.size() < 8 || !b.startsWith("FWS"))
        std::abort();
    const quint32 length =
        quint8(b[4]) | quint8(b[5]) << 8 | quint8(b[6]) << 16 | quint32(quint8(b[7])) << 24;
    if (length != quint32(b.size()))
        std::abort();
    if (changed && swf::prepare(b, -1).kind != swf::Kind::Plain)
        std::abort();
    return 0;
}
