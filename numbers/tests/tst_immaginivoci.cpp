#include "wavefile.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QTest>

#include <cmath>

// The pictures and voices the program ships, read back as the windows will read them.
class TestImmaginiVoci : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void voices_data();
    void voices();
    void children_data();
    void children();
    void pictures_data();
    void pictures();
    void pointerTip();
    void arcHeads_data();
    void arcHeads();
};

namespace {

const QString kDati = QStringLiteral(POMARELLE_DATA);

// A wave file with the plain 44-byte header, read field by field.
struct Onda
{
    QByteArray fmt, data;
    quint16 formato = 0, canali = 0, bit = 0;
    quint32 frequenza = 0, byteDati = 0;
    qint64 byteFile = 0;
    QList<qint16> campioni;
};

Onda leggiOnda(const QString &percorso)
{
    Onda o;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return o;
    o.byteFile = f.size();
    QDataStream in(&f);
    in.setByteOrder(QDataStream::LittleEndian);
    quint32 lunghezza = 0, byteAlSecondo = 0;
    quint16 blocco = 0;
    o.fmt.resize(4);
    o.data.resize(4);
    in.skipRawData(12);
    in.readRawData(o.fmt.data(), 4);
    in >> lunghezza >> o.formato >> o.canali >> o.frequenza >> byteAlSecondo >> blocco >> o.bit;
    in.readRawData(o.data.data(), 4);
    in >> o.byteDati;
    while (!in.atEnd()) {
        qint16 c = 0;
        in >> c;
        o.campioni.append(c);
    }
    return o;
}

// The share of pixels in a rectangle given in fractions of the picture that pass a test.
template <typename Test> double share(const QImage &img, QRectF parte, Test test)
{
    const QRect r(qRound(parte.left() * img.width()), qRound(parte.top() * img.height()),
                  qRound(parte.width() * img.width()), qRound(parte.height() * img.height()));
    int passa = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            passa += test(img.pixel(x, y)) ? 1 : 0;
    return double(passa) / (r.width() * r.height());
}

bool opaque(QRgb p)
{
    return qAlpha(p) == 255;
}

bool clear(QRgb p)
{
    return qAlpha(p) == 0;
}

} // namespace

void TestImmaginiVoci::voices_data()
{
    QTest::addColumn<int>("n");
    const char *parole[] = {"uno", "due",   "tre",  "quattro", "cinque",
                            "sei", "sette", "otto", "nove"};
    for (int n = 1; n <= 9; ++n)
        QTest::newRow(parole[n - 1]) << n;
}

void TestImmaginiVoci::voices()
{
    QFETCH(int, n);
    const QString percorso = kDati + QStringLiteral("/voci/%1.wav").arg(n);
    QVERIFY(isPlayableWave(percorso));
    const Onda w = leggiOnda(percorso);
    // A plain header: PCM, mono, 16 bits, 22050 Hz, then the data to the end of the file.
    QCOMPARE(w.fmt, QByteArray("fmt "));
    QCOMPARE(w.formato, quint16(1));
    QCOMPARE(w.canali, quint16(1));
    QCOMPARE(w.frequenza, quint32(22050));
    QCOMPARE(w.bit, quint16(16));
    QCOMPARE(w.data, QByteArray("data"));
    QCOMPARE(qint64(w.byteDati) + 44, w.byteFile);
    QCOMPARE(qint64(w.campioni.size()) * 2, qint64(w.byteDati));

    const double secondi = w.campioni.size() / 22050.0;
    QVERIFY2(secondi >= 0.4 && secondi <= 1.0, qPrintable(QString::number(secondi)));
    int picco = 0;
    for (qint16 c : w.campioni)
        picco = std::max(picco, std::abs(int(c)));
    // Levelled to -3 dBFS, so all nine sound equally loud.
    QVERIFY2(std::abs(20 * std::log10(picco / 32768.0) + 3) < 0.1,
             qPrintable(QString::number(picco)));
    // Both ends are silent: no click when the sound starts or is cut off.
    QCOMPARE(w.campioni.first(), qint16(0));
    QCOMPARE(w.campioni.last(), qint16(0));
}

void TestImmaginiVoci::children_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("cartellino");
    for (int n = 1; n <= 9; ++n) {
        QTest::addRow("%d with card", n) << QStringLiteral("%1.gif").arg(n) << true;
        QTest::addRow("%d on a circle", n) << QStringLiteral("%1p.gif").arg(n) << false;
    }
}

