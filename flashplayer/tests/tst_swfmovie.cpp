/*
 * Tests swf::prepare, which takes a movie's bytes and a frame (19, or -1 for none) and returns a
 * Kind together with the bytes to serve. For plain movies, a jump to the frame is inserted into
 * the first frame and a Stop into the last, and the header's length is rewritten. Zlib and lzma
 * movies come back inflated under an "FWS" header that keeps their version. Inflating stops at the
 * declared length and at 64 MiB in all. Unreadable, too-large and ActionScript 3 input stays
 * unchanged, except that compressed input which cannot be played is still served inflated. Peak
 * memory and the lzma dictionary's size are checked as well.
 */
#include "flashplayer/core/swfmovie.h"
#include "flashplayer/tests/compressedmovies.h"
#include "flashplayer/tests/fixture.h"
#include "flashplayer/tests/peakmemory.h"

#include <QFile>
#include <QTest>

using namespace cercavox9x;

using swf::Kind;

namespace {

// Record bytes as the walker writes them: DoAction "GotoFrame 19; Stop", DoAction "Stop",
// ShowFrame, End.
const QByteArray goto19("\x07\x03\x81\x02\x00\x13\x00\x07\x00", 9);
// The walker puts stop, then showFrame, then end at a movie's tail, which the endsWith checks
// below rely on.
const QByteArray stop("\x02\x03\x07\x00", 4);
const QByteArray showFrame("\x40\x00", 2);
const QByteArray end("\x00\x00", 2);

// The largest movie played, as stored, as declared and as its stream gives it, header included.
constexpr qint64 kLargestMovie = 64 * 1024 * 1024;

// A plain movie: 5-bit-wide empty stage, 12 fps, `frames` frames, then the given tags.
QByteArray plainMovie(const QByteArray &tags, int frames = 1)
{
    // The frame count is two little-endian bytes whose high byte is zero, so `frames` above 255
    // would wrap.
    QByteArray body = QByteArray("\x00\x00\x0c", 3) + char(frames) + char(0) + tags;
    // The length counts the 8 header bytes and the body. With no tags the body is 5 bytes, giving
    // 13.
    return "FWS" + QByteArray(1, 6) + le32(quint32(8 + body.size())) + body;
}

} // namespace

// Each slot calls swf::prepare on a fixture or a hand-built movie and checks the kind, the exact
// bytes, or where the inserted records fall.
class TestSwfMovie : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unchanged_data();
    void unchanged();
    void framesOfTheTestMovie();
    void compressedIsServedInflated_data();
    void compressedIsServedInflated();
    void inflatingStopsAtTheDeclaredLength_data();
    void inflatingStopsAtTheDeclaredLength();
    void unplayableCompressedIsServedInflated_data();
    void unplayableCompressedIsServedInflated();
    void bombTakesLittleMemory();
    void lzmaDictionaryIsBounded_data();
    void lzmaDictionaryIsBounded();
    void ownStopInFirstFrameComesFirst();
    void oneFrameGetsBothActions();
    void noJumpWhenNoneAsked();
};

