// Cercavox9x run for real, as a process on an X display of its own: the window opens maximised,
// over the screen's whole work area, with a window manager (which maximises it) and without one
// (a kiosk set-up, or one whose window manager has ended and left its mark on the root window),
// on a small and a wide screen. It is shown there once and stays there while
// the movie plays, filling it down to the screen's bottom right corner.

#include "flashplayer/tests/realcercavox.h"

#include <QColor>
#include <QTest>

using namespace cercavox9x;

class TestSchermo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensMaximised_data();
    void opensMaximised();
};

void TestSchermo::opensMaximised_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<bool>("windowManagerEnded");

    QTest::newRow("1024x768") << QSize(1024, 768) << false << false;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << false << false;
    QTest::newRow("1024x768, window manager") << QSize(1024, 768) << true << false;
    QTest::newRow("1920x1080, window manager") << QSize(1920, 1080) << true << false;
    QTest::newRow("1024x768, window manager ended") << QSize(1024, 768) << true << true;
}

void TestSchermo::opensMaximised()
{
    QFETCH(QSize, screen);
    QFETCH(bool, windowManager);
    QFETCH(bool, windowManagerEnded);
    RealProgram program(QStringLiteral(TRALVI_PROGRAM_FILE),
                        {.screen = screen,
                         .windowManager = windowManager,
                         .windowManagerEnded = windowManagerEnded});
    QVERIFY(program.isStarted());
    // A window manager that crashed hands the keyboard to no one: the keys go to the window
    // under the pointer, which the window covers.
    std::optional<RealProgram::Window> form;
    if (windowManagerEnded)
        program.waitFor([&](const QList<RealProgram::Window> &shown) {
            if (shown.size() == 1)
                form = shown.first();
            return form.has_value();
        });
    else
        form = program.waitForNextForm();
    QVERIFY(form);
    QVERIFY(program.waitForDrawn(*form));

    // Space plays the demo movie, the first entry, whose background fills the movie area.
    program.press({{RealProgram::kSpace}});
    const QColor background(250, 236, 200);
    QVERIFY(waitForMovieArea(
        program, *form, [&](const QImage &area) { return area.pixelColor(0, 0) == background; }));

    // With a window manager its frame holds the title bar above the window; without one the
    // window itself covers the screen. Placed there once, when it was first shown.
    const QRect whole(QPoint(0, 0), screen);
    QCOMPARE(program.placesShown(*form), QList<QRect>{whole});
    const QRect inside = program.geometry(*form);
    if (windowManager && !windowManagerEnded) {
        QCOMPARE(inside.bottomRight(), whole.bottomRight());
        QCOMPARE(inside.left(), 0);
        QVERIFY2(inside.top() > 0 && inside.top() < 50, qPrintable(QString::number(inside.top())));
    } else {
        QCOMPARE(inside, whole);
    }
    // The movie reaches the screen's bottom edge, and its right edge less the column (162
    // pixels).
    QCOMPARE(program.screenshot().pixelColor(screen.width() - 163, screen.height() - 1),
             background);
}

QTEST_GUILESS_MAIN(TestSchermo)
#include "tst_schermo.moc"
