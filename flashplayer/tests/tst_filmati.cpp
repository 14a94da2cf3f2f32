// Cercavox9x run for real, as a process on an X display of its own: LZMA movies. Two small files
// whose streams inflate to 3 GiB and to 400 MiB are refused without a word, and the movies chosen
// after them play: an LZMA movie, like the others, at its twentieth frame, where it stays.

#include "flashplayer/tests/fixture.h"
#include "flashplayer/tests/moviepictures.h"
#include "flashplayer/tests/realcercavox.h"

#include <QTest>

using namespace cercavox9x;

namespace {

constexpr quint32 kDown = 0xff54;

// True when the picture is one colour: an empty movie area.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
        }
    return !image.isNull();
}

} // namespace

class TestFilmati : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bombsAreRefusedAndTheRestPlays();
};

void TestFilmati::bombsAreRefusedAndTheRestPlays()
{
    const ProgramCopy copy(QStringLiteral(TRALVI_PROGRAM_FILE));
    QVERIFY(copy.isValid());
    // The list shows them in this order.
    const QList<std::pair<QString, QString>> movies = {
        {"1-bomba-3g.swf", "bomba-3g.swf"},
        {"2-bomba-400m.swf", "bomba-400m.swf"},
        {"3-griglia30-zws.swf", "griglia30-zws.swf"},
        {"4-griglia30.swf", "griglia30.swf"},
    };
    for (const auto &[name, source] : movies) {
        QFile movie(copy.at("swf/" + name));
        QVERIFY(movie.open(QIODevice::WriteOnly) && movie.write(fixture(source)) > 0);
    }
    RealProgram program(copy.executable());
    QVERIFY(program.isStarted());
    const auto form = program.waitForNextForm();
    QVERIFY(form);

    // Space chooses the first entry, Down each next one, a few seconds apart as a child does.
    program.press({{RealProgram::kSpace}});
    QTest::qWait(3000);
    program.press({{kDown}});
    QTest::qWait(3000);
    QVERIFY(isBlank(movieArea(program, *form)));
    for (int next = 0; next < 2; ++next) {
        program.press({{kDown}});
        QTRY_VERIFY_WITH_TIMEOUT(showsFrame19(movieArea(program, *form)), 60000);
        // And stays there: the movie neither goes on nor starts again.
        for (int look = 0; look < 3; ++look) {
            QTest::qWait(500);
            QVERIFY(showsFrame19(movieArea(program, *form)));
        }
    }
    QCOMPARE(program.dialogsShown(), 0);
    QVERIFY(program.isRunning());
}

QTEST_GUILESS_MAIN(TestFilmati)
#include "tst_filmati.moc"