void TestSwfMovie::unchanged_data()
{
    QTest::addColumn<QByteArray>("movie");
    QTest::addColumn<Kind>("kind");

    const QByteArray plain = fixture("griglia30.swf");
    QByteArray hugeDeclared = fixture("griglia30-cws.swf");
    // Only the length field at bytes 4 to 7 changes, so TooLarge must come from the declared
    // length alone, before any inflating.
    hugeDeclared.replace(4, 4, le32(0xfffffff0u));
    const QByteArray doActionLong("\x3f\x03", 2);
    // The long DoAction header claims 1000 bytes, but only 3 follow it.
    QByteArray overrun = plainMovie(doActionLong + le32(1000) + "abc");
    QByteArray zwsTooLarge("ZWS\x0d\x10\x00\x00\x00whatever", 16);
    // The bytes after the header are no lzma data, so this row also checks that the declared
    // length alone decides TooLarge.
    zwsTooLarge.replace(4, 4, le32(quint32(kLargestMovie) + 1));
    QByteArray cwsTooLarge = fixture("griglia30-cws.swf");
    cwsTooLarge.replace(4, 4, le32(quint32(kLargestMovie) + 1));

    QTest::newRow("actionscript 3") << fixture("griglia30-as3.swf") << Kind::ActionScript3;
    QTest::newRow("empty") << QByteArray() << Kind::Unreadable;
    QTest::newRow("text") << QByteArray("hello, this is no movie") << Kind::Unreadable;
    QTest::newRow("header only") << plain.left(8) << Kind::Unreadable;
    QTest::newRow("cut in the last frame") << plain.left(plain.size() - 5) << Kind::Unreadable;
    // Cutting 5 bytes ends the file inside the last frame, while cutting 1 byte ends it inside the
    // closing record's header.
    QTest::newRow("cut in a record header") << plain.left(plain.size() - 1) << Kind::Unreadable;
    QTest::newRow("tag longer than the file") << overrun << Kind::Unreadable;
    QTest::newRow("tag one byte longer than the file")
        << plainMovie(showFrame + doActionLong + le32(4) + "abc") << Kind::Unreadable;
    QTest::newRow("end record one byte longer than the file")
        << plainMovie(showFrame + QByteArray("\x01\x00", 2)) << Kind::Unreadable;
    // Only 3 of the 4 length bytes are present.
    QTest::newRow("length field one byte short")
        << plainMovie(showFrame + doActionLong + QByteArray("\x04\x00\x00", 3)) << Kind::Unreadable;
    QTest::newRow("stage rectangle past the end")
        << QByteArray("FWS\x06\x0a\x00\x00\x00\xf8\x00", 10) << Kind::Unreadable;
    QTest::newRow("compressed, absurd length") << hugeDeclared << Kind::TooLarge;
    QTest::newRow("compressed, one byte over the limit") << cwsTooLarge << Kind::TooLarge;
    QTest::newRow("lzma, one byte over the limit") << zwsTooLarge << Kind::TooLarge;
    // Small files that declare little and inflate to far more than the limit.
    QTest::newRow("lzma declaring 1 KiB, giving 3 GiB")
        << fixture("bomba-3g.swf") << Kind::TooLarge;
    QTest::newRow("lzma declaring 64 MiB, giving 400 MiB")
        << fixture("bomba-400m.swf") << Kind::TooLarge;
    QTest::newRow("zlib declaring 1 KiB, giving 100 MiB")
        << zlibMovie(6, 1024, {}, 100 * 1024 * 1024) << Kind::TooLarge;
    // The stream gives kLargestMovie - 7 zeros, and with the 8 header bytes the movie is
    // kLargestMovie + 1 bytes, so it is refused even though it declares only 1 KiB.
    QTest::newRow("zlib declaring 1 KiB, giving one byte past the limit")
        << zlibMovie(6, 1024, {}, kLargestMovie - 8 + 1) << Kind::TooLarge;
}

void TestSwfMovie::unchanged()
{
    QFETCH(QByteArray, movie);
    QFETCH(Kind, kind);
    const swf::Prepared out = swf::prepare(movie, 19);
    QCOMPARE(out.kind, kind);
    // Every row must come back byte for byte as it went in, whatever its kind.
    QCOMPARE(out.bytes, movie);
}

void TestSwfMovie::framesOfTheTestMovie()
{
    const QByteArray movie = fixture("griglia30.swf");
    const swf::Prepared out = swf::prepare(movie, 19);
    QCOMPARE(out.kind, Kind::Plain);
    // The movie grows by exactly the 9 bytes of the jump and the 4 bytes of the Stop, 13 in all.
    QCOMPARE(out.bytes.size(), movie.size() + goto19.size() + stop.size());
    QCOMPARE(out.bytes.left(4), movie.left(4));
    // The length field must equal the new total size, not the original one.
    QCOMPARE(out.bytes.mid(4, 4), le32(quint32(out.bytes.size())));
    // The jump closes the first frame (before the second frame removes the first square), the
    // Stop the last one; nothing else changes.
    const qsizetype jump = out.bytes.indexOf(goto19 + showFrame);
    QVERIFY(jump > 0);
    QVERIFY(jump < out.bytes.indexOf(QByteArray("\x02\x07\x01\x00", 4)));
    QVERIFY(out.bytes.endsWith(stop + showFrame + end));
    // With the header dropped, the jump sits 8 bytes earlier in `rest`. The Stop is removed from
    // just before the final showFrame and end. What remains must equal the original body, so
    // nothing else was moved.
    QByteArray rest = out.bytes.mid(8);
    rest.remove(jump - 8, goto19.size());
    rest.remove(rest.size() - stop.size() - showFrame.size() - end.size(), stop.size());
    QCOMPARE(rest, movie.mid(8));
}

