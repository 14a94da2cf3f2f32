#include "flashplayer/core/schemerules.h"
#include "flashplayer/core/swfmovie.h"
#include "flashplayer/tests/fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

using namespace cercavox9x;

namespace {

QByteArray le32(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
    return b;
}

// A compressed movie header declaring `declared` bytes, then a zlib stream of `zeros` zero bytes,
// made a mebibyte at a time.
QByteArray compressedZeros(quint32 declared, qint64 zeros)
{
    z_stream zs{};
    if (deflateInit(&zs, Z_BEST_COMPRESSION) != Z_OK)
        qFatal("deflateInit");
    QByteArray out = "CWS" + QByteArray(1, 6) + le32(declared);
    const QByteArray chunk(1024 * 1024, '\0');
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (qint64 left = zeros; left >= 0; left -= chunk.size()) {
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(chunk.constData()));
        zs.avail_in = uInt(std::min<qint64>(left, chunk.size()));
        const int flush = left <= chunk.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            zs.next_out = reinterpret_cast<Bytef *>(buffer.data());
            zs.avail_out = uInt(buffer.size());
            deflate(&zs, flush);
            out.append(buffer.constData(), buffer.size() - zs.avail_out);
        } while (zs.avail_out == 0);
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&zs);
    return out;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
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

private:
    QString at(const QString &relative) const { return QDir(m_dir.path()).filePath(relative); }
    SchemeRules rules() const { return SchemeRules("<html>host</html>", at("ruffle"), at("swf")); }

    QTemporaryDir m_dir;
};

void TestSchemeRules::initTestCase()
{
    QDir dir(m_dir.path());
    for (const char *folder : {"ruffle/sub", "swf/Animali", "swf/x.swf", "fuori", "swf2"})
        QVERIFY(dir.mkpath(QLatin1String(folder)));
    write(at("ruffle/ruffle.js"), "// player");
    write(at("ruffle/ab12.wasm"), QByteArray("\0asm", 4));
    write(at("ruffle/.hidden"), "secret");
    write(at("segreto.txt"), "secret");
    write(at("swf/Animali/griglia.swf"), fixture("griglia30.swf"));
    write(at("swf/testo.swf"), "no movie here");
    write(at("fuori/altro.swf"), fixture("griglia30.swf"));
    write(at("swf2/vicino.swf"), fixture("griglia30.swf"));
    // 255 MiB of zeros in some 250 KB.
    write(at("swf/bomba.swf"), compressedZeros(255u * 1024 * 1024, 255ll * 1024 * 1024));
    write(at("swf/limite.swf"), compressedZeros(quint32(SchemeRules::maxMovieSize), 1000));
    QVERIFY(QFile::link(at("fuori/altro.swf"), at("swf/collegato.swf")));
    QFile big(at("swf/grande.swf"));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.write("FWS") == 3);
    QVERIFY(big.resize(SchemeRules::maxMovieSize + 1)); // sparse
}

void TestSchemeRules::reply_data()
{
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("served");
    QTest::addColumn<QByteArray>("mimeType");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray page = "<html>host</html>";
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
    QTest::newRow("chosen movie, with its frame actions")
        << movie << base + "/movie/7.swf" << true << QByteArray("application/x-shockwave-flash")
        << served;
    const QByteArray atTheLimit = compressedZeros(quint32(SchemeRules::maxMovieSize), 1000);
    QTest::newRow("compressed, declaring the limit: served, as it cannot be inflated")
        << at("swf/limite.swf") << base + "/movie/9.swf" << true
        << QByteArray("application/x-shockwave-flash") << atTheLimit;
    QTest::newRow("not a movie, served as it is")
        << at("swf/testo.swf") << base + "/movie/8.swf" << true
        << QByteArray("application/x-shockwave-flash") << QByteArray("no movie here");

    const auto refused = [&](const char *name, const QString &chosen, const QString &url) {
        QTest::newRow(name) << chosen << url << false << QByteArray() << QByteArray();
    };
    refused("no movie chosen", QString(), base + "/movie/1.swf");
    refused("folder named like a movie", at("swf/x.swf"), base + "/movie/1.swf");
    refused("link leading out of the root", at("swf/collegato.swf"), base + "/movie/1.swf");
    refused("movie outside the root", at("fuori/altro.swf"), base + "/movie/1.swf");
    refused("movie too large", at("swf/grande.swf"), base + "/movie/1.swf");
    refused("compressed movie declaring 255 MiB", at("swf/bomba.swf"), base + "/movie/1.swf");
    refused("movie in the sibling folder", at("swf2/vicino.swf"), base + "/movie/1.swf");
    refused("missing movie", at("swf/nessuno.swf"), base + "/movie/1.swf");
    refused("climbing out of the player folder", movie, base + "/ruffle/../segreto.txt");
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
    QTest::newRow("too large") << at("swf/grande.swf") << false;
    QTest::newRow("compressed, declaring 255 MiB") << at("swf/bomba.swf") << false;
    QTest::newRow("compressed, declaring the limit") << at("swf/limite.swf") << true;
    QTest::newRow("in the sibling folder") << at("swf2/vicino.swf") << false;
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

QTEST_GUILESS_MAIN(TestSchemeRules)
#include "tst_schemerules.moc"
