/*
 * Runs the real program on a private virtual X server and drives it as a user would. The
 * constructor starts the server and connects with xcb. It can also prepare a copy of the program's
 * folder and start a window manager, then starts the program in a process group of its own.
 * windows() lists the program's viewable windows by their _NET_WM_PID, and waitFor() polls such
 * lists until a condition holds. Keys and clicks go in through XTEST and the cursor is read
 * through XFIXES. Events on the root record where top-level windows were shown.
 */
#include "realprogram.h"

#include "oddfiles.h"
#include "testfiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <signal.h>
#include <unistd.h>

namespace {

// xcb replies are malloc'd and owned by the caller; this pointer frees them with std::free when it
// goes, and is null when the request failed.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> Owned<Reply> own(Reply *reply)
{
    return Owned<Reply>(reply, &std::free);
}

// How often the screen is looked at while waiting: a message box is on it far longer.
constexpr int kPollMs = 20;

} // namespace

RealProgram::RealProgram(const QString &executable, const Options &options)
    : m_executable(executable), m_options(options)
{
    // Without a temporary folder nothing starts and m_connection stays null, so each later call
    // that checks it does nothing or returns empty.
    if (!m_temp.isValid())
        return;
    // The server writes the number of the display it found free on its standard output.
    const QString screen =
        QStringLiteral("%1x%2x24").arg(options.screen.width()).arg(options.screen.height());
    // -displayfd 1 makes the server choose a free display and write its number to file descriptor
    // 1, the standard output read below; -nolisten tcp keeps it on local sockets.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                            QStringLiteral("-screen"), QStringLiteral("0"), screen,
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    const QDeadlineTimer deadline(kPatienceMs);
    // The number may come in several chunks, so reading goes on until a whole line is there or
    // kPatienceMs run out; for example "99\n" gives m_display ":99".
    while (!number.contains('\n') && m_server.waitForReadyRead(int(deadline.remainingTime())))
        number += m_server.readAllStandardOutput();
    if (!number.contains('\n'))
        return;
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    xcb_connection_t *c = xcb_connect(m_display.toLatin1().constData(), nullptr);
    // xcb_connect returns a connection object even when it fails, and that object must still be
    // disconnected.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    m_connection = c;
    // The server was started with screen 0 only, so the first root is the one root.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Every top-level window's maps, moves and sizes, from before the program starts.
    const uint32_t notify = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &notify);
    // A press is one press: on a busy machine the release can come later than the server's
    // repeat delay, and repeated keys would reach windows the test never meant them for.
    const uint32_t noRepeat = XCB_AUTO_REPEAT_MODE_OFF;
    xcb_change_keyboard_control(c, XCB_KB_AUTO_REPEAT_MODE, &noRepeat);
    xcb_flush(c);

    if (options.prepareFolder) {
        // The executable too: the program finds its files beside itself.
        const QString copy = m_temp.filePath(QStringLiteral("programma"));
        testfiles::copyFolder(QFileInfo(executable).absolutePath(), copy, true);
        // From here on m_executable points into the copy, so programFolder() and each restart use
        // the copied files.
        m_executable = copy + QLatin1Char('/') + QFileInfo(executable).fileName();
        // A failed preparation drops the connection, leaving the object unstarted: windows(),
        // press() and the rest then return early.
        if (!options.prepareFolder(copy)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            return;
        }
    }
    // An empty settings root, runtime folder and home inside the temporary folder; the runtime
    // folder is restricted to its owner, the 0700 mode a runtime folder is expected to have.
    QDir(m_temp.path()).mkpath(QStringLiteral("impostazioni"));
    QDir(m_temp.path()).mkpath(QStringLiteral("run"));
    QDir(m_temp.path()).mkpath(QStringLiteral("home"));
    QFile::setPermissions(m_temp.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("TRALVI_SETTINGS_ROOT"), settingsRoot());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_temp.filePath(QStringLiteral("run")));
    // The sanitizer's quarantine size is appended to any ASAN_OPTIONS already set, joined by a
    // colon: "detect_leaks=0" becomes "detect_leaks=0:quarantine_size_mb=0".
    if (options.freedMemoryReturned) {
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("quarantine_size_mb=0"));
    }
    // No session bus runs here: a bus address that answers nobody keeps the program from
    // forking one of its own at start (a fork that can hang in the sanitizer's allocator).
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + m_temp.filePath(QStringLiteral("run/bus")));
    if (options.windowManager) {
        // The window manager's own settings stay out of the user's home.
        QProcessEnvironment wmEnv = env;
        wmEnv.insert(QStringLiteral("HOME"), m_temp.filePath(QStringLiteral("home")));
        wmEnv.insert(QStringLiteral("XDG_CONFIG_HOME"), m_temp.filePath(QStringLiteral("home")));
        m_windowManager.setProcessEnvironment(wmEnv);
        // The window manager starts before the program does; with windowManagerEnded it is killed
        // again at once. Failing to start it, or failing to end it, leaves the object unstarted.
        if (!startWindowManager() || (options.windowManagerEnded && !endWindowManager())) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
            return;
        }
    }
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    // A group of its own, so that whatever it starts ends with it.
    m_program.setChildProcessModifier([] { ::setpgid(0, 0); });
    // Its result is not kept: a program that did not start has no running state, so windows()
    // stays empty and every wait on it fails.
    startProgram();
}

