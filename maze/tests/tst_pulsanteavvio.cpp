#include "maze/tests/trivantireale.h"

#include <QTest>

using namespace trivantireale;

// Trivanti run for real: the splash's start button shows its whole picture, a green disc in a
// dark blue ring, beside its caption "Avvio", on the small school screen and on a large one.
class TestPulsanteAvvio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureShowsWhole_data();
    void pictureShowsWhole();
};

namespace {

bool verde(QRgb c)
{
    return qGreen(c) > qRed(c) + 60 && qGreen(c) > qBlue(c) + 60;
}

// The ring's dark blue, apart from the black of the caption.
bool anello(QRgb c)
{
    return qRed(c) < 100 && qBlue(c) >= qRed(c) + 15;
}

bool testo(QRgb c)
{
    return qGray(c) < 80 && qAbs(qBlue(c) - qRed(c)) < 10;
}

// The pixels of `dentro` on `schermo` that `tipo` takes, as their bounding box.
QRect riquadro(const QImage &schermo, const QRect &dentro, bool (*tipo)(QRgb))
{
    QRect r;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            if (tipo(schermo.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

} // namespace

void TestPulsanteAvvio::pictureShowsWhole_data()
{
    QTest::addColumn<QSize>("schermo");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestPulsanteAvvio::pictureShowsWhole()
{
    QFETCH(QSize, schermo);
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), {.screen = schermo});
    QVERIFY(programma.isStarted());
    const auto splash = programma.waitForNextForm();
    QVERIFY(splash);
    // The button's place: its design place in the splash's design area of 8190 x 6210 twips,
    // stretched over the whole screen; a few pixels in from its edges.
    const QRect f = programma.geometry(*splash);
    QCOMPARE(f, QRect(QPoint(0, 0), schermo));
    const QRect pulsante =
        QRect(qRound(2280.0 / 8190 * f.width()), qRound(4200.0 / 6210 * f.height()),
              qRound(3015.0 / 8190 * f.width()), qRound(1215.0 / 6210 * f.height()))
            .adjusted(3, 3, -3, -3);
    // Drawn once the disc and the caption show.
    const auto immagine = aspettaLoSchermo(programma, [&](const QImage &schermo) {
        return !riquadro(schermo, pulsante, verde).isEmpty() &&
               !riquadro(schermo, pulsante, testo).isEmpty();
    });
    QVERIFY(immagine);
    salvaSchermata(programma, QStringLiteral("splash"));

    const QRect disco = riquadro(*immagine, pulsante, verde);
    const QRect cerchio = riquadro(*immagine, pulsante, anello);
    const QRect parole = riquadro(*immagine, pulsante, testo);
    // The ring round and whole about the disc, clear of the button's edges.
    QVERIFY2(qAbs(cerchio.width() - cerchio.height()) <= 2,
             qPrintable(QStringLiteral("ring %1 x %2").arg(cerchio.width()).arg(cerchio.height())));
    QVERIFY(cerchio.contains(disco));
    QVERIFY(cerchio.top() > pulsante.top() && cerchio.bottom() < pulsante.bottom() &&
            cerchio.left() > pulsante.left() && cerchio.right() < pulsante.right());
    // Beside the caption, on its left, their middles at one height.
    QVERIFY2(cerchio.right() < parole.left(),
             qPrintable(QStringLiteral("ring %1..%2, caption from %3")
                            .arg(cerchio.left())
                            .arg(cerchio.right())
                            .arg(parole.left())));
    QVERIFY(qAbs(cerchio.center().y() - parole.center().y()) <= parole.height() / 2);
    // Large enough to be seen: half of the button's height at least.
    QVERIFY(cerchio.height() * 2 >= pulsante.height());
}

QTEST_GUILESS_MAIN(TestPulsanteAvvio)
#include "tst_pulsanteavvio.moc"
