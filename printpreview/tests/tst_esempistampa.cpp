/*
 * Checks the print window's measurement formulas against numbers worked by hand. Each row names a
 * calculation, gives its inputs as a list of integers and lists the expected outputs. esempi
 * dispatches on the name to Impaginazione or to the free functions. Wherever a .5 appears in these
 * rows, it rounds to the even neighbour.
 */
#include "printpreview/core/immaginecatturata.h"
#include "printpreview/core/impaginazione.h"
#include "printpreview/core/misurestampa.h"

#include <QTest>

// The worked examples of the print window's measures, one row each.
class TstEsempiStampa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void esempi_data();
    void esempi();
};

using Numeri = QList<long long>;

void TstEsempiStampa::esempi_data()
{
    QTest::addColumn<QString>("calcolo");
    QTest::addColumn<Numeri>("dati");
    QTest::addColumn<Numeri>("atteso");

    // centra: sheet W, H, print W, H -> margins X, Y
    QTest::newRow("centring a difference of 197 gives 98")
        << "centra" << Numeri{297, 210, 100, 100} << Numeri{98, 55};
    // The row above gives (297 − 100) / 2 = 98.5 → 98 and (210 − 100) / 2 = 55. Here 54.5 gives 54
    // but 55.5 gives 56, each to the even neighbour.
    QTest::newRow("centring differences of 109 and 111 give 54 and 56")
        << "centra" << Numeri{209, 211, 100, 100} << Numeri{54, 56};
    // 190 − 100 = 90 halves to 45; 277 − 100 = 177 halves to 88.5, which rounds to 88.
    QTest::newRow("a 100 mm print on a 190 mm sheet sits 45 from the left")
        << "centra" << Numeri{190, 277, 100, 100} << Numeri{45, 88};

    // massima: sheet W, H, ratio ×1000, keep (1/0), X, Y, W, H -> X, Y, W, H
    QTest::newRow("Massima on a tall sheet keeps the ratio and pulls the top margin back")
        << "massima" << Numeri{190, 277, 1000, 1, 10, 100, 100, 100} << Numeri{0, 87, 190, 190};
    // On the 297 × 210 sheet at ratio 1, the height limits the size to 210 × 210, and X = 10 still
    // fits (10 + 210 ≤ 297). On the tall sheet above, 190 × 190 at Y = 100 would overrun 277, so Y
    // becomes 277 − 190 = 87.
    QTest::newRow("Massima on a wide sheet fills its height")
        << "massima" << Numeri{297, 210, 1000, 1, 10, 10, 100, 100} << Numeri{10, 0, 210, 210};
    // At ratio 2, a width of 297 gives a height of 148.5, rounded to 148; X drops to 0 and Y = 10
    // still fits.
    QTest::newRow("Massima with a wider picture fills the width, halves to even")
        << "massima" << Numeri{297, 210, 2000, 1, 10, 10, 100, 50} << Numeri{0, 10, 297, 148};
    QTest::newRow("Massima without proportions takes the whole sheet")
        << "massima" << Numeri{190, 277, 1000, 0, 10, 10, 100, 100} << Numeri{0, 0, 190, 277};

    // scala: sheet W, H, X, Y, W, H -> X, Y, W, H after Yes
    QTest::newRow("too wide: scaled once to the width")
        << "scala" << Numeri{190, 277, 10, 10, 300, 100} << Numeri{6, 6, 184, 61};
    // Margins scale along with the size so that margin plus size fits the sheet. In the row above,
    // 190 / (10 + 300) ≈ 0.613 gives 6, 184 and 61; here 277 / (10 + 400) ≈ 0.676 gives 7, 68 and
    // 270.
    QTest::newRow("too tall: scaled to the height")
        << "scala" << Numeri{190, 277, 10, 10, 100, 400} << Numeri{7, 7, 68, 270};
    // The first pass halves the print to fit 190 mm wide (190 × 200), which is still too tall for
    // 100 mm, so a second pass halves it again to 95 × 100.
    QTest::newRow("too wide and still too tall: scaled twice")
        << "scala" << Numeri{190, 100, 0, 0, 380, 400} << Numeri{0, 0, 95, 100};

    // pixel: pixels W, H, sheet mm W, H, X, Y, W, H -> pixels X, Y, W, H
    QTest::newRow("600 ppi over 210 mm: 100 mm are 2362 pixels")
        << "pixel" << Numeri{4960, 7016, 210, 297, 10, 10, 100, 100}
        << Numeri{236, 236, 2362, 2362};

    // pagina: sheet W, H -> preview page twips W, H
    QTest::newRow("A4 portrait preview page") << "pagina" << Numeri{203, 287} << Numeri{1347, 1905};
    // The longer side is 1905 twips and the shorter follows the sheet: 203 / 287 × 1905 = 1347.4,
    // giving 1347.
    QTest::newRow("A4 landscape preview page")
        << "pagina" << Numeri{287, 203} << Numeri{1905, 1347};
    QTest::newRow("a square sheet counts as portrait")
        << "pagina" << Numeri{200, 200} << Numeri{1905, 1905};
    QTest::newRow("an unreadable sheet gives a square page")
        << "pagina" << Numeri{0, 0} << Numeri{1905, 1905};

    // anteprima: page pixels W, H, sheet W, H, X, Y, W, H -> preview pixels X, Y, W, H
    QTest::newRow("margins 10 and size 100 on 125 pixels for 190 mm")
        << "anteprima" << Numeri{125, 182, 190, 277, 10, 10, 100, 100} << Numeri{7, 7, 66, 66};
    QTest::newRow("an unreadable sheet draws nothing")
        << "anteprima" << Numeri{125, 182, 0, 0, 10, 10, 100, 100} << Numeri{0, 0, 0, 0};

    // zoom: panel twips W, H, sheet W, H -> page twips left, top, W, H
    QTest::newRow("enlarged landscape page fills the panel's width")
        << "zoom" << Numeri{8000, 7000, 297, 210} << Numeri{120, 756, 7760, 5487};
    // Both rows leave 120 twips on each side along the limiting axis. In the row above, 8000 − 240
    // = 7760 wide gives 7760 × 210 / 297 ≈ 5487 high, centred at (7000 − 5487) / 2 = 756.5 → 756.
    // Here 7000 − 240 = 6760 high gives 4780 wide and a left edge of 1610.
    QTest::newRow("enlarged portrait page fills the panel's height")
        << "zoom" << Numeri{8000, 7000, 210, 297} << Numeri{1610, 120, 4780, 6760};

    // byte: bit count, width, height -> bytes per line, size
    QTest::newRow("24 bits 300 x 200") << "byte" << Numeri{24, 300, 200} << Numeri{900, 180000};
    // Lines are padded to a multiple of 4 bytes: 301 × 3 = 903 becomes 904, and the size is 904 ×
    // 200. For 1 bit, 17 pixels need 3 bytes, padded to 4.
    QTest::newRow("24 bits 301 x 200") << "byte" << Numeri{24, 301, 200} << Numeri{904, 180800};
    QTest::newRow("1 bit 17 x 10") << "byte" << Numeri{1, 17, 10} << Numeri{4, 40};
    // 12 bits is rejected: the expected bytesPerLine of -1 is also the value it starts at, and the
    // size is 0.
    QTest::newRow("12 bits gives nothing") << "byte" << Numeri{12, 17, 10} << Numeri{-1, 0};
}

