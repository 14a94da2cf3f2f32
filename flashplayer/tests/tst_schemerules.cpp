#include "flashplayer/core/schemerules.h"
#include "flashplayer/core/swfmovie.h"
#include "flashplayer/tests/compressedmovies.h"
#include "flashplayer/tests/fixture.h"
#include "flashplayer/tests/peakmemory.h"
#include "oddfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace cercavox9x;

namespace {

// The largest movie, and the largest of the player's files.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

// Any failure to open or to write every byte ends the whole run through qFatal, so a row never
// runs against a fixture that is missing or short.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file of `size` bytes beginning with `head`, the rest a hole that takes no room on the disk.
void writeSparse(const QString &path, const QByteArray &head, qint64 size)
{
    // Resizing after the head is written extends the file past it, so the head must be shorter
    // than size. This lets the rows test 64 MiB and 64 MiB plus one byte without writing that many
    // bytes.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(head) != head.size() || !f.resize(size))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// A program folder with its player files, a movie root and a movie outside of it.
class TestSchemeRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void reply_data();
    void reply();
    void playable_data();
    void playable();
    void oddFiles_data();
    void oddFiles();

private:
    // Every fixture, root and chosen movie is resolved through this, so all paths share the
    // temporary directory's prefix.
    QString at(const QString &relative) const { return QDir(m_dir.path()).filePath(relative); }
    // The page string must equal `page` in reply_data for the host-page rows to match. A fresh
    // object per call keeps one row's chosen movie out of the next row.
    SchemeRules rules() const { return SchemeRules("<html>host</html>", at("ruffle"), at("swf")); }

    // QTemporaryDir removes the tree when the test object is destroyed, by default.
    QTemporaryDir m_dir;
};

void TestSchemeRules::initTestCase()
{
    QDir dir(m_dir.path());
    // "swf/x.swf" is a folder with a movie's name, "fuori" lies outside the movie root, and "swf2"
    // shares the root's "swf" prefix without being inside it.
    for (const char *folder : {"ruffle/sub", "swf/Animali", "swf/x.swf", "fuori", "swf2"})
        QVERIFY(dir.mkpath(QLatin1String(folder)));
    write(at("ruffle/ruffle.js"), "// player");
    // The length is given because the literal starts with a NUL byte, and QByteArray built from a
    // plain char pointer stops at the first NUL.
    write(at("ruffle/ab12.wasm"), QByteArray("\0asm", 4));
    write(at("ruffle/.hidden"), "secret");
    // These are the targets of the refused rows for a dot-file in the player folder and for
    // climbing out of it.
    write(at("segreto.txt"), "secret");
    write(at("swf/Animali/griglia.swf"), fixture("griglia30.swf"));
    write(at("swf/testo.swf"), "no movie here");
    write(at("fuori/altro.swf"), fixture("griglia30.swf"));
    write(at("swf2/vicino.swf"), fixture("griglia30.swf"));
    // 255 MiB of zeros in some 250 KB.
    write(at("swf/bomba.swf"), zlibMovie(6, 255u * 1024 * 1024, {}, 255ll * 1024 * 1024));
    // This declares exactly kLargestFile but gives only 1000 bytes. The reply row expects it
    // served inflated as 8 header bytes plus 1000, which is 1008.
    write(at("swf/limite.swf"), zlibMovie(6, quint32(kLargestFile), {}, 1000));
    write(at("swf/bomba-piccola.swf"), zlibMovie(6, 1024, {}, 100ll * 1024 * 1024));
    for (const char *movie : {"griglia30-zws.swf", "bomba-3g.swf", "bomba-400m.swf"})
        write(at("swf/") + QLatin1String(movie), fixture(QLatin1String(movie)));
    // The link sits inside the root but leads to fuori, so it checks where a link leads rather
    // than where its name sits.
    QVERIFY(QFile::link(at("fuori/altro.swf"), at("swf/collegato.swf")));
    // Each limit is tested in pairs: exactly kLargestFile must be accepted, and one byte more must
    // be refused, for movies and player files alike.
    writeSparse(at("swf/massimo.swf"), "FWS", kLargestFile);
    writeSparse(at("swf/grande.swf"), "FWS", kLargestFile + 1);
    writeSparse(at("ruffle/massimo.wasm"), QByteArray("\0asm", 4), kLargestFile);
    writeSparse(at("ruffle/grande.wasm"), QByteArray("\0asm", 4), kLargestFile + 1);
}

void TestSchemeRules::reply_data()
{
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("served");
    QTest::addColumn<QByteArray>("mimeType");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray page = "<html>host</html>";
    // The expected movie is prepared with the same 19 that reply() passes to setMovie, so it
    // carries the same inserted frame actions.
    const QByteArray served = swf::prepare(fixture("griglia30.swf"), 19).bytes;
    const QString movie = at("swf/Animali/griglia.swf");
    const QString base = QStringLiteral("cercavox://player");

    QTest::newRow("host page") << movie << base + "/index.html" << true << QByteArray("text/html")
                               << page;
    QTest::newRow("host page at the root")
        << movie << base + "/" << true << QByteArray("text/html") << page;
    QTest::newRow("player script") << movie << base + "/ruffle/ruffle.js" << true
                                   << QByteArray("text/javascript") << QByteArray("// player");
    QTest::newRow("player module") << movie << base + "/ruffle/ab12.wasm" << true
                                   << QByteArray("application/wasm") << QByteArray("\0asm", 4);
    // The hole after the four head bytes reads back as zeros, so the whole reply is kLargestFile
    // bytes: the head followed by kLargestFile - 4 zeros.
    QTest::newRow("player file as large as the largest")
        << movie << base + "/ruffle/massimo.wasm" << true << QByteArray("application/wasm")
        << QByteArray("\0asm", 4) + QByteArray(kLargestFile - 4, '\0');
    // The number in the movie path differs from row to row (7, 3, 9, 8, 1) while the chosen movie
    // is still the one served, so that number does not pick the file.
    QTest::newRow("chosen movie, with its frame actions")
        << movie << base + "/movie/7.swf" << true << QByteArray("application/x-shockwave-flash")
        << served;
    QByteArray servedLzma = served;
    // Byte 3 is the version. The lzma fixture's version 13 is kept under the plain header of the
    // served, inflated movie.
    servedLzma[3] = 13;
    QTest::newRow("lzma movie, inflated, with its frame actions")
        << at("swf/griglia30-zws.swf") << base + "/movie/3.swf" << true
        << QByteArray("application/x-shockwave-flash") << servedLzma;
    QTest::newRow("compressed, declaring the limit, giving 1000 bytes: served inflated")
        << at("swf/limite.swf") << base + "/movie/9.swf" << true
        << QByteArray("application/x-shockwave-flash")
        << QByteArray("FWS\x06", 4) + le32(1008) + QByteArray(1000, '\0');
    // A file that is not a movie is still served unchanged with the movie MIME type, although
    // playable() reports it as not playable.
    QTest::newRow("not a movie, served as it is")
        << at("swf/testo.swf") << base + "/movie/8.swf" << true
        << QByteArray("application/x-shockwave-flash") << QByteArray("no movie here");

    // A refusal leaves the MIME type and the bytes empty as well as setting served to false.
    const auto refused = [&](const char *name, const QString &chosen, const QString &url) {
        QTest::newRow(name) << chosen << url << false << QByteArray() << QByteArray();
    };
    refused("no movie chosen", QString(), base + "/movie/1.swf");
    refused("folder named like a movie", at("swf/x.swf"), base + "/movie/1.swf");
    refused("link leading out of the root", at("swf/collegato.swf"), base + "/movie/1.swf");
    refused("movie outside the root", at("fuori/altro.swf"), base + "/movie/1.swf");
    refused("movie one byte larger than the largest", at("swf/grande.swf"), base + "/movie/1.swf");
    refused("player file one byte larger than the largest", movie, base + "/ruffle/grande.wasm");
    refused("compressed movie declaring 255 MiB", at("swf/bomba.swf"), base + "/movie/1.swf");
    refused("zlib movie declaring 1 KiB, giving 100 MiB", at("swf/bomba-piccola.swf"),
            base + "/movie/1.swf");
    refused("lzma movie declaring 1 KiB, giving 3 GiB", at("swf/bomba-3g.swf"),
            base + "/movie/1.swf");
    refused("lzma movie declaring 64 MiB, giving 400 MiB", at("swf/bomba-400m.swf"),
            base + "/movie/1.swf");
    // Only a comparison by whole folder refuses this. A plain string-prefix check against "swf"
    // would accept "swf2".
    refused("movie in the sibling folder", at("swf2/vicino.swf"), base + "/movie/1.swf");
    refused("missing movie", at("swf/nessuno.swf"), base + "/movie/1.swf");
    refused("climbing out of the player folder", movie, base + "/ruffle/../segreto.txt");
    // The slash is percent-encoded, so the climb is refused whether or not the path is decoded
    // first.
    refused("escaped climb", movie, base + "/ruffle/..%2Fsegreto.txt");
    refused("dot-file of the player folder", movie, base + "/ruffle/.hidden");
    refused("folder of the player folder", movie, base + "/ruffle/sub");
    refused("missing player file", movie, base + "/ruffle/core.js");
    refused("unknown path", movie, base + "/segreto.txt");
    refused("other host", movie, "cercavox://altro/index.html");
    refused("other scheme", movie, "file://" + at("segreto.txt"));
    refused("web", movie, "https://example.org/index.html");
}

void TestSchemeRules::reply()
{
    QFETCH(QString, movie);
    QFETCH(QString, url);
    QFETCH(bool, served);
    QFETCH(QByteArray, mimeType);
    QFETCH(QByteArray, bytes);
    SchemeRules r = rules();
    // The 19 must match the frame used for `served` in reply_data.
    r.setMovie(movie, 19);
    const SchemeRules::Reply got = r.reply(QUrl(url));
    QCOMPARE(got.served, served);
    QCOMPARE(got.mimeType, mimeType);
    QCOMPARE(got.bytes, bytes);
}

void TestSchemeRules::playable_data()
{
    QTest::addColumn<QString>("movie");
    QTest::addColumn<bool>("playable");

    QTest::newRow("movie") << at("swf/Animali/griglia.swf") << true;
    QTest::newRow("text named like a movie") << at("swf/testo.swf") << false;
    QTest::newRow("folder named like a movie") << at("swf/x.swf") << false;
    QTest::newRow("outside the root") << at("fuori/altro.swf") << false;
    QTest::newRow("as large as the largest") << at("swf/massimo.swf") << true;
    QTest::newRow("one byte larger than the largest") << at("swf/grande.swf") << false;
    QTest::newRow("compressed, declaring 255 MiB") << at("swf/bomba.swf") << false;
    QTest::newRow("compressed, declaring the limit") << at("swf/limite.swf") << true;
    QTest::newRow("lzma") << at("swf/griglia30-zws.swf") << true;
    QTest::newRow("zlib, giving 100 MiB") << at("swf/bomba-piccola.swf") << false;
    QTest::newRow("lzma, giving 3 GiB") << at("swf/bomba-3g.swf") << false;
    QTest::newRow("lzma, giving 400 MiB") << at("swf/bomba-400m.swf") << false;
    QTest::newRow("in the sibling folder") << at("swf2/vicino.swf") << false;
    // An empty path, the state where no movie has been chosen, is never playable.
    QTest::newRow("none") << QString() << false;
}

void TestSchemeRules::playable()
{
    QFETCH(QString, movie);
    QFETCH(bool, playable);
    SchemeRules r = rules();
    r.setMovie(movie, 19);
    QCOMPARE(r.moviePlayable(), playable);
}

void TestSchemeRules::oddFiles_data()
{
    // The rows come from oddfiles and give each row a "kind" column, which oddFiles fetches.
    oddfiles::addRows();
}

void TestSchemeRules::oddFiles()
{
    QFETCH(QString, kind);
    // In place of a movie and of one of the player's own files.
    const QString movie = at("swf/strano-" + kind + ".swf");
    const QString name = "strano-" + kind + ".js";
    // If a kind cannot be made here, the row fails before any rules are built.
    QVERIFY(oddfiles::make(kind, movie, "FWS"));
    QVERIFY(oddfiles::make(kind, at("ruffle/" + name), "// player"));
    // Memory and bytes read are measured only after the odd files exist, so creating them is not
    // counted.
    resetPeakMemory();
    const long before = peakMebibytes();
    const qint64 bytesBefore = oddfiles::bytesRead();
    SchemeRules r = rules();
    r.setMovie(movie, 19);
    QVERIFY(!r.moviePlayable());
    QVERIFY(!r.reply(QUrl("cercavox://player/movie/1.swf")).served);
    QVERIFY(!r.reply(QUrl("cercavox://player/ruffle/" + name)).served);
    // Nothing of them is read (a fifo read would never end).
    const qint64 read = oddfiles::bytesRead() - bytesBefore;
    // Each row allows under 64 KiB read in all, covering both the movie and the player file.
    QVERIFY2(read < 64 * 1024, qPrintable(QString::number(read)));
    const long grown = peakMebibytes() - before;
    // Peak memory may grow by under 32 MiB while both files are judged and refused.
    QVERIFY2(grown < 32, qPrintable(QString::number(grown)));
}

QTEST_GUILESS_MAIN(TestSchemeRules)
#include "tst_schemerules.moc"
