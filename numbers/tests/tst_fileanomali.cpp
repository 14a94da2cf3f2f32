#include "copiaprogramma.h"

#include "oddfiles.h"
#include "realprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pomarelle;

// Pomarelle run for real with something else in the place of every picture, voice and sound
// beside it: a huge file, a link to an endless device or a fifo nobody writes into. None of
// them is a file of its kind: the windows open without the pictures, the numbers and the error
// sound stay silent, and the program goes on answering, from the splash through "salta avanti"
// and "avanti dal.... (1)" back to the menu. A reader that took such a file in would hold the
// window up past the waits.
class TestFileAnomali : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programGoesOnWithoutThem_data() { oddfiles::addRows(); }
    void programGoesOnWithoutThem();
};

void TestFileAnomali::programGoesOnWithoutThem()
{
    QFETCH(QString, kind);
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString eseguibile = copiaProgramma(cartella.path());
    QVERIFY(!eseguibile.isEmpty());
    int sostituiti = 0;
    for (const char *sotto : {"gif", "voci", "suoni", "immagini"}) {
        QDir d(cartella.filePath(QString::fromLatin1(sotto)));
        for (const QString &nome : d.entryList(QDir::Files)) {
            QVERIFY(QFile::remove(d.filePath(nome)));
            QVERIFY(oddfiles::make(kind, d.filePath(nome)));
            ++sostituiti;
        }
    }
    // 18 children, 9 voices, 5 sounds and the windows' own pictures.
    QVERIFY(sostituiti > 32);

    using P = RealProgram;
    RealProgram programma(eseguibile);
    QVERIFY(programma.isStarted());
    const auto menu = programma.startToNextForm({{P::kSpace}});
    QVERIFY(menu);
    // A question asked on `finestra` by the window manager's close and answered Yes: the menu.
    const auto tornaAlMenu = [&](const P::Window &finestra) {
        programma.requestClose(finestra);
        if (!programma.waitForDialog())
            return std::optional<P::Window>();
        programma.press({{P::kReturn}});
        return programma.waitForNextForm(finestra.id);
    };

    // "salta avanti", where the focus starts: its child's picture, then the jump to circle 1
    // (the switches: Space frames it, Enter jumps), which speaks "uno".
    programma.press({{P::kSpace}});
    const auto salta = programma.waitForNextForm(menu->id);
    QVERIFY(salta);
    programma.press({{P::kSpace}, {P::kReturn}});
    const auto menu2 = tornaAlMenu(*salta);
    QVERIFY(menu2);

    // "avanti dal.... (1)": its child's picture, then a 0 in the first box, always wrong, which
    // plays the error sound.
    programma.press(QList<P::Key>(11, {P::kTab}) << P::Key{P::kSpace});
    const auto avanti = programma.waitForNextForm(menu2->id);
    QVERIFY(avanti);
    programma.press({{'0'}});
    QVERIFY(tornaAlMenu(*avanti));
    QCOMPARE(programma.dialogsShown(), 2);
}

QTEST_GUILESS_MAIN(TestFileAnomali)
#include "tst_fileanomali.moc"