void TestSwfMovie::compressedIsServedInflated_data()
{
    QTest::addColumn<QByteArray>("movie");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<char>("version");

    const QByteArray plain = fixture("griglia30.swf");
    // The declared length equals the uncompressed twin's, so nothing is cut and nothing is left
    // over.
    const quint32 length = quint32(plain.size());
    QTest::newRow("zlib") << fixture("griglia30-cws.swf") << Kind::Compressed << char(6);
    QTest::newRow("lzma, with an end marker")
        << fixture("griglia30-zws.swf") << Kind::Lzma << char(13);
    QTest::newRow("lzma, without an end marker")
        << lzmaMovie(13, length, plain.mid(8), false) << Kind::Lzma << char(13);
    // A ZWS header carrying version 6 keeps 6, and the version is not raised.
    QTest::newRow("lzma, version 6 kept")
        << lzmaMovie(6, length, plain.mid(8), true) << Kind::Lzma << char(6);
}

void TestSwfMovie::compressedIsServedInflated()
{
    QFETCH(QByteArray, movie);
    QFETCH(Kind, kind);
    QFETCH(char, version);
    // The same frames and actions as the uncompressed twin, with the movie's own version.
    QByteArray expected = swf::prepare(fixture("griglia30.swf"), 19).bytes;
    // Only the version byte can differ from the prepared plain twin.
    expected[3] = version;
    const swf::Prepared out = swf::prepare(movie, 19);
    QCOMPARE(out.kind, kind);
    QCOMPARE(out.bytes, expected);
}

void TestSwfMovie::inflatingStopsAtTheDeclaredLength_data()
{
    QTest::addColumn<QByteArray>("movie");
    QTest::addColumn<Kind>("kind");

    // The streams hold a mebibyte more than the header declares: that is not inflated.
    const QByteArray plain = fixture("griglia30.swf");
    // The streams inflate to the body plus 1 MiB of 'x', while the declared length is the plain
    // movie's size.
    const QByteArray padded = plain.mid(8) + QByteArray(1024 * 1024, 'x');
    const quint32 length = quint32(plain.size());
    QTest::newRow("zlib") << zlibMovie(6, length, padded) << Kind::Compressed;
    QTest::newRow("lzma") << lzmaMovie(6, length, padded, true) << Kind::Lzma;
    QTest::newRow("zlib, up to the limit in all")
        << zlibMovie(6, length, plain.mid(8), kLargestMovie - length) << Kind::Compressed;
}

void TestSwfMovie::inflatingStopsAtTheDeclaredLength()
{
    QFETCH(QByteArray, movie);
    QFETCH(Kind, kind);
    const swf::Prepared out = swf::prepare(movie, 19);
    QCOMPARE(out.kind, kind);
    // All rows keep version 6, the same as the plain fixture, so no byte needs patching.
    QCOMPARE(out.bytes, swf::prepare(fixture("griglia30.swf"), 19).bytes);
}

void TestSwfMovie::unplayableCompressedIsServedInflated_data()
{
    QTest::addColumn<QByteArray>("movie");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("served");

    const QByteArray plain = fixture("griglia30.swf");
    const QByteArray as3 = fixture("griglia30-as3.swf");
    QByteArray badZlib = fixture("griglia30-cws.swf");
    // Flipping bits inside the deflate data breaks the stream partway.
    badZlib[20] = char(badZlib[20] ^ 0x5a);
    const QByteArray zws = fixture("griglia30-zws.swf");

    QTest::newRow("actionscript 3, zlib")
        << zlibMovie(9, quint32(as3.size()), as3.mid(8)) << Kind::ActionScript3 << as3;
    QTest::newRow("actionscript 3, lzma")
        << lzmaMovie(9, quint32(as3.size()), as3.mid(8), false) << Kind::ActionScript3 << as3;
    // What the stream gives before it breaks off, as a movie of that length; never the stream.
    QTest::newRow("zlib, damaged") << badZlib << Kind::Unreadable << QByteArray();
    QTest::newRow("lzma, cut in half")
        << zws.left(17 + (zws.size() - 17) / 2) << Kind::Unreadable << QByteArray();
    QTest::newRow("lzma, properties cut short")
        << zws.left(15) << Kind::Unreadable << QByteArray("FWS\x0d\x08\x00\x00\x00", 8);
    QTest::newRow("zlib, declaring the largest movie, giving less")
        << zlibMovie(6, quint32(kLargestMovie), {}, 1000) << Kind::Unreadable
        << QByteArray("FWS\x06", 4) + le32(1008) + QByteArray(1000, '\0');
    QTest::newRow("lzma, giving less than declared")
        << lzmaMovie(13, quint32(plain.size() + 100), plain.mid(8), true) << Kind::Unreadable
        << QByteArray("FWS\x0d", 4) + le32(quint32(plain.size())) + plain.mid(8);
}

