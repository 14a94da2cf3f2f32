// Pomarelle run for real with pictures of large dimensions in small files: its pointer,
// immagini/puntatore.png, of 2048 x 2048 pixels (padded with bytes its reader ignores to 16 MiB,
// so that every read of it shows in the bytes the program reads), and every child's picture of
// gif/ of 4000 x 4000. The pointer shows scaled down to a pointer's 256 x 256 and is read once;
// the children show, read at the size they are drawn at; the program goes on answering from the
// splash through two exercises and holds little memory.

#include "closequestion.h"
#include "oddfiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// A child of gif/ shows: its one colour covers at least a small child's place on the screen.
bool mostraBambino(RealProgram &programma)
{
    const QImage schermo = programma.screenshot();
    int n = 0;
    for (int y = 0; y < schermo.height(); y += 2) {
        for (int x = 0; x < schermo.width(); x += 2)
            n += schermo.pixel(x, y) == oddfiles::kLargePictureColour;
    }
    return n > 1000;
}

} // namespace

class TestImmaginiGrandi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void immaginiGrandi();
};

void TestImmaginiGrandi::immaginiGrandi()
{
    using P = RealProgram;
    QFile gif(qEnvironmentVariable("TRALVI_TEST_DATA") + "/4000x4000.gif");
    QVERIFY(gif.open(QIODevice::ReadOnly));
    QHash<QString, QByteArray> file{
        {"immagini/puntatore.png", oddfiles::paddedPicture(QSize(2048, 2048))}};
    const QByteArray grande = gif.readAll();
    for (const QString &nome :
         QDir(QStringLiteral(TRALVI_PROGRAM_FOLDER "/gif")).entryList(QDir::Files))
        file.insert("gif/" + nome, grande);
    QCOMPARE(file.size(), 19);
    RealProgram::Options opzioni = withFiles(file);
    opzioni.freedMemoryReturned = true;
    RealProgram programma(QStringLiteral(TRALVI_PROGRAM_FILE), opzioni);
    QVERIFY(programma.isStarted());
    const auto menu = programma.startToNextForm({{P::kSpace}});
    QVERIFY(menu);
    // The arrow's tip, (2, 2), scaled down eight times.
    const auto puntatore = [](const P::Pointer &p) {
        return showsLargePicture(p, QSize(256, 256), QPoint(0, 0));
    };
    QVERIFY(programma.waitForPointer(*menu, puntatore));

    // "salta avanti", where the focus starts, and "avanti dal.... (1)": each shows a child.
    programma.press({{P::kSpace}});
    const auto salta = programma.waitForNextForm(menu->id);
    QVERIFY(salta);
    QVERIFY(programma.waitFor([&](const QList<P::Window> &) { return mostraBambino(programma); }));
    const auto menu2 = closeAndSayYes(programma, *salta);
    QVERIFY(menu2);
    programma.press(QList<P::Key>(11, {P::kTab}) << P::Key{P::kSpace});
    const auto avanti = programma.waitForNextForm(menu2->id);
    QVERIFY(avanti);
    QVERIFY(programma.waitFor([&](const QList<P::Window> &) { return mostraBambino(programma); }));
    QVERIFY(closeAndSayYes(programma, *avanti));

    checkReadAndHeld(programma, 2 * oddfiles::kPaddedPictureBytes, 200);
}

QTEST_GUILESS_MAIN(TestImmaginiGrandi)
#include "tst_immaginigrandi.moc"
