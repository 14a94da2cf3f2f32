#include "flashplayer/core/swfmovie.h"
#include "flashplayer/tests/fixture.h"

#include <QFile>
#include <QTest>

using namespace cercavox9x;

using swf::Kind;

namespace {

// Record bytes as the walker writes them: DoAction "GotoFrame 19; Stop", DoAction "Stop",
// ShowFrame, End.
const QByteArray goto19("\x07\x03\x81\x02\x00\x13\x00\x07\x00", 9);
const QByteArray stop("\x02\x03\x07\x00", 4);
const QByteArray showFrame("\x40\x00", 2);
const QByteArray end("\x00\x00", 2);

QByteArray le32(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
    return b;
}

// A plain movie: 5-bit-wide empty stage, 12 fps, `frames` frames, then the given tags.
QByteArray plainMovie(const QByteArray &tags, int frames = 1)
{
    QByteArray body = QByteArray("\x00\x00\x0c", 3) + char(frames) + char(0) + tags;
    return "FWS" + QByteArray(1, 6) + le32(quint32(8 + body.size())) + body;
}

} // namespace

class TestSwfMovie : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unchanged_data();
    void unchanged();
    void framesOfTheTestMovie();
    void compressedIsServedInflated();
    void inflatingStopsAtTheDeclaredLength();
    void ownStopInFirstFrameComesFirst();
    void oneFrameGetsBothActions();
    void noJumpWhenNoneAsked();
};

void TestSwfMovie::unchanged_data()
{
    QTest::addColumn<QByteArray>("movie");
    QTest::addColumn<Kind>("kind");

    const QByteArray plain = fixture("griglia30.swf");
    QByteArray badZlib = fixture("griglia30-cws.swf");
    badZlib[20] = char(badZlib[20] ^ 0x5a);
    QByteArray hugeDeclared = fixture("griglia30-cws.swf");
    hugeDeclared.replace(4, 4, le32(0xfffffff0u));
    const QByteArray doActionLong("\x3f\x03", 2);
    QByteArray overrun = plainMovie(doActionLong + le32(1000) + "abc");
    QByteArray zwsTooLarge("ZWS\x0d\x10\x00\x00\x00whatever", 16);
    zwsTooLarge.replace(4, 4, le32(quint32(swf::maxMovieSize) + 1));
    QByteArray cwsTooLarge = fixture("griglia30-cws.swf");
    cwsTooLarge.replace(4, 4, le32(quint32(swf::maxMovieSize) + 1));

    QTest::newRow("actionscript 3") << fixture("griglia30-as3.swf") << Kind::ActionScript3;
    QTest::newRow("lzma") << QByteArray("ZWS\x0d\x10\x00\x00\x00whatever", 16) << Kind::Lzma;
    QTest::newRow("empty") << QByteArray() << Kind::Unreadable;
    QTest::newRow("text") << QByteArray("hello, this is no movie") << Kind::Unreadable;
    QTest::newRow("header only") << plain.left(8) << Kind::Unreadable;
    QTest::newRow("cut in the last frame") << plain.left(plain.size() - 5) << Kind::Unreadable;
    QTest::newRow("cut in a record header") << plain.left(plain.size() - 1) << Kind::Unreadable;
    QTest::newRow("tag longer than the file") << overrun << Kind::Unreadable;
    QTest::newRow("tag one byte longer than the file")
        << plainMovie(showFrame + doActionLong + le32(4) + "abc") << Kind::Unreadable;
    QTest::newRow("end record one byte longer than the file")
        << plainMovie(showFrame + QByteArray("\x01\x00", 2)) << Kind::Unreadable;
    QTest::newRow("length field one byte short")
        << plainMovie(showFrame + doActionLong + QByteArray("\x04\x00\x00", 3)) << Kind::Unreadable;
    QTest::newRow("stage rectangle past the end")
        << QByteArray("FWS\x06\x0a\x00\x00\x00\xf8\x00", 10) << Kind::Unreadable;
    QTest::newRow("damaged compression") << badZlib << Kind::Unreadable;
    QTest::newRow("compressed, absurd length") << hugeDeclared << Kind::TooLarge;
    QTest::newRow("compressed, one byte over the limit") << cwsTooLarge << Kind::TooLarge;
    QTest::newRow("lzma, one byte over the limit") << zwsTooLarge << Kind::TooLarge;
}

