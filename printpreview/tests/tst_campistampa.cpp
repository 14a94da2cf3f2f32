/*
 * Table-driven checks of the print window's number boxes. FiltraCifre is expected to return the
 * key when it may be typed and 0 otherwise. numeroCasella is expected to read a leading number.
 * Impaginazione is expected to clamp each field, to link width and height through a ratio, and to
 * allow a preview only above one millimetre. Each test builds a fresh Impaginazione, so no state
 * carries over between rows.
 */
#include "printpreview/core/campistampa.h"
#include "printpreview/core/impaginazione.h"

#include <QTest>

// The number boxes: the keys they take, the number they read and the limits of their fields.
class TstCampiStampa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filtro_data();
    void filtro();
    void numero_data();
    void numero();
    void limiti_data();
    void limiti();
    void proporzioni();
    void anteprimaSoloOltreUnMillimetro();
};

void TstCampiStampa::filtro_data()
{
    QTest::addColumn<char>("key");
    QTest::addColumn<bool>("allowMinus");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("allSelected");
    QTest::addColumn<bool>("passes");

    // A minus passes only where allowMinus is set (margins), only with the caret at the start, and
    // only when no minus is there already, unless the whole text is selected and will be replaced.
    QTest::newRow("digit") << '7' << false << "12" << 2 << false << true;
    QTest::newRow("letter") << 'a' << true << "12" << 2 << false << false;
    QTest::newRow("full stop") << '.' << true << "12" << 2 << false << false;
    QTest::newRow("backspace") << '\b' << false << "12" << 2 << false << true;
    QTest::newRow("minus first in a margin") << '-' << true << "12" << 0 << false << true;
    QTest::newRow("minus in a size") << '-' << false << "12" << 0 << false << false;
    QTest::newRow("minus not at the start") << '-' << true << "12" << 1 << false << false;
    QTest::newRow("a second minus") << '-' << true << "-12" << 0 << false << false;
    QTest::newRow("minus over the whole selection") << '-' << true << "-12" << 0 << true << true;
}

void TstCampiStampa::filtro()
{
    QFETCH(char, key);
    QFETCH(bool, allowMinus);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, allSelected);
    QFETCH(bool, passes);
    // A passing key must come back as its own code; a rejected key gives 0.
    QCOMPARE(FiltraCifre(key, allowMinus, text, caret, allSelected), passes ? int(key) : 0);
}

void TstCampiStampa::numero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<long long>("number");

    QTest::newRow("empty") << "" << 0LL;
    QTest::newRow("no leading number") << "abc" << 0LL;
    QTest::newRow("leading number") << "12abc" << 12LL;
    QTest::newRow("negative") << "-25" << -25LL;
    QTest::newRow("minus alone") << "-" << 0LL;
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("half to even, down") << "2.5" << 2LL;
    QTest::newRow("half to even, up") << "3.5" << 4LL;
    QTest::newRow("leading blanks") << "  7" << 7LL;
    // Twenty nines do not overflow; the reading is capped at 10^15.
    QTest::newRow("huge") << "99999999999999999999" << 1000000000000000LL;
}

void TstCampiStampa::numero()
{
    QFETCH(QString, text);
    QFETCH(long long, number);
    QCOMPARE(numeroCasella(text), number);
}

void TstCampiStampa::limiti_data()
{
    QTest::addColumn<Campo>("campo");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<long long>("stored");

    // shown is the corrected text the box must display. An empty shown means the typed text
    // stands, with cambia returning no value, which value_or turns into an empty string.
    QTest::newRow("width 0 becomes 1") << Campo::W << "0"
                                       << "1" << 1LL;
    QTest::newRow("width 2500 becomes 2000") << Campo::W << "2500"
                                             << "2000" << 2000LL;
    QTest::newRow("empty height becomes 1") << Campo::H << ""
                                            << "1" << 1LL;
    QTest::newRow("height 150 stays") << Campo::H << "150"
                                      << "" << 150LL;
    QTest::newRow("margin -2500 becomes -2000") << Campo::X << "-2500"
                                                << "-2000" << -2000LL;
    QTest::newRow("margin 2001 becomes 2000") << Campo::Y << "2001"
                                              << "2000" << 2000LL;
    QTest::newRow("margin 0 stays") << Campo::X << "0"
                                    << "" << 0LL;
    QTest::newRow("copies have no limit") << Campo::Copie << "0"
                                          << "" << 0LL;
    QTest::newRow("copies 500") << Campo::Copie << "500"
                                << "" << 500LL;
    // 4294967296 is 2^32, one past the 32-bit range, and it is stored as 0 rather than clamped.
    QTest::newRow("copies beyond 32 bits are none") << Campo::Copie << "4294967296"
                                                    << "" << 0LL;
}

void TstCampiStampa::limiti()
{
    QFETCH(Campo, campo);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(long long, stored);
    Impaginazione imp;
    QCOMPARE(imp.cambia(campo, typed).value_or(QString()), shown);
    QCOMPARE(imp.valore(campo), stored);
}

void TstCampiStampa::proporzioni()
{
    Impaginazione imp;
    imp.setProporzione(1.0f);
    imp.scrivi(Campo::W, 100);
    imp.scrivi(Campo::H, 100);

    // With ratio 1 and proportions kept, writing a width of 150 rewrites the height to 150,
    // reported as a write to H.
    imp.scrivi(Campo::W, 150);
    QCOMPARE(imp.larghezzaModificata(), Impaginazione::Scritture{Campo::H});
    QCOMPARE(imp.prH(), 150);

    imp.setMantieniProporzioni(false);
    // With proportions off, the width changes alone and the height stays 150.
    imp.scrivi(Campo::W, 80);
    QVERIFY(imp.larghezzaModificata().isEmpty());
    QCOMPARE(imp.prH(), 150);

    // Ticking the box again brings the height back in line; a 2:1 ratio halves it.
    imp.setMantieniProporzioni(true);
    imp.setProporzione(2.0f);
    QCOMPARE(imp.proporzioniAttivate(), Impaginazione::Scritture{Campo::H});
    // The height is the width over the ratio: 80 / 2 = 40.
    QCOMPARE(imp.prH(), 40);
    imp.scrivi(Campo::H, 30);
    imp.altezzaModificata();
    // Going back from the height: 30 × 2 = 60, once altezzaModificata is called.
    QCOMPARE(imp.prW(), 60);
}

void TstCampiStampa::anteprimaSoloOltreUnMillimetro()
{
    Impaginazione imp;
    imp.scrivi(Campo::W, 1);
    imp.scrivi(Campo::H, 50);
    QVERIFY(!imp.anteprimaPossibile());
    imp.scrivi(Campo::W, 2);
    QVERIFY(imp.anteprimaPossibile());
}

QTEST_GUILESS_MAIN(TstCampiStampa)
#include "tst_campistampa.moc"