bool RealProgram::startProgram()
{
    // The same m_options.arguments each time, so restart() repeats the first command line.
    m_program.start(m_executable, m_options.arguments);
    if (!m_program.waitForStarted())
        return false;
    // The child ran setpgid(0, 0), so its process id is also its group's id; the destructor kills
    // each group recorded here.
    m_groups.append(m_program.processId());
    return true;
}

QString RealProgram::programFolder() const
{
    return QFileInfo(m_executable).absolutePath();
}

bool RealProgram::startWindowManager()
{
    // Its errors reach the test's error output; its standard output is discarded.
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_windowManager.waitForStarted())
        return false;
    // Running once it has put its check window on the root window.
    const QDeadlineTimer deadline(kPatienceMs);
    // Stops early if the window manager exits before its check window appears.
    while (!deadline.hasExpired() && m_windowManager.state() == QProcess::Running) {
        if (rootNamesACheckWindow())
            return true;
        QThread::msleep(kPollMs);
    }
    return false;
}

bool RealProgram::endWindowManager()
{
    m_windowManager.kill();
    // Its check window goes with its connection; the root's property naming it stays.
    return m_windowManager.waitForFinished(kPatienceMs) && rootNamesACheckWindow();
}

bool RealProgram::rootNamesACheckWindow()
{
    const auto reply = own(xcb_get_property_reply(m_connection,
                                                  xcb_get_property(m_connection, 0, m_root,
                                                                   atom("_NET_SUPPORTING_WM_CHECK"),
                                                                   XCB_ATOM_WINDOW, 0, 1),
                                                  nullptr));
    // A WINDOW property holds one 32-bit id, so a 4-byte value means the root names a window; an
    // absent property has length 0.
    return reply && xcb_get_property_value_length(reply.get()) == 4;
}

bool RealProgram::restart()
{
    // A restart needs the server connection and a program that has ended; otherwise it returns
    // false without starting anything.
    if (!m_connection || m_program.state() != QProcess::NotRunning)
        return false;
    return startProgram();
}

RealProgram::~RealProgram()
{
    // Each start's whole group: a child it left behind too, even once the program has ended.
    for (const qint64 group : std::as_const(m_groups))
        ::kill(-pid_t(group), SIGKILL);
    // After SIGKILL the process ends at once, and this reaps it.
    m_program.waitForFinished();
    // terminate() first, then kill() when the process has not finished within waitForFinished's
    // default 30 seconds.
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        if (!m_windowManager.waitForFinished())
            m_windowManager.kill();
    }
    // Disconnected before the server stops, while the server can still answer.
    if (m_connection)
        xcb_disconnect(m_connection);
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished())
            m_server.kill();
    }
}

