// Cercavox9x run for real, as a process on an X display of its own: the X cursor the screen shows.
// The program's own cursor over the movie too, once the player plays, with and without a window
// manager; a cursor file that is a huge file, a link to /dev/zero or a fifo leaves the standard
// cursor, the window appearing at once; and a cursor's large picture is made fit for a pointer.

#include "flashplayer/tests/moviepictures.h"
#include "flashplayer/tests/realcercavox.h"
#include "oddfiles.h"

#include <QImageReader>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>
#include <optional>

using namespace cercavox9x;

namespace {

// The program's own cursor as its file draws it: the arrow's tip is its hot spot.
RealProgram::Pointer ownCursor()
{
    QImageReader reader(QStringLiteral(TRALVI_PROGRAM_FOLDER "/Hwarrow.cur"), "cur");
    return {reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied), QPoint(2, 2)};
}

bool isOwnCursor(const std::optional<RealProgram::Pointer> &shown)
{
    const RealProgram::Pointer own = ownCursor();
    return shown && !own.picture.isNull() && shown->hotSpot == own.hotSpot &&
           shown->picture == own.picture;
}

// Counts the times the screen shows another cursor, from its making on.
class CursorChanges
{
public:
    explicit CursorChanges(const QString &display)
        : m_connection(xcb_connect(display.toLatin1().constData(), nullptr), &xcb_disconnect)
    {
        xcb_connection_t *c = m_connection.get();
        if (xcb_connection_has_error(c))
            return;
        const auto *extension = xcb_get_extension_data(c, &xcb_xfixes_id);
        std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
        if (!extension || !extension->present)
            return;
        m_eventBase = extension->first_event;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        std::free(xcb_request_check(c, xcb_xfixes_select_cursor_input_checked(
                                           c, root, XCB_XFIXES_CURSOR_NOTIFY_MASK_DISPLAY_CURSOR)));
    }

    int count()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection.get())) {
            if ((event->response_type & 0x7f) == m_eventBase + XCB_XFIXES_CURSOR_NOTIFY)
                ++m_count;
            std::free(event);
        }
        return m_count;
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection{nullptr,
                                                                              &xcb_disconnect};
    int m_eventBase = -1;
    int m_count = 0;
};

} // namespace

class TestCursore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ownCursorOverTheMovie_data();
    void ownCursorOverTheMovie();
    void oddCursorFile_data();
    void oddCursorFile();
    void largeCursorFile_data();
    void largeCursorFile();
};

void TestCursore::ownCursorOverTheMovie_data()
{
    QTest::addColumn<bool>("windowManager");

    QTest::newRow("no window manager") << false;
    QTest::newRow("under a window manager") << true;
}

void TestCursore::ownCursorOverTheMovie()
{
    QFETCH(bool, windowManager);
    const ProgramCopy copy(QStringLiteral(TRALVI_PROGRAM_FILE));
    QVERIFY(copy.isValid());
    QVERIFY(QFile::copy(QStringLiteral(TRALVI_PROGRAM_FOLDER "/Hwarrow.cur"),
                        copy.at(QStringLiteral("Hwarrow.cur"))));
    QVERIFY(QFile::copy(qEnvironmentVariable("TRALVI_TEST_DATA") + "/griglia30.swf",
                        copy.at(QStringLiteral("swf/griglia30.swf"))));
    RealProgram::Options options;
    options.windowManager = windowManager;
    RealProgram program(copy.executable(), options);
    QVERIFY(program.isStarted());
    const auto form = program.waitForNextForm();
    QVERIFY(form);
    // The pointer rests where the screen put it, in its middle: over the movie area, where the
    // player starts under it.
    const QPoint middle(options.screen.width() / 2, options.screen.height() / 2);
    QVERIFY(program.geometry(*form).adjusted(0, 41, -162, 0).contains(middle));
    const auto ownCursorShown = [&](const QList<RealProgram::Window> &) {
        return isOwnCursor(program.pointer());
    };
    QVERIFY(program.waitFor(ownCursorShown));
    // From here on the player answers the pointer over the movie, once or more, with a cursor of
    // its own choosing: the screen shows another cursor, and then the program's own again.
    CursorChanges changes(program.display());

    // Space chooses the movie, which the player shows at its twentieth frame; the player asks
    // for the standard arrow once it plays, and the program's own cursor comes back.
    program.press({{RealProgram::kSpace}});
    QVERIFY(program.waitFor([&](const QList<RealProgram::Window> &) {
        return showsFrame19(movieArea(program, *form));
    }));
    QVERIFY(program.waitFor(ownCursorShown));
    // Over the title and back over the movie.
    program.click(*form, QPoint(100, 20));
    QVERIFY(program.waitFor(ownCursorShown));
    program.click(*form, QPoint(200, 200));
    const bool came = program.waitFor([&](const QList<RealProgram::Window> &) {
        return changes.count() > 0 && isOwnCursor(program.pointer());
    });
    QVERIFY2(came, qPrintable(QStringLiteral("%1 changes, own cursor: %2")
                                  .arg(changes.count())
                                  .arg(isOwnCursor(program.pointer()))));
    QVERIFY(showsFrame19(movieArea(program, *form)));
}

