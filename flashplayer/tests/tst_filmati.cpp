// Cercavox9x run for real, as a process on an X display of its own: LZMA movies. Two small files
// whose streams inflate to 3 GiB and to 400 MiB are refused without a word, each clearing the
// movie area, and the movies chosen around them play: an LZMA movie, like the others, at its
// twentieth frame, where it stays.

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
    // The list shows them in this order: each bomb follows a movie that plays.
    const QList<std::pair<QString, QString>> movies = {
        {"1-griglia30-zws.swf", "griglia30-zws.swf"},
        {"2-bomba-3g.swf", "bomba-3g.swf"},
        {"3-griglia30.swf", "griglia30.swf"},
        {"4-bomba-400m.swf", "bomba-400m.swf"},
    };
    for (const auto &[name, source] : movies) {
        QFile movie(copy.at("swf/" + name));
        QVERIFY(movie.open(QIODevice::WriteOnly) && movie.write(fixture(source)) > 0);
    }
    RealProgram program(copy.executable());
    QVERIFY(program.isStarted());
    const auto form = program.waitForNextForm();
    QVERIFY(form);

    // Space chooses the first entry, Down each next one.
    program.press({{RealProgram::kSpace}});
    for (int movie = 0; movie < 2; ++movie) {
        QVERIFY(waitForMovieArea(program, *form, &showsFrame19));
        // The bomb below it clears the area, and until then the movie stays at its frame: it
        // neither goes on nor starts again.
        program.press({{kDown}});
        bool stayed = true;
        QVERIFY(waitForMovieArea(program, *form, [&](const QImage &area) {
            if (isBlank(area))
                return true;
            stayed = stayed && showsFrame19(area);
            return false;
        }));
        QVERIFY(stayed);
        if (movie == 0)
            program.press({{kDown}});
    }
    QCOMPARE(program.dialogsShown(), 0);
    QVERIFY(program.isRunning());
}

QTEST_GUILESS_MAIN(TestFilmati)
#include "tst_filmati.moc"