quint32 RealProgram::atom(const char *name)
{
    // only_if_exists is 0, so a name the server did not know is created rather than failing.
    const auto reply = own(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

QList<RealProgram::Window> RealProgram::windows()
{
    QList<Window> shown;
    // With no connection or an ended program the list is empty; waitFor still tests its condition
    // on that empty list.
    if (!m_connection || m_program.state() == QProcess::NotRunning)
        return shown;
    collectWindows(m_root, 0, shown);
    return shown;
}

// Looks one tree level down per call. A window whose _NET_WM_PID equals the program's pid is kept.
// A window without a pid is searched further only under a window manager and only to depth 2, so
// without one only the root's direct children count.
void RealProgram::collectWindows(quint32 parent, int depth, QList<Window> &shown)
{
    const quint32 pidAtom = atom("_NET_WM_PID");
    const quint32 nameAtom = atom("_NET_WM_NAME");
    const quint32 typeAtom = atom("_NET_WM_WINDOW_TYPE");
    const quint32 dialogAtom = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    const auto tree =
        own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr));
    if (!tree)
        return;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t w = children[i];
        const auto attributes = own(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, w), nullptr));
        // Viewable means mapped with every ancestor mapped, so a box that has closed drops out of
        // the list.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const auto property = [&](quint32 name, quint32 type, uint32_t length) {
            return own(xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, w, name, type, 0, length),
                nullptr));
        };
        // One CARDINAL is one 32-bit value, so a real pid reply is exactly 4 bytes.
        const auto pid = property(pidAtom, XCB_ATOM_CARDINAL, 1);
        if (!pid || xcb_get_property_value_length(pid.get()) != 4) {
            // A window manager's frame holds the program's window one or two levels down.
            if (m_options.windowManager && depth < 2)
                collectWindows(w, depth + 1, shown);
            continue;
        }
        if (*static_cast<const uint32_t *>(xcb_get_property_value(pid.get())) !=
            uint32_t(m_program.processId()))
            continue;
        Window window;
        window.id = w;
        // The length counts 32-bit units, so at most 4096 bytes of the title are read.
        const auto name = property(nameAtom, XCB_GET_PROPERTY_TYPE_ANY, 1024);
        if (name)
            window.title =
                QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(name.get())),
                                  xcb_get_property_value_length(name.get()));
        // Up to 16 type atoms are read; the window counts as a dialog when any of them is the
        // dialog type.
        const auto type = property(typeAtom, XCB_ATOM_ATOM, 16);
        if (type) {
            const auto *types = static_cast<const uint32_t *>(xcb_get_property_value(type.get()));
            for (int k = 0; k < xcb_get_property_value_length(type.get()) / 4; ++k)
                window.dialog = window.dialog || types[k] == dialogAtom;
        }
        // A set, so a box seen on many polls is counted once.
        if (window.dialog)
            m_dialogsSeen.insert(w);
        shown.append(window);
    }
}

// Reads a fresh window list every kPollMs and tests the condition on it. Returns false once the
// deadline passes, or as soon as the program has ended and the condition failed on the last, then
// empty, list.
bool RealProgram::waitFor(const std::function<bool(const QList<Window> &)> &condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (condition(windows()))
            return true;
        if (m_program.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(kPollMs);
    }
    return false;
}

// Dialogs are left out. A window is found only when it is the program's one remaining other
// window, differs from `previous` and holds input focus. 0 is never a window id, so with 0 any
// single focused one qualifies.
std::optional<RealProgram::Window> RealProgram::waitForNextForm(quint32 previous, int ms)
{
    std::optional<Window> found;
    waitFor(
        [&](const QList<Window> &shown) {
            QList<Window> forms;
            for (const Window &w : shown) {
                if (!w.dialog)
                    forms.append(w);
            }
            // The keys pressed next go to it.
            if (forms.size() == 1 && forms.first().id != previous &&
                focusWindow() == forms.first().id)
                found = forms.first();
            return found.has_value();
        },
        ms);
    return found;
}

// Waits for the first window, presses pastStart, then waits for a different one; std::nullopt when
// either wait times out.
std::optional<RealProgram::Window> RealProgram::startToNextForm(const QList<Key> &pastStart)
{
    const auto start = waitForNextForm();
    if (!start)
        return std::nullopt;
    press(pastStart);
    return waitForNextForm(start->id);
}

