#include "closequestion.h"
#include "testfiles.h"

#include <QTest>

// Vascorel2 run for real without a window manager, by keys alone, as a teacher without a mouse
// and a child with switches use it.
class TestSoloITasti : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settingsThenSpaceTwiceEnds();
};

namespace {

using P = RealProgram;

constexpr quint32 kDown = 0xff54;

// The band of the settings window's twenty previews (1024 x 768, as the screen is).
QImage anteprime(const QImage &schermo)
{
    return schermo.copy(20, 250, 620, 130);
}

// The pixels of `banda` that differ from `colore`.
int diversi(const QImage &banda, const QColor &colore)
{
    int n = 0;
    for (int y = 0; y < banda.height(); ++y) {
        for (int x = 0; x < banda.width(); ++x)
            n += banda.pixelColor(x, y) != colore;
    }
    return n;
}

} // namespace

// The settings: the speed bar holds the keyboard; Tab goes on to the archive bar, the colours
// and the all-archives box, and round; each bar's arrows move it the way they point. Back on
// the menu, the focus is on "Esci": Space asks, and a second Space ends the program, the focus
// being on "Sì".
void TestSoloITasti::settingsThenSpaceTwiceEnds()
{
    P program(QStringLiteral(TRALVI_PROGRAM_FILE));
    QVERIFY(program.isStarted());
    const auto menu = program.startToNextForm({{P::kSpace}});
    QVERIFY(menu);
    program.press({{P::kTab}, {P::kSpace}});
    const auto impostazioni = program.waitForNextForm(menu->id);
    QVERIFY(impostazioni);

    const auto banda = [&] { return anteprime(program.screenshot()); };
    // Archive 1's pictures, drawn on the default background, "Azzurro Chiaro".
    const QColor chiaro(0xC0, 0xFF, 0xFF);
    QVERIFY(program.waitFor(
        [&](const QList<P::Window> &) { return diversi(banda(), chiaro) > 30000; }));
    const QImage archivio1 = anteprime(program.settledScreenshot());
    // Speed 12; the archive bar, archive 2.
    program.press({{P::kRight}, {P::kRight}, {P::kTab}, {P::kRight}});
    QVERIFY2(program.waitFor([&](const QList<P::Window> &) {
        const QImage b = banda();
        return b != archivio1 && diversi(b, chiaro) > 30000;
    }),
             "Tab and Right never showed archive 2");
    const QImage archivio2 = anteprime(program.settledScreenshot());
    program.press({{P::kLeft}});
    QVERIFY2(program.waitFor([&](const QList<P::Window> &) { return banda() == archivio1; }),
             "Left never went back to archive 1");
    program.press({{P::kRight}});
    QVERIFY(program.waitFor([&](const QList<P::Window> &) { return banda() == archivio2; }));

    // The colours at the one selected: Down selects "Azzurro Vivo", &HFFFF00.
    program.press({{P::kTab}, {kDown}});
    const QColor vivo(0x00, 0xFF, 0xFF);
    QVERIFY2(program.waitFor([&](const QList<P::Window> &) {
        return program.screenshot().pixelColor(1000, 740) == vivo;
    }),
             "Tab and Down never selected the next colour");
    // The all-archives box ticked: the previews go.
    program.press({{P::kTab}, {P::kSpace}});
    QVERIFY(program.waitFor([&](const QList<P::Window> &) { return diversi(banda(), vivo) == 0; }));
    // Round to the speed bar: 13. Back to the menu, which writes what the keys set.
    program.press({{P::kTab}, {P::kRight}});
    const auto menu2 = closeAndSayYes(program, *impostazioni);
    QVERIFY(menu2);
    QCOMPARE(testfiles::readFile(program.settingsRoot() + QStringLiteral("/vascorel2.INI")),
             QByteArray(" 16776960 \r\n 13\r\n 2\r\nvero\r\n"));

    program.press({{P::kSpace}});
    QVERIFY(program.waitForDialog());
    program.press({{P::kSpace}});
    QCOMPARE(program.waitForExit(), std::optional(0));
    QCOMPARE(program.dialogsShown(), 2);
}

QTEST_GUILESS_MAIN(TestSoloITasti)
#include "tst_soloitasti.moc"
