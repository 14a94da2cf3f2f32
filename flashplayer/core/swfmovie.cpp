#include "flashplayer/core/swfmovie.h"

#include "flashplayer/core/swfinflate.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace cercavox9x {

namespace swf {

namespace {

constexpr int tagEnd = 0;
constexpr int tagShowFrame = 1;
constexpr int tagDoAction = 12;
constexpr int tagFileAttributes = 69;
constexpr int tagDoAbcOld = 72;
constexpr int tagSymbolClass = 76;
constexpr int tagDoAbc = 82;
constexpr char actionStop = 0x07;
constexpr char actionGotoFrame = char(0x81);

quint32 readLe32(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}

void appendLe16(QByteArray &b, quint32 v)
{
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

void appendLe32(QByteArray &b, quint32 v)
{
    appendLe16(b, v & 0xffff);
    appendLe16(b, v >> 16);
}

struct Tag
{
    int code;
    qsizetype start; // of the record header
    qsizetype body;
    qsizetype end;
};

// The root timeline's tags up to End, each within the body; nothing when a record overruns.
std::optional<std::vector<Tag>> walkTags(const QByteArray &body, qsizetype pos)
{
    std::vector<Tag> tags;
    const qsizetype size = body.size();
    while (pos + 2 <= size) {
        const quint32 head = quint32(quint8(body[pos])) | quint32(quint8(body[pos + 1])) << 8;
        Tag t{int(head >> 6), pos, pos + 2, 0};
        qsizetype length = head & 0x3f;
        if (length == 0x3f) {
            if (t.body + 4 > size)
                return std::nullopt;
            length = readLe32(body, t.body);
            t.body += 4;
        }
        if (length > size - t.body)
            return std::nullopt;
        t.end = t.body + length;
        tags.push_back(t);
        pos = t.end;
        if (t.code == tagEnd)
            return tags;
    }
    // No End record: readable only when the last record closes the file exactly.
    return tags.empty() || pos != size ? std::nullopt : std::optional(tags);
}

bool isActionScript3(const QByteArray &body, const std::vector<Tag> &tags)
{
    for (const Tag &t : tags) {
        if (t.code == tagFileAttributes && t.end > t.body && (quint8(body[t.body]) & 0x08))
            return true;
        if (t.code == tagDoAbc || t.code == tagDoAbcOld || t.code == tagSymbolClass)
            return true;
    }
    return false;
}

QByteArray doAction(const QByteArray &actions)
{
    QByteArray tag;
    const QByteArray content = actions + char(0); // ActionEndFlag
    appendLe16(tag, quint32(tagDoAction) << 6 | quint32(content.size()));
    return tag + content;
}

QByteArray gotoAndStop(int frame)
{
    QByteArray a;
    a.append(actionGotoFrame);
    appendLe16(a, 2);
    appendLe16(a, quint32(frame));
    a.append(actionStop);
    return doAction(a);
}

// Up to n bytes of `bytes` from `at` on (all of them with n < 0); fewer where they end.
QByteArrayView part(const QByteArray &bytes, qsizetype at, qsizetype n = -1)
{
    const QByteArrayView rest = QByteArrayView(bytes).sliced(std::min(at, bytes.size()));
    return n < 0 ? rest : rest.first(std::min(n, rest.size()));
}

// The header of an uncompressed movie of `version` around a body of `bodySize` bytes.
QByteArray plainHeader(char version, qsizetype bodySize)
{
    QByteArray header("FWS");
    header.append(version);
    appendLe32(header, quint32(8 + bodySize));
    return header;
}

// True when a compressed movie (at least 8 bytes) declares itself larger than maxMovieSize
// once inflated: it is judged by its header before anything is inflated.
bool declaresTooLarge(const QByteArray &movie)
{
    if (!(movie.startsWith("CWS") || movie.startsWith("ZWS")))
        return false;
    return qint64(readLe32(movie, 4)) > maxMovieSize;
}

} // namespace

Prepared prepare(const QByteArray &movie, int gotoFrame)
{
    Prepared unchanged{Kind::Unreadable, movie};
    if (movie.size() < 8)
        return unchanged;
    if (declaresTooLarge(movie)) {
        unchanged.kind = Kind::TooLarge;
        return unchanged;
    }
    const QByteArray signature = movie.left(3);
    const bool zlib = signature == "CWS";
    const bool lzma = signature == "ZWS";
    if (signature != "FWS" && !zlib && !lzma)
        return unchanged;

    QByteArray body;
    if (zlib || lzma) {
        // The header's length counts itself: 8 bytes. An LZMA movie then gives its stream's
        // length (4 bytes, not needed) and the stream's 5 bytes of properties.
        const qsizetype declared = std::max<qsizetype>(qsizetype(readLe32(movie, 4)) - 8, 0);
        constexpr qint64 maxBody = maxMovieSize - 8;
        const Inflated inflated =
            zlib ? inflateZlib(part(movie, 8), declared, maxBody)
                 : inflateLzma(part(movie, 12, 5), part(movie, 17), declared, maxBody);
        if (inflated.pastLimit) {
            unchanged.kind = Kind::TooLarge;
            return unchanged;
        }
        body = inflated.start;
        // From here on what goes to the player is inflated, whatever its kind.
        unchanged.bytes = plainHeader(movie[3], body.size()) + body;
        if (body.size() < declared)
            return unchanged;
    } else {
        body = movie.mid(8);
    }

    // The stage rectangle: 5 bits of field width, then four fields; frame rate and count follow.
    if (body.isEmpty())
        return unchanged;
    const int nbits = quint8(body[0]) >> 3;
    const qsizetype tagsStart = (5 + 4 * nbits + 7) / 8 + 4;
    if (tagsStart > body.size())
        return unchanged;
    const auto tags = walkTags(body, tagsStart);
    if (!tags)
        return unchanged;
    if (isActionScript3(body, *tags)) {
        unchanged.kind = Kind::ActionScript3;
        return unchanged;
    }

    const Tag *first = nullptr;
    const Tag *last = nullptr;
    for (const Tag &t : *tags) {
        if (t.code == tagShowFrame) {
            if (!first)
                first = &t;
            last = &t;
        }
    }
    QByteArray out = first ? body.left(first->start) : body;
    if (first) {
        if (gotoFrame >= 0 && gotoFrame <= 0xffff)
            out += gotoAndStop(gotoFrame);
        out += body.mid(first->start, last->start - first->start);
        out += doAction(QByteArray(1, actionStop));
        out += body.mid(last->start);
    }

    const Kind kind = zlib ? Kind::Compressed : lzma ? Kind::Lzma : Kind::Plain;
    return {kind, plainHeader(movie[3], out.size()) + out};
}

} // namespace swf

} // namespace cercavox9x
