#include "flashplayer/core/swfmovie.h"

#include <zlib.h>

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

// Inflates exactly `size` bytes, or nothing; a stream that holds more stops there.
std::optional<QByteArray> inflateBody(const QByteArray &packed, quint32 size)
{
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    zs.avail_in = uInt(packed.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = inflate(&zs, Z_FINISH);
    const bool whole = (rc == Z_STREAM_END || rc == Z_OK || rc == Z_BUF_ERROR) && zs.avail_out == 0;
    inflateEnd(&zs);
    if (!whole)
        return std::nullopt;
    return out;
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

} // namespace

bool declaresTooLarge(const QByteArray &head)
{
    if (head.size() < 8 || !(head.startsWith("CWS") || head.startsWith("ZWS")))
        return false;
    return qint64(readLe32(head, 4)) > maxMovieSize;
}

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
    if (signature == "ZWS") {
        unchanged.kind = Kind::Lzma;
        return unchanged;
    }
    if (signature != "FWS" && signature != "CWS")
        return unchanged;

    QByteArray body;
    if (signature == "CWS") {
        const quint32 declared = readLe32(movie, 4);
        if (declared < 8)
            return unchanged;
        const auto inflated = inflateBody(movie.mid(8), declared - 8);
        if (!inflated)
            return unchanged;
        body = *inflated;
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

    QByteArray header("FWS");
    header.append(movie[3]);
    appendLe32(header, quint32(8 + out.size()));
    return {signature == "CWS" ? Kind::Compressed : Kind::Plain, header + out};
}

} // namespace swf

} // namespace cercavox9x