void TstEsempiStampa::esempi()
{
    QFETCH(QString, calcolo);
    QFETCH(Numeri, dati);
    QFETCH(Numeri, atteso);
    const auto i = [&](int k) { return static_cast<int>(dati.at(k)); };

    Numeri risultato;
    if (calcolo == "centra" || calcolo == "massima") {
        Impaginazione imp;
        imp.setFoglio(i(0), i(1));
        if (calcolo == "centra") {
            imp.scrivi(Campo::W, dati[2]);
            imp.scrivi(Campo::H, dati[3]);
            imp.setAlCentro(true);
            imp.centra();
        } else {
            imp.setProporzione(static_cast<float>(dati[2]) / 1000.0f);
            imp.setMantieniProporzioni(dati[3] == 1);
            imp.scrivi(Campo::X, dati[4]);
            imp.scrivi(Campo::Y, dati[5]);
            imp.scrivi(Campo::W, dati[6]);
            imp.scrivi(Campo::H, dati[7]);
            imp.massima();
        }
        risultato << imp.prX() << imp.prY();
        if (calcolo == "massima")
            risultato << imp.prW() << imp.prH();
    } else if (calcolo == "scala") {
        const RettangoloStampa r = scalaAlFoglio({dati[2], dati[3], dati[4], dati[5]}, i(0), i(1));
        // Each scala row must start out over the sheet and end up within it, so every row really
        // exercises the scaling.
        QVERIFY(eccedeFoglio({dati[2], dati[3], dati[4], dati[5]}, i(0), i(1)));
        QVERIFY(!eccedeFoglio(r, i(0), i(1)));
        risultato << r.x << r.y << r.w << r.h;
    } else if (calcolo == "pixel") {
        // With 4960 pixels over 210 mm, about 23.62 pixels a millimetre, 100 mm is 2361.9 → 2362
        // and 10 mm is 236.
        const RettangoloStampa r =
            inPixel({dati[4], dati[5], dati[6], dati[7]}, QSize(i(0), i(1)), QSize(i(2), i(3)));
        risultato << r.x << r.y << r.w << r.h;
    } else if (calcolo == "pagina") {
        const QSize s = paginaAnteprima(i(0), i(1));
        risultato << s.width() << s.height();
    } else if (calcolo == "anteprima") {
        // 125 pixels for 190 mm is about 0.658 a millimetre: 10 mm gives 6.6 → 7 and 100 mm gives
        // 65.8 → 66. A 0 × 0 sheet gives an empty rectangle.
        const QRect r = rettangoloAnteprima(QSize(i(0), i(1)), i(2), i(3),
                                            {dati[4], dati[5], dati[6], dati[7]});
        risultato << r.x() << r.y() << r.width() << r.height();
    } else if (calcolo == "zoom") {
        const QRect r = paginaZoom(QSize(i(0), i(1)), i(2), i(3));
        risultato << r.x() << r.y() << r.width() << r.height();
    } else if (calcolo == "byte") {
        long long bytesPerLine = -1;
        const long long size = ByteImmagine(i(0), dati[1], dati[2], bytesPerLine);
        risultato << bytesPerLine << size;
    } else {
        QFAIL("unknown calculation");
    }
    QCOMPARE(risultato, atteso);
}

QTEST_GUILESS_MAIN(TstEsempiStampa)
#include "tst_esempistampa.moc"
