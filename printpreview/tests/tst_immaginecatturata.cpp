#include "printpreview/core/immaginecatturata.h"

#include <QTest>

// The captured picture: its bitmap layout, what draws from it, grey, release.
class TstImmagineCatturata : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bitmapDalBasso();
    void grigio();
    void vuota();
};

namespace {

// 3 × 2: top row red, green, blue; bottom row white, black, (10, 20, 31).
QImage campione()
{
    QImage img(3, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(1, 0, qRgb(0, 255, 0));
    img.setPixel(2, 0, qRgb(0, 0, 255));
    img.setPixel(0, 1, qRgb(255, 255, 255));
    img.setPixel(1, 1, qRgb(0, 0, 0));
    img.setPixel(2, 1, qRgb(10, 20, 31));
    return img;
}

} // namespace

void TstImmagineCatturata::bitmapDalBasso()
{
    ImmagineCatturata cat;
    QCOMPARE(cat.cattura(campione()), ImmagineCatturata::Esito::Ok);
    QCOMPARE(cat.width(), 3);
    QCOMPARE(cat.height(), 2);
    QCOMPARE(cat.bytesPerLine(), 12LL);
    QCOMPARE(cat.bits().size(), 24);
    // First stored row is the bottom one; each pixel blue, green, red.
    const auto *b = reinterpret_cast<const uchar *>(cat.bits().constData());
    QCOMPARE((QList<int>{b[0], b[1], b[2], b[6], b[7], b[8]}),
             (QList<int>{255, 255, 255, 31, 20, 10}));
    QCOMPARE((QList<int>{b[12], b[13], b[14]}), (QList<int>{0, 0, 255}));

    const QImage back = cat.immagine();
    QCOMPARE(back.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(back.pixel(2, 1), qRgb(10, 20, 31));
}

void TstImmagineCatturata::grigio()
{
    ImmagineCatturata cat;
    cat.cattura(campione());
    const QImage grey = cat.immagine(true);
    QCOMPARE(grey.pixel(0, 0), qRgb(85, 85, 85));
    QCOMPARE(grey.pixel(2, 1), qRgb(20, 20, 20)); // 61 / 3 = 20.33
    // The capture itself stays in colour.
    QCOMPARE(cat.immagine().pixel(0, 0), qRgb(255, 0, 0));

    cat.rilascia();
    QVERIFY(!cat.haMemoria());
    QVERIFY(cat.immagine().isNull());
}

void TstImmagineCatturata::vuota()
{
    ImmagineCatturata cat;
    cat.cattura(campione());
    QCOMPARE(cat.cattura(QImage()), ImmagineCatturata::Esito::Vuota);
    QVERIFY(!cat.haMemoria());
}

QTEST_GUILESS_MAIN(TstImmagineCatturata)
#include "tst_immaginecatturata.moc"