void TestSwfMovie::unchanged()
{
    QFETCH(QByteArray, movie);
    QFETCH(Kind, kind);
    const swf::Prepared out = swf::prepare(movie, 19);
    QCOMPARE(out.kind, kind);
    QCOMPARE(out.bytes, movie);
}

void TestSwfMovie::framesOfTheTestMovie()
{
    const QByteArray movie = fixture("griglia30.swf");
    const swf::Prepared out = swf::prepare(movie, 19);
    QCOMPARE(out.kind, Kind::Plain);
    QCOMPARE(out.bytes.size(), movie.size() + goto19.size() + stop.size());
    QCOMPARE(out.bytes.left(4), movie.left(4));
    QCOMPARE(out.bytes.mid(4, 4), le32(quint32(out.bytes.size())));
    // The jump closes the first frame (before the second frame removes the first square), the
    // Stop the last one; nothing else changes.
    const qsizetype jump = out.bytes.indexOf(goto19 + showFrame);
    QVERIFY(jump > 0);
    QVERIFY(jump < out.bytes.indexOf(QByteArray("\x02\x07\x01\x00", 4)));
    QVERIFY(out.bytes.endsWith(stop + showFrame + end));
    QByteArray rest = out.bytes.mid(8);
    rest.remove(jump - 8, goto19.size());
    rest.remove(rest.size() - stop.size() - showFrame.size() - end.size(), stop.size());
    QCOMPARE(rest, movie.mid(8));
}

void TestSwfMovie::compressedIsServedInflated()
{
    const swf::Prepared plain = swf::prepare(fixture("griglia30.swf"), 19);
    const swf::Prepared packed = swf::prepare(fixture("griglia30-cws.swf"), 19);
    QCOMPARE(packed.kind, Kind::Compressed);
    QCOMPARE(packed.bytes, plain.bytes);
}

void TestSwfMovie::inflatingStopsAtTheDeclaredLength()
{
    // The stream holds a megabyte more than the header declares: it is not inflated.
    const QByteArray plain = fixture("griglia30.swf");
    const QByteArray padded = plain.mid(8) + QByteArray(1024 * 1024, 'x');
    const QByteArray packed = "CWS" + plain.mid(3, 5) + qCompress(padded).mid(4);
    const swf::Prepared out = swf::prepare(packed, 19);
    QCOMPARE(out.kind, Kind::Compressed);
    QCOMPARE(out.bytes, swf::prepare(plain, 19).bytes);
}

void TestSwfMovie::ownStopInFirstFrameComesFirst()
{
    const QByteArray out = swf::prepare(fixture("griglia30-stop.swf"), 19).bytes;
    QVERIFY(out.contains(stop + goto19 + showFrame));
}

void TestSwfMovie::oneFrameGetsBothActions()
{
    const QByteArray setBackground("\x43\x02\xff\xff\xff", 5);
    const swf::Prepared out = swf::prepare(plainMovie(setBackground + showFrame + end), 19);
    QCOMPARE(out.kind, Kind::Plain);
    QCOMPARE(out.bytes, plainMovie(setBackground + goto19 + stop + showFrame + end));
}

void TestSwfMovie::noJumpWhenNoneAsked()
{
    const QByteArray out = swf::prepare(fixture("griglia30.swf"), -1).bytes;
    QVERIFY(!out.contains(goto19.left(3)));
    QVERIFY(out.endsWith(stop + showFrame + end));
}

QTEST_GUILESS_MAIN(TestSwfMovie)
#include "tst_swfmovie.moc"
