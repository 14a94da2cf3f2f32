#include "gapfill/tests/ambientelacunetto.h"

#include "fonts.h"
#include "numbers/sounds/modulocolorisuoni.h"

#include <QLabel>

#include <cmath>
#include <map>

using namespace lacunetto;

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminanza(QColor c)
{
    const auto lineare = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

double contrasto(QColor a, QColor b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a panel's text on its own ground, as drawn: the ground is the commonest
// colour inside the panel's frame, the text its pixel that stands out most.
double contrastoTesto(const QImage &quadro)
{
    std::map<QRgb, int> conte;
    for (int y = 0; y < quadro.height(); ++y)
        for (int x = 0; x < quadro.width(); ++x)
            ++conte[quadro.pixel(x, y)];
    const QColor fondo = std::max_element(conte.begin(), conte.end(), [](auto a, auto b) {
                             return a.second < b.second;
                         })->first;
    double massimo = 1;
    for (const auto &[colore, n] : conte)
        massimo = std::max(massimo, contrasto(fondo, QColor(colore)));
    return massimo;
}

} // namespace

// The exercise window on every background colour the program draws, at the screen's size.
class TestColoriLacunetto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installFontSubstitutions(); }

    // The status bar's text stands out from its ground on every colour of the background
    // table, each drawn the way the program draws it.
    void barraDiStato_data()
    {
        QTest::addColumn<int>("voce");
        QList<long long> visti;
        for (int k = 0; k < int(ModuloColoriSuoni::Colori.size()); ++k) {
            const long long colore = ModuloColoriSuoni::Colori.at(std::size_t(k));
            if (visti.contains(colore))
                continue;
            visti << colore;
            QTest::addRow("%06llX", colore) << k;
        }
    }
    void barraDiStato()
    {
        QFETCH(int, voce);
        const long long colore = ModuloColoriSuoni::Colori.at(std::size_t(voce));
        // Every draw falls in the middle of the entry: both windows take its colour.
        AmbienteLacunetto a({(float(voce) + 0.5f) / 18.0f});
        QVERIFY(a.avvia());
        a.entra();
        a.apri(QStringLiteral("Il gatto Micio"));
        FormWidget *w = a.finestra().widget();
        QCOMPARE(vbctl::backColor(w), colore);
        windowtesting::flushEvents();
        QVERIFY(windowtesting::saveScreenshot(w, QStringLiteral("lacunetto-barra-") +
                                                     QTest::currentDataTag()));
        const QImage quadro = w->grab().toImage();
        int pannelli = 0;
        for (QLabel *p : a.barra()->findChildren<QLabel *>()) {
            if (!p->isVisible())
                continue;
            ++pannelli;
            QVERIFY(!p->text().isEmpty());
            const QRect dentro(p->mapTo(w, p->contentsRect().topLeft()), p->contentsRect().size());
            const double c = contrastoTesto(quadro.copy(dentro));
            QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("\"%1\": %2:1").arg(p->text()).arg(c)));
        }
        QCOMPARE(pannelli, 3);
    }
};

QTEST_MAIN(TestColoriLacunetto)
#include "tst_colori.moc"
