#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace cercavox9x {

namespace swf {

// What the stream of a compressed movie gives. The player is never handed a stream to inflate
// itself: a small file can hold gigabytes, whatever its header says.
struct Inflated
{
    QByteArray start;       // its first `keep` bytes, or all it gives when that is less
    bool pastLimit = false; // it gives more than `limit` bytes in all
};

// Inflates a zlib stream ("CWS" movies). Beyond its first `keep` bytes the stream is only
// counted, and read no further than `limit` bytes.
Inflated inflateZlib(QByteArrayView stream, qsizetype keep, qint64 limit);

// The same for a raw LZMA stream ("ZWS" movies) with its 5 bytes of properties, with or without
// an end marker.
Inflated inflateLzma(QByteArrayView properties, QByteArrayView stream, qsizetype keep,
                     qint64 limit);

} // namespace swf

} // namespace cercavox9x
