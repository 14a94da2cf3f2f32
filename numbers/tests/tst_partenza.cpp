#include "sulmenu.h"

#include "closequestion.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <cstdlib>

namespace {

const QRgb kMagenta = 0xFF00FF;

// The leftmost column of the screen that shows the child, drawn all in magenta; -1 for none.
int sinistraBambino(const QImage &schermo)
{
    int left = -1;
    for (int y = 0; y < schermo.height(); ++y) {
        const auto *riga = reinterpret_cast<const QRgb *>(schermo.constScanLine(y));
        const int fine = left < 0 ? schermo.width() : left;
        for (int x = 0; x < fine; ++x) {
            // The screen's pixels may leave the byte above blue, red and green unset.
            if ((riga[x] & 0xFFFFFF) == kMagenta) {
                left = x;
                break;
            }
        }
    }
    return left;
}

} // namespace

// Where the child of a forward typing window stands before the first number is typed, on the
// real program's screen at two sizes: over the first circle in "avanti dal...." (1) and (2),
// over the given number in "avanti con le frecce (1)", and at 8 pixels (120 twips, however
// large the window) in "avanti con le frecce (2)". The children's pictures are plain magenta
// here, so that the picture's left edge shows on the screen. The rows of a screen share one
// start of the program, each going back to the menu by the window manager's close and "Sì".
class TestPartenza : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void childStartsAtItsPlace_data();
    void childStartsAtItsPlace();

private:
    pomarelle::SulMenu m_sulMenu;
};

void TestPartenza::childStartsAtItsPlace_data()
{
    QTest::addColumn<int>("tab"); // from the menu's first button
    QTest::addColumn<QSize>("schermo");
    QTest::addColumn<int>("left"); // pixels
    // The windows are 9660 twips (644 pixels) wide at design and fill the screen's width: the
    // first circle's left, 240 twips (16 pixels) at design, becomes 16 x 1024 / 644 = 25.4 and
    // 16 x 1920 / 644 = 47.7 pixels; the given number's, 120 twips (8 pixels), 12.7 and 23.9.
    const QSize piccolo(1024, 768), grande(1920, 1080);
    QTest::newRow("Form12, 1024x768: over the first circle") << 11 << piccolo << 25;
    QTest::newRow("Form12, 1920x1080: over the first circle") << 11 << grande << 48;
    QTest::newRow("Form13, 1024x768: over the first circle") << 12 << piccolo << 25;
    QTest::newRow("Form13, 1920x1080: over the first circle") << 12 << grande << 48;
    QTest::newRow("Form15, 1024x768: over the given number") << 13 << piccolo << 13;
    QTest::newRow("Form15, 1920x1080: over the given number") << 13 << grande << 24;
    QTest::newRow("Form14, 1024x768: 120 twips") << 14 << piccolo << 8;
    QTest::newRow("Form14, 1920x1080: 120 twips") << 14 << grande << 8;
}

void TestPartenza::childStartsAtItsPlace()
{
    QFETCH(int, tab);
    QFETCH(QSize, schermo);
    QFETCH(int, left);
    const RealProgram::Options opzioni{
        .screen = schermo, .prepareFolder = [](const QString &cartella) {
            // These windows show the pictures 1 to 8 of a child on a circle.
            QImage magenta(48, 64, QImage::Format_RGB32);
            magenta.fill(QColor(255, 0, 255));
            for (int n = 1; n <= 8; ++n) {
                if (!magenta.save(cartella + QStringLiteral("/gif/%1p.gif").arg(n), "PNG"))
                    return false;
            }
            return true;
        }};
    const auto esercizio = m_sulMenu.apri(opzioni, tab);
    QVERIFY(esercizio);
    RealProgram &programma = *esercizio->programma;
    const RealProgram::Window &finestra = esercizio->finestra;
    // The window takes the whole screen at its activation and then draws its exercise: the
    // child's place is looked at until it is the one expected.
    int ora = -1;
    QVERIFY2(programma.waitFor([&](const QList<RealProgram::Window> &) {
        if (programma.geometry(finestra) != QRect(QPoint(0, 0), schermo))
            return false;
        ora = sinistraBambino(programma.screenshot());
        return std::abs(ora - left) <= 1;
    }),
             qPrintable(QString::number(ora)));
    const auto menu = closeAndSayYes(programma, finestra);
    QVERIFY(menu);
    m_sulMenu.rendi(opzioni, *menu);
}

QTEST_GUILESS_MAIN(TestPartenza)
#include "tst_partenza.moc"