// Only one window holds the focus, so at most one dialog matches on each poll.
std::optional<RealProgram::Window> RealProgram::waitForDialog(int ms)
{
    std::optional<Window> found;
    waitFor(
        [&](const QList<Window> &shown) {
            for (const Window &w : shown) {
                if (w.dialog && focusWindow() == w.id)
                    found = w;
            }
            return found.has_value();
        },
        ms);
    return found;
}

quint32 RealProgram::focusWindow()
{
    // XCB_NONE is 0, which matches no window id in the comparisons above.
    if (!m_connection)
        return XCB_NONE;
    const auto focus =
        own(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return focus ? focus->focus : quint32(XCB_NONE);
}

bool RealProgram::waitForFocus(const Window &window, int ms)
{
    return waitFor([&](const QList<Window> &) { return focusWindow() == window.id; }, ms);
}

// Scans every keycode from the minimum to the maximum and each keysym column of it; the first
// keycode carrying `keysym` in any column is returned, and 0 when none does.
quint32 RealProgram::keycodeOf(quint32 keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    // For example, a minimum of 8 and a maximum of 255 give 248 keycodes, which fits the uint8_t
    // count.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto map = own(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)),
        nullptr));
    if (!map)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int k = 0; k < count; ++k) {
        for (int col = 0; col < map->keysyms_per_keycode; ++col) {
            if (syms[k * map->keysyms_per_keycode + col] == keysym)
                return quint32(setup->min_keycode + k);
        }
    }
    return 0;
}

void RealProgram::fakeKey(quint32 keycode, bool down)
{
    // Flushed and followed by a kPollMs pause, so the program gets each event before the next
    // arrives.
    xcb_test_fake_input(m_connection, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, uint8_t(keycode),
                        XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(m_connection);
    QThread::msleep(kPollMs);
}

// Each key is a press then a release, wrapped in a Shift press and release when k.shift is set;
// kClick instead clicks at (20, 20) inside the window holding the focus.
void RealProgram::press(const QList<Key> &keys)
{
    if (!m_connection)
        return;
    constexpr quint32 kShift = 0xffe1;
    for (const Key &k : keys) {
        if (k.keysym == kClick) {
            click(Window{focusWindow(), QString(), false}, QPoint(20, 20));
            continue;
        }
        const quint32 code = keycodeOf(k.keysym);
        if (k.shift)
            fakeKey(keycodeOf(kShift), true);
        fakeKey(code, true);
        fakeKey(code, false);
        if (k.shift)
            fakeKey(keycodeOf(kShift), false);
    }
    // The window list is read once after the keys, which also records in m_dialogsSeen any box
    // already shown.
    windows();
}

// The close request a window manager sends to a window, sent here straight to the program's
// window, so it works with no window manager running.
void RealProgram::requestClose(const Window &window)
{
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window.id;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, window.id, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}

void RealProgram::moveTo(const Window &window, QPoint at)
{
    if (!m_connection)
        return;
    // `at` is relative to the window's top-left. When geometry() fails it gives an empty rect, and
    // `at` is then taken from the screen's origin.
    const QPoint p = geometry(window).topLeft() + at;
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root,
                        int16_t(p.x()), int16_t(p.y()), 0);
    xcb_flush(m_connection);
    QThread::msleep(kPollMs);
}

std::optional<RealProgram::Pointer> RealProgram::pointer()
{
    if (!m_connection)
        return std::nullopt;
    xcb_connection_t *c = m_connection;
    // The version query comes first because XFIXES answers other requests only once a client has
    // announced its version; its reply is freed unread.
    std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
    const auto reply =
        own(xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr));
    if (!reply)
        return std::nullopt;
    // The image views reply memory, so it is copied before the reply is freed.
    const QImage view(
        reinterpret_cast<const uchar *>(xcb_xfixes_get_cursor_image_cursor_image(reply.get())),
        reply->width, reply->height, QImage::Format_ARGB32_Premultiplied);
    return Pointer{view.copy(), QPoint(reply->xhot, reply->yhot)};
}