void TestCursore::oddCursorFile_data()
{
    oddfiles::addRows();
}

void TestCursore::oddCursorFile()
{
    QFETCH(QString, kind);
    const ProgramCopy copy(QStringLiteral(TRALVI_PROGRAM_FILE));
    QVERIFY(copy.isValid());
    QFile ownFile(QStringLiteral(TRALVI_PROGRAM_FOLDER "/Hwarrow.cur"));
    QVERIFY(ownFile.open(QIODevice::ReadOnly));
    // The huge file ends in the program's own cursor.
    QVERIFY(oddfiles::make(kind, copy.at(QStringLiteral("Hwarrow.cur")), ownFile.readAll()));
    RealProgram program(copy.executable());
    QVERIFY(program.isStarted());
    // A window that waited for the fifo would never show.
    const auto form = program.waitForNextForm();
    QVERIFY(form);
    QCOMPARE(program.dialogsShown(), 0);
    for (const QPoint at : {QPoint(100, 20), QPoint(200, 200)}) {
        program.click(*form, at);
        const auto shown = program.pointer();
        QVERIFY(shown);
        QVERIFY(!isOwnCursor(shown));
    }
    // Nothing near the huge file's 300 MB was taken in.
    QCOMPARE_LT(program.bytesRead(), oddfiles::kHugeBytes / 2);
}

// A cursor file of a few KB whose picture is large: one up to 2048 x 2048 pixels shows scaled
// down to the 256 x 256 that a pointer can be, its hot spot with it; a larger one is no picture
// of the program's, and the standard arrow shows. The program starts and answers either way.
void TestCursore::largeCursorFile_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shownSize"); // empty: the standard arrow
    QTest::addColumn<QPoint>("shownHotSpot");
    QTest::newRow("2048 x 2048") << QSize(2048, 2048) << QSize(256, 256) << QPoint(128, 64);
    QTest::newRow("2100 x 2100") << QSize(2100, 2100) << QSize() << QPoint();
}

void TestCursore::largeCursorFile()
{
    QFETCH(QSize, size);
    QFETCH(QSize, shownSize);
    QFETCH(QPoint, shownHotSpot);
    const ProgramCopy copy(QStringLiteral(TRALVI_PROGRAM_FILE));
    QVERIFY(copy.isValid());
    QFile file(copy.at(QStringLiteral("Hwarrow.cur")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(oddfiles::largePicture(size, QPoint(1024, 512))) > 0);
    file.close();
    QVERIFY(QFile::copy(qEnvironmentVariable("TRALVI_TEST_DATA") + "/griglia30.swf",
                        copy.at(QStringLiteral("swf/griglia30.swf"))));
    RealProgram program(copy.executable());
    QVERIFY(program.isStarted());
    const auto form = program.waitForNextForm();
    QVERIFY(form);
    program.moveTo(*form, QPoint(100, 20));
    if (shownSize.isEmpty())
        QVERIFY(program.waitFor([&](const QList<RealProgram::Window> &) {
            const auto shown = program.pointer();
            return shown && shown->picture.width() < 64 && !isOwnCursor(shown);
        }));
    else
        QVERIFY(program.waitFor([&](const QList<RealProgram::Window> &) {
            const auto shown = program.pointer();
            return shown && showsLargePicture(*shown, shownSize, shownHotSpot);
        }));
    // It answers: Space plays the movie at its twentieth frame.
    program.press({{RealProgram::kSpace}});
    QVERIFY(program.waitFor([&](const QList<RealProgram::Window> &) {
        return showsFrame19(movieArea(program, *form));
    }));
    QCOMPARE(program.dialogsShown(), 0);
}

QTEST_GUILESS_MAIN(TestCursore)
#include "tst_cursore.moc"