void TestImmaginiVoci::children()
{
    QFETCH(QString, nome);
    QFETCH(bool, cartellino);
    QImage img(kDati + "/gif/" + nome);
    QVERIFY2(!img.isNull(), qPrintable(nome));
    QCOMPARE(img.size(), QSize(480, 640));
    QVERIFY(img.hasAlphaChannel());
    img = img.convertToFormat(QImage::Format_ARGB32);
    // One bit of transparency: every pixel is either opaque or clear.
    QCOMPARE(share(img, QRectF(0, 0, 1, 1), [](QRgb p) { return opaque(p) || clear(p); }), 1.0);
    // Clear corners around the child.
    for (const QRectF corner : {QRectF(0, 0, 0.1, 0.05), QRectF(0.9, 0, 0.1, 0.05),
                                QRectF(0, 0.95, 0.1, 0.05), QRectF(0.9, 0.95, 0.1, 0.05)})
        QCOMPARE(share(img, corner, clear), 1.0);
    // In the queue the feet stand on the bottom edge. On a circle the child stands over the
    // circle's number, which reaches 16.4% of the picture's height into it: the feet stand
    // above that, the strip under them clear.
    const double piedi = cartellino ? 1.0 : 0.826;
    QVERIFY(share(img, QRectF(0.3, piedi - 0.01, 0.4, 0.01), opaque) > 0.3);
    if (cartellino) {
        // The windows write the number here: plain white, so every digit reads.
        QCOMPARE(share(img, QRectF(0.33, 0.47, 0.34, 0.26),
                       [](QRgb p) { return p == qRgba(255, 255, 255, 255); }),
                 1.0);
    } else {
        QCOMPARE(share(img, QRectF(0, piedi, 1, 1 - piedi), clear), 1.0);
    }
}

void TestImmaginiVoci::pictures_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QSize>("misura");
    QTest::newRow("start button") << "avvio.png" << QSize(80, 80);
    QTest::newRow("pointer") << "puntatore.png" << QSize(48, 48);
    QTest::newRow("right face") << "giusto.png" << QSize(128, 128);
    QTest::newRow("wrong face") << "sbagliato.png" << QSize(128, 128);
    QTest::newRow("avanti arrow") << "avanti.png" << QSize(88, 48);
    QTest::newRow("loudspeaker") << "altoparlante.png" << QSize(72, 72);
    QTest::newRow("arc forward") << "freccia.png" << QSize(238, 121);
    QTest::newRow("arc backward") << "frecciaindietro.png" << QSize(238, 121);
}

void TestImmaginiVoci::pictures()
{
    QFETCH(QString, nome);
    QFETCH(QSize, misura);
    const QImage img = QImage(kDati + "/immagini/" + nome).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(img.size(), misura);
    QVERIFY(clear(img.pixel(0, img.height() - 1)));
    QVERIFY(share(img, QRectF(0, 0, 1, 1), opaque) > 0.1);
}

void TestImmaginiVoci::pointerTip()
{
    // The program's hot spot (2, 2) is the arrow's tip: the pixel is on the arrow, and nothing
    // of the arrow lies above or left of the tip's row and column but its outline.
    const QImage img =
        QImage(kDati + "/immagini/puntatore.png").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(opaque(img.pixel(2, 2)));
    QCOMPARE(share(img, QRectF(0, 0, 1, 1.0 / 48), opaque), 0.0);
    QCOMPARE(share(img, QRectF(0, 0, 1.0 / 48, 1), opaque), 0.0);
}

void TestImmaginiVoci::arcHeads_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("aDestra");
    QTest::newRow("forward: head at the right end") << "freccia.png" << true;
    QTest::newRow("backward: head at the left end") << "frecciaindietro.png" << false;
}

void TestImmaginiVoci::arcHeads()
{
    QFETCH(QString, nome);
    QFETCH(bool, aDestra);
    const QImage img = QImage(kDati + "/immagini/" + nome).convertToFormat(QImage::Format_ARGB32);
    // The head points down into the number: the lowest part of the arrow is its head.
    const double destra = share(img, QRectF(0.5, 0.9, 0.5, 0.06), opaque);
    const double sinistra = share(img, QRectF(0, 0.9, 0.5, 0.06), opaque);
    QVERIFY((aDestra ? destra : sinistra) > 0);
    QCOMPARE(aDestra ? sinistra : destra, 0.0);
}

QTEST_GUILESS_MAIN(TestImmaginiVoci)
#include "tst_immaginivoci.moc"