bool RealProgram::waitForPointer(const Window &window,
                                 const std::function<bool(const Pointer &)> &shows, int ms)
{
    // Moves over the centres of an 8 by 8 grid and reads the cursor at each; a 400-pixel-wide
    // window gives x = 25, 75, ..., 375. The deadline is checked only between whole grids, and a
    // grid is 64 moves of at least kPollMs each.
    constexpr int kSteps = 8;
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && isRunning()) {
        const QSize size = geometry(window).size();
        for (int y = 0; y < kSteps; ++y) {
            for (int x = 0; x < kSteps; ++x) {
                moveTo(window, QPoint(size.width() * (2 * x + 1) / (2 * kSteps),
                                      size.height() * (2 * y + 1) / (2 * kSteps)));
                const std::optional<Pointer> shown = pointer();
                if (shown && shows(*shown))
                    return true;
            }
        }
    }
    return false;
}

void RealProgram::click(const Window &window, QPoint at)
{
    if (!m_connection)
        return;
    moveTo(window, at);
    constexpr uint8_t kLeftButton = 1;
    // Presses and releases the left button at the pointer's place after the move, with a pause
    // after each, then reads the window list as press() does.
    for (const uint8_t type : {uint8_t(XCB_BUTTON_PRESS), uint8_t(XCB_BUTTON_RELEASE)}) {
        xcb_test_fake_input(m_connection, type, kLeftButton, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_connection);
        QThread::msleep(kPollMs);
    }
    windows();
}

QRect RealProgram::geometry(const Window &window)
{
    if (!m_connection)
        return {};
    const auto size = own(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window.id), nullptr));
    // The position is translated to root coordinates, so a window inside a frame gets its place on
    // the screen; either request failing gives an empty rect.
    const auto place = own(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window.id, m_root, 0, 0), nullptr));
    if (!size || !place)
        return {};
    return QRect(place->dst_x, place->dst_y, size->width, size->height);
}

void RealProgram::readEvents()
{
    if (!m_connection)
        return;
    // Drains queued events without blocking. Masking with 0x7f drops the bit marking events sent
    // with SendEvent, and only events reported on the root change m_topLevels.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            if (e->parent == m_root)
                m_topLevels[e->window] =
                    TopLevel{QRect(e->x, e->y, e->width, e->height), false, {}};
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            if (e->event != m_root)
                break;
            TopLevel &t = m_topLevels[e->window];
            const QRect place(e->x, e->y, e->width, e->height);
            // Raising a window reports its place again, unchanged.
            if (t.mapped && place != t.place)
                t.shown.append(place);
            t.place = place;
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (e->event != m_root)
                break;
            TopLevel &t = m_topLevels[e->window];
            t.mapped = true;
            // Each map appends the current place, so a window shown twice in the same spot appears
            // twice.
            t.shown.append(t.place);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto *e = reinterpret_cast<const xcb_unmap_notify_event_t *>(event);
            if (e->event == m_root)
                m_topLevels[e->window].mapped = false;
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
}

QList<QRect> RealProgram::placesShown(const Window &window)
{
    if (!m_connection)
        return {};
    // Reads pending events first so that the history is current.
    readEvents();
    // The top-level window that holds it: itself, or a window manager's frame.
    quint32 top = window.id;
    for (;;) {
        const auto tree =
            own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, top), nullptr));
        if (!tree || tree->parent == m_root || tree->parent == XCB_NONE)
            break;
        top = tree->parent;
    }
    // value() gives an empty history for a window never seen created.
    return m_topLevels.value(top).shown;
}

QImage RealProgram::screenshot(const QRect &part)
{
    if (!m_connection)
        return {};
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const QRect whole(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    // An empty `part` means the whole screen; otherwise `part` is clipped to the screen, and
    // nothing is returned when none of it is on the screen.
    const QRect area = part.isEmpty() ? whole : part & whole;
    if (area.isEmpty())
        return {};
    const auto image =
        own(xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root,
                                              area.x(), area.y(), area.width(), area.height(), ~0u),
                                nullptr));
    // Only depth 24 is converted; any other depth gives a null image.
    if (!image || screen->root_depth != 24)
        return {};
    // Depth 24 comes as 32 bits a pixel, blue first: Qt's RGB32 on a little-endian machine.
    const QImage view(xcb_get_image_data(image.get()), area.width(), area.height(),
                      QImage::Format_RGB32);
    return view.copy();
}

