#include "realprogram.h"

#include <QFile>
#include <QTest>

// The first window of each program as a user meets it: the real program started on an X
// display of its own, with and without a window manager. The window is mapped once, over the
// whole screen, and stays there: never first shown at three quarters of the screen and then
// enlarged. Nothing of the sound stack is loaded for it: no sound plays before it is drawn.
class TestFirstWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mappedOnceOverTheWholeScreen_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("windowManager");
        const struct
        {
            const char *name;
            const char *file;
        } programs[] = {{"Trivanti", TRALVI_TRIVANTI},
                        {"Pomarelle", TRALVI_POMARELLE},
                        {"Vascorel2", TRALVI_VASCOREL2},
                        {"Lacunetto", TRALVI_LACUNETTO},
                        {"Battolo", TRALVI_BATTOLO}};
        for (const auto &p : programs) {
            QTest::addRow("%s", p.name)
                << QString::fromLocal8Bit(p.file) << QSize(1024, 768) << false;
            QTest::addRow("%s, wide screen", p.name)
                << QString::fromLocal8Bit(p.file) << QSize(1920, 1080) << false;
            QTest::addRow("%s, window manager", p.name)
                << QString::fromLocal8Bit(p.file) << QSize(1024, 768) << true;
        }
    }

    void mappedOnceOverTheWholeScreen()
    {
        QFETCH(QString, program);
        QFETCH(QSize, screen);
        QFETCH(bool, windowManager);
        RealProgram running(program, {screen, windowManager, {}});
        QVERIFY(running.isStarted());
        const auto first = running.waitForNextForm();
        QVERIFY(first);
        // A window manager may place a window some time after its map: its place over the
        // whole screen, then the window drawn there, after any move or new size of its own.
        const QRect whole(QPoint(0, 0), screen);
        QVERIFY(running.waitFor(
            [&](const QList<RealProgram::Window> &) { return running.geometry(*first) == whole; }));
        QVERIFY(running.waitForDrawn(*first));
        QCOMPARE(running.placesShown(*first), QList<QRect>{whole});
        QCOMPARE(running.geometry(*first), whole);

        QFile maps(QStringLiteral("/proc/%1/maps").arg(running.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        for (const char *library : {"libQt6Multimedia", "libpulse", "libQt6Network"})
            QVERIFY2(!mapped.contains(library), library);
    }
};

QTEST_GUILESS_MAIN(TestFirstWindow)
#include "tst_firstwindow.moc"