void TestSwfMovie::unplayableCompressedIsServedInflated()
{
    QFETCH(QByteArray, movie);
    QFETCH(Kind, kind);
    QFETCH(QByteArray, served);
    const swf::Prepared out = swf::prepare(movie, 19);
    QCOMPARE(out.kind, kind);
    // Rows with an empty `served` are broken streams whose exact output is not fixed, so their
    // shape is checked instead.
    if (!served.isEmpty()) {
        QCOMPARE(out.bytes, served);
        return;
    }
    // No more than the header declares, under a plain header that gives its length.
    QCOMPARE(out.bytes.left(4), movie.left(4).replace(0, 3, "FWS"));
    QCOMPARE(out.bytes.mid(4, 4), le32(quint32(out.bytes.size())));
    // A broken stream must give less than the whole uncompressed movie.
    QVERIFY(out.bytes.size() < fixture("griglia30.swf").size());
}

void TestSwfMovie::bombTakesLittleMemory()
{
    const QByteArray bomb = fixture("bomba-3g.swf");
    resetPeakMemory();
    const long before = peakMebibytes();
    QCOMPARE(swf::prepare(bomb, 19).kind, Kind::TooLarge);
    const long grown = peakMebibytes() - before;
    // The fixture would inflate to 3 GiB, yet peak memory may grow by under 200 MiB.
    QVERIFY2(grown < 200, qPrintable(QString::number(grown)));
}

void TestSwfMovie::lzmaDictionaryIsBounded_data()
{
    QTest::addColumn<quint32>("asked");
    QTest::addColumn<long>("mebibytes");

    // The dictionary need not reach back further than the largest movie, 64 MiB.
    QTest::newRow("1 MiB") << quint32(1 << 20) << 1L;
    QTest::newRow("the largest movie") << quint32(64 << 20) << 64L;
    QTest::newRow("one byte more") << quint32((64 << 20) + 1) << 64L;
    QTest::newRow("twice the largest movie") << quint32(128 << 20) << 64L;
    QTest::newRow("4 GiB") << quint32(0xffffffff) << 64L;
}

void TestSwfMovie::lzmaDictionaryIsBounded()
{
    QFETCH(quint32, asked);
    QFETCH(long, mebibytes);
    const QByteArray plain = fixture("griglia30.swf");
    QByteArray movie = lzmaMovie(13, quint32(plain.size()), plain.mid(8), true);
    // The properties' dictionary size, after the stream's length and its first properties byte.
    movie.replace(13, 4, le32(asked));
    QByteArray expected = swf::prepare(plain, 19).bytes;
    expected[3] = 13;
    const swf::Prepared out = swf::prepare(movie, 19);
    QCOMPARE(out.kind, Kind::Lzma);
    QCOMPARE(out.bytes, expected);
    // Allocated whole, touched or not: the address space shows it.
    const long taken = addressSpaceTakenBy([&] { swf::prepare(movie, 19); });
    QVERIFY2(taken >= mebibytes && taken < mebibytes + 4, qPrintable(QString::number(taken)));
}

void TestSwfMovie::ownStopInFirstFrameComesFirst()
{
    const QByteArray out = swf::prepare(fixture("griglia30-stop.swf"), 19).bytes;
    // The fixture's own Stop in its first frame stays ahead of the inserted jump, with the jump
    // ending that frame.
    QVERIFY(out.contains(stop + goto19 + showFrame));
}

void TestSwfMovie::oneFrameGetsBothActions()
{
    const QByteArray setBackground("\x43\x02\xff\xff\xff", 5);
    const swf::Prepared out = swf::prepare(plainMovie(setBackground + showFrame + end), 19);
    QCOMPARE(out.kind, Kind::Plain);
    // In a one-frame movie the jump and then the Stop both go after the existing tag and before
    // the frame's only showFrame.
    QCOMPARE(out.bytes, plainMovie(setBackground + goto19 + stop + showFrame + end));
}

void TestSwfMovie::noJumpWhenNoneAsked()
{
    // With -1 no jump is inserted: the first three bytes of the jump record must be absent, while
    // the closing Stop is still added.
    const QByteArray out = swf::prepare(fixture("griglia30.swf"), -1).bytes;
    QVERIFY(!out.contains(goto19.left(3)));
    QVERIFY(out.endsWith(stop + showFrame + end));
}

QTEST_GUILESS_MAIN(TestSwfMovie)
#include "tst_swfmovie.moc"