bool RealProgram::waitForDrawn(const Window &window, const QRect &part, const QImage &under, int ms)
{
    // Passes when the window's area, or `part` taken from its top-left and clipped to it, both
    // differs from `under` and is not a single colour. `under` is cut at screen coordinates, so it
    // must be a whole-screen shot; an area still plain grey fails.
    return waitFor(
        [&](const QList<Window> &) {
            const QImage screen = screenshot();
            const QRect inside = geometry(window);
            const QRect area =
                (part.isEmpty() ? inside : part.translated(inside.topLeft()) & inside) &
                screen.rect();
            if (area.isEmpty())
                return false;
            const QImage shown = screen.copy(area);
            if (!under.isNull() && under.copy(area) == shown)
                return false;
            const QRgb one = shown.pixel(0, 0);
            for (int y = 0; y < shown.height(); ++y) {
                const auto *row = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
                if (std::any_of(row, row + shown.width(), [one](QRgb c) { return c != one; }))
                    return true;
            }
            return false;
        },
        ms);
}

// Shoots every 80 ms (4 × kPollMs) until two shots in a row match; when `ms` runs out first, the
// last shot is returned even though it was still changing.
QImage RealProgram::settledScreenshot(int ms)
{
    QImage last = screenshot();
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QThread::msleep(4 * kPollMs);
        QImage now = screenshot();
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}

qint64 RealProgram::bytesRead() const
{
    // -1 once the program has ended, which the checks in checkReadAndHeld() then reject.
    return m_program.state() == QProcess::NotRunning ? -1
                                                     : oddfiles::bytesRead(m_program.processId());
}

long RealProgram::peakMegabytes() const
{
    return m_program.state() == QProcess::NotRunning
               ? -1
               : oddfiles::peakMegabytes(QString::number(m_program.processId()));
}

// Polls until a dialog shows (Dialog), another window shows with `left` gone (Form), or the
// program ends; a dialog wins over a form seen on the same poll. waitForFinished(kPollMs) returns
// early when the program ends.
std::optional<RealProgram::After> RealProgram::settleAfter(const Window &left, int ms)
{
    std::optional<After> after;
    const QDeadlineTimer deadline(ms);
    while (!after && !deadline.hasExpired() && m_program.state() != QProcess::NotRunning) {
        const QList<Window> shown = windows();
        bool leftShown = false, otherForm = false;
        for (const Window &w : shown) {
            if (w.dialog)
                after = After::Dialog;
            else if (w.id == left.id)
                leftShown = true;
            else
                otherForm = true;
        }
        if (!after && otherForm && !leftShown)
            after = After::Form;
        if (!after)
            m_program.waitForFinished(kPollMs);
    }
    if (after || m_program.state() != QProcess::NotRunning)
        return after;
    // A crash or a nonzero exit code gives std::nullopt; a clean exit restarts the program and
    // counts as Ended only once its first window holds the focus.
    if (m_program.exitStatus() != QProcess::NormalExit || m_program.exitCode() != 0)
        return std::nullopt;
    if (!restart() ||
        !waitForNextForm(0, int(std::max<qint64>(deadline.remainingTime(), kPatienceMs))))
        return std::nullopt;
    return After::Ended;
}

std::optional<int> RealProgram::waitForExit(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (m_program.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        // Reading the list on each round keeps m_dialogsSeen current while waiting.
        windows();
        m_program.waitForFinished(kPollMs);
    }
    // std::nullopt while the program still runs or after a crash; otherwise its exit code.
    if (m_program.state() != QProcess::NotRunning || m_program.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return m_program.exitCode();
}

RealProgram::Options withOddFiles(const QString &kind, const QStringList &subfolders, int &replaced)
{
    RealProgram::Options options;
    // `replaced` is captured by reference, so it must outlive the RealProgram built with these
    // options. A negative count makes the constructor leave the program unstarted.
    options.prepareFolder = [kind, subfolders, &replaced](const QString &folder) {
        replaced = oddfiles::replaceFiles(kind, folder, subfolders);
        return replaced >= 0;
    };
    return options;
}

RealProgram::Options withFiles(const QHash<QString, QByteArray> &files)
{
    RealProgram::Options options;
    // Each key is a path under the folder. QFile creates no subfolders, so a key inside a missing
    // folder fails, as does any short write.
    options.prepareFolder = [files](const QString &folder) {
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile file(folder + QLatin1Char('/') + it.key());
            if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
                return false;
        }
        return true;
    };
    return options;
}

