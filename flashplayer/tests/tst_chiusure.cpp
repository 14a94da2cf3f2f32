// Cercavox9x run for real, as a process on an X display of its own, with and without a window
// manager: the window manager's close of the window ends the program with status 0, as "ESCI"
// does, before any choice and while a movie plays, and the program starts again; its close of
// the error box of a missing movie folder does what "OK" does and leaves the window.

#include "flashplayer/tests/realcercavox.h"

#include "closequestion.h"

#include <QColor>
#include <QImage>
#include <QTest>

using namespace cercavox9x;

class TestChiusure : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void closeWindow_data();
    void closeWindow();
    void closeErrorBox_data();
    void closeErrorBox();
};

namespace {

void addWindowManagerRows()
{
    QTest::addColumn<bool>("windowManager");

    QTest::newRow("no window manager") << false;
    QTest::newRow("under a window manager") << true;
}

} // namespace

void TestChiusure::closeWindow_data()
{
    addWindowManagerRows();
}

void TestChiusure::closeWindow()
{
    QFETCH(bool, windowManager);
    RealProgram program(QStringLiteral(TRALVI_PROGRAM_FILE), {.windowManager = windowManager});
    QVERIFY(program.isStarted());
    // Before any choice; then, started again, while a movie plays.
    for (const bool playing : {false, true}) {
        const auto form = program.waitForNextForm();
        QVERIFY(form);
        if (playing) {
            // Space chooses the first entry of the list, the demo movie, whose background fills
            // the movie area once it plays.
            program.press({{RealProgram::kSpace}});
            QVERIFY(waitForMovieArea(program, *form, [](const QImage &area) {
                return area.pixelColor(5, 5) == QColor(250, 236, 200);
            }));
        }
        program.requestClose(*form);
        QCOMPARE(program.settleAfter(*form), std::optional(RealProgram::After::Ended));
    }
}

void TestChiusure::closeErrorBox_data()
{
    addWindowManagerRows();
}

void TestChiusure::closeErrorBox()
{
    QFETCH(bool, windowManager);
    // No movie folder: the window opens with the error box over it.
    const ProgramCopy copy(QStringLiteral(TRALVI_PROGRAM_FILE));
    QVERIFY(copy.isValid());
    QVERIFY(QDir(copy.at(QStringLiteral("swf"))).removeRecursively());
    RealProgram program(copy.executable(), {.windowManager = windowManager});
    QVERIFY(program.isStarted());
    const auto box = program.waitForDialog();
    QVERIFY(box);
    program.requestClose(*box);
    // Gone first: until then it would count as a question the program asks.
    QVERIFY(waitForNoDialog(program));
    QCOMPARE(program.settleAfter(*box), std::optional(RealProgram::After::Form));
    // The window, alone.
    const QList<RealProgram::Window> shown = program.windows();
    QCOMPARE(shown.size(), 1);
    QVERIFY(!shown.first().dialog);
    QVERIFY(shown.first().title.startsWith(QLatin1String("Flash Cercavox9x 1.0")));
}

QTEST_GUILESS_MAIN(TestChiusure)
#include "tst_chiusure.moc"