bool showsLargePicture(const RealProgram::Pointer &shown, QSize size, QPoint hotSpot)
{
    // Size, hot spot and centre pixel must all match; for a 64 by 64 picture, the pixel at (32,
    // 32) is checked.
    return shown.picture.size() == size && shown.hotSpot == hotSpot &&
           shown.picture.pixel(size.width() / 2, size.height() / 2) ==
               oddfiles::kLargePictureColour;
}

void checkReadAndHeld(const RealProgram &program, qint64 bytes, long megabytes)
{
    const qint64 read = program.bytesRead();
    // Both limits are strict upper bounds, and the -1 of an ended program fails too.
    QVERIFY2(read >= 0 && read < bytes, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
    const long peak = program.peakMegabytes();
    QVERIFY2(peak >= 0 && peak < megabytes,
             qPrintable(QStringLiteral("peak memory %1 MB").arg(peak)));
}

namespace {

class ExitQuestionTest : public QObject
{
    Q_OBJECT

public:
    ExitQuestionTest(const QString &executable, const KeysToExit &keys)
        : m_executable(executable), m_keys(keys)
    {
    }

private Q_SLOTS:
    void exitQuestion_data();
    void exitQuestion();

private:
    QString m_executable;
    KeysToExit m_keys;
};

// chiusura closes through the window close request instead of the keys; primaNo first refuses the
// box with Escape. The window manager's close row runs without one, since requestClose() sends the
// request itself.
void ExitQuestionTest::exitQuestion_data()
{
    QTest::addColumn<bool>("chiusura");
    QTest::addColumn<bool>("primaNo");
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("Esci, Sì") << false << false << false;
    QTest::newRow("Esci, No, then Esci, Sì") << false << true << false;
    QTest::newRow("window manager's close (Alt+F4), Sì") << true << false << false;
    QTest::newRow("under a window manager: its close, Sì") << true << false << true;
    QTest::newRow("under a window manager: Esci, No, then Esci, Sì") << false << true << true;
}

void ExitQuestionTest::exitQuestion()
{
    QFETCH(bool, chiusura);
    QFETCH(bool, primaNo);
    QFETCH(bool, windowManager);
    RealProgram::Options options;
    options.windowManager = windowManager;
    // Each row starts a fresh program and screen.
    RealProgram program(m_executable, options);
    QVERIFY(program.isStarted());
    const auto menu = program.startToNextForm(m_keys.pastStart);
    QVERIFY(menu);
    const auto ask = [&] {
        if (chiusura)
            program.requestClose(*menu);
        else
            program.press(m_keys.pressExit);
    };
    // toExit is pressed once; pressExit is pressed at each ask.
    if (!chiusura)
        program.press(m_keys.toExit);
    if (primaNo) {
        ask();
        QVERIFY(program.waitForDialog());
        program.press({{RealProgram::kEscape}});
        // The box gone, the menu holds the keyboard again: nobody else gives it back without a
        // window manager.
        QVERIFY(program.waitFor([&](const QList<RealProgram::Window> &shown) {
            return shown.size() == 1 && shown.first().id == menu->id &&
                   program.focusWindow() == menu->id;
        }));
    }
    ask();
    QVERIFY(program.waitForDialog());
    // Return accepts the box; the program must then exit with code 0. The count of boxes seen is 2
    // when the first one was refused.
    program.press({{RealProgram::kReturn}});
    QCOMPARE(program.waitForExit(), std::optional<int>(0));
    QCOMPARE(program.dialogsShown(), primaNo ? 2 : 1);
}

} // namespace

int runExitQuestionTest(int argc, char *argv[], const QString &executable, const KeysToExit &keys)
{
    // A QCoreApplication is enough, since the test itself shows no windows; qExec runs each row
    // and returns nonzero when any fails.
    QCoreApplication application(argc, argv);
    ExitQuestionTest test(executable, keys);
    return QTest::qExec(&test, argc, argv);
}

#include "realprogram.moc"
