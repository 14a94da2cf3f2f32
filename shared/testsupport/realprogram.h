#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

struct xcb_connection_t;

// A program run for real, as a user meets it: the built executable started as a process on a
// private X display (Xvfb) of its own, with a settings root and a runtime folder of its own,
// driven from outside through the X server only: keys pressed on the keyboard go to whatever
// window has the focus, and the window manager's close request is the one Alt+F4 sends.
// The display has no window manager unless one is asked for: a kiosk set-up for a switch user
// has none, and then nobody but the program gives its windows the keyboard.
class RealProgram
{
public:
    // How long a test waits for a state before it calls it missing. Waits end as soon as the
    // state comes, so this is only as long as a busy machine may need, where a start of the
    // test build's program can take many times its usual second or two.
    static constexpr int kPatienceMs = 120000;

    struct Options
    {
        QSize screen{1024, 768};
        // A window manager (openbox) on the display, as on a teacher's desktop.
        bool windowManager = false;
        QStringList arguments{};
        // With it, the program runs from a copy of its folder, which this changes first (a
        // language file added or taken away); false stops the start.
        std::function<bool(const QString &folder)> prepareFolder{};
        // Memory the program frees goes back at once, so that its peak (peakMegabytes) shows
        // what it held, not what the address sanitizer of a test build keeps aside.
        bool freedMemoryReturned = false;
        // With windowManager: it ends, killed as a crash ends it, before the program starts, and
        // leaves its check window's property behind on the root window, naming a window that
        // is gone.
        bool windowManagerEnded = false;
    };

    struct Window
    {
        quint32 id = 0;
        QString title;
        bool dialog = false; // a message box or another dialog, not one of the program's forms
    };

    // A key of the keyboard as an X key symbol (kSpace, kReturn, 'a' ...), with Shift held or not.
    struct Key
    {
        quint32 keysym = 0;
        bool shift = false;
    };
    // X key symbols of the keys the tests press.
    static constexpr quint32 kSpace = 0x0020, kReturn = 0xff0d, kTab = 0xff09, kEscape = 0xff1b,
                             kLeft = 0xff51, kRight = 0xff53, kAlt = 0xffe9;
    // No key: a click of the mouse near the top left corner of the window that holds the
    // keyboard, for a step that only the mouse takes (a splash that waits for a click).
    static constexpr quint32 kClick = 0;

    // On a screen of 1024 x 768, the smallest usual in schools, unless `options` say otherwise.
    explicit RealProgram(const QString &executable, const Options &options);
    explicit RealProgram(const QString &executable) : RealProgram(executable, Options()) {}
    ~RealProgram();
    Q_DISABLE_COPY_MOVE(RealProgram)

    // The X server and the program both started (and the window manager, when asked for).
    bool isStarted() const { return m_connection && m_program.state() != QProcess::NotRunning; }
    bool isRunning() const { return m_program.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_program.processId(); }
    // Starts the program again, once it has ended, with the same settings, runtime folder and
    // display: a user starting it anew.
    bool restart();
    QString settingsRoot() const { return m_temp.filePath(QStringLiteral("impostazioni")); }
    // The folder the program runs from: its own or, with Options::prepareFolder, the copy.
    QString programFolder() const;
    // The X display the program runs on (":<n>"), for a test's own look at it.
    QString display() const { return m_display; }

    // The program's windows on the screen now, in stacking order (topmost last).
    QList<Window> windows();
    // Waits until `condition` holds for the windows on the screen, at most `ms`.
    bool waitFor(const std::function<bool(const QList<Window> &)> &condition, int ms = kPatienceMs);
    // Waits until the program shows one form (a window that is no dialog), holding the
    // keyboard, and it is another than `previous`: the first one when `previous` is 0, else the
    // one the program moved on to.
    std::optional<Window> waitForNextForm(quint32 previous = 0, int ms = kPatienceMs);
    // The keys `pastStart` on the first window, then the window the program moves on to.
    std::optional<Window> startToNextForm(const QList<Key> &pastStart);
    // Waits until a dialog (a message box) is on the screen, holding the keyboard.
    std::optional<Window> waitForDialog(int ms = kPatienceMs);
    // Every dialog that has been on the screen so far, each counted once.
    int dialogsShown() const { return m_dialogsSeen.size(); }

    // Presses and releases each key in turn, as the keyboard does.
    void press(const QList<Key> &keys);
    // Sends `window` the window manager's close request (WM_DELETE_WINDOW).
    void requestClose(const Window &window);
    // The mouse's left button pressed and released at `at`, in the window's own coordinates.
    void click(const Window &window, QPoint at);
    // The mouse pointer moved to `at`, in the window's own coordinates, with no button.
    void moveTo(const Window &window, QPoint at);
    // The mouse pointer as the screen shows it now: its picture and hot spot.
    struct Pointer
    {
        QImage picture;
        QPoint hotSpot;
    };
    std::optional<Pointer> pointer();
    // Moves the pointer over a grid of points of `window`, pass after pass, until the pointer
    // the screen shows passes `shows`, at most `ms`: the pointer a control of the window gives.
    bool waitForPointer(const Window &window, const std::function<bool(const Pointer &)> &shows,
                        int ms = kPatienceMs);
    // The window's place on the screen (its inside, without a window manager's frame).
    QRect geometry(const Window &window);
    // Every place `window` has taken on the screen since the program started, in order: one
    // each time it was mapped, and one for each move or new size while it was shown (with a
    // window manager, those of the frame that holds it).
    QList<QRect> placesShown(const Window &window);
    // The window the keyboard's keys go to now, 0 for none.
    quint32 focusWindow();
    // Waits until `window` holds the keyboard, at most `ms`.
    bool waitForFocus(const Window &window, int ms = kPatienceMs);
    // The whole screen as it is shown now; only `part` of it when given, which comes faster.
    QImage screenshot(const QRect &part = {});
    // Waits until `part` of `window` (in its own coordinates; all of it when empty) is drawn:
    // it shows more than one colour, where a window not yet drawn shows the bare screen's one,
    // and something else than `under` (the screen before the window came) showed there.
    bool waitForDrawn(const Window &window, const QRect &part = {}, const QImage &under = {},
                      int ms = kPatienceMs);
    // The whole screen once two looks in a row agree (at most `ms`, then the last look).
    QImage settledScreenshot(int ms = 5000);
    // The bytes the program has read so far, from files or anything else; -1 when unknown.
    qint64 bytesRead() const;
    // The most memory the program has held at once so far, in MB; -1 when unknown.
    long peakMegabytes() const;

    // What the program shows once a way out of one of its windows has run.
    enum class After { Form, Dialog, Ended };
    // Waits at most `ms` until the program, after leaving `left`: shows a dialog (a question);
    // or shows a form other than `left` and no longer `left`; or has ended with status 0 and
    // then, started again, shows its first form holding the keyboard. Nothing when none of
    // these comes: a program left running with no window, one that crashed or one that ended
    // and will not start again.
    std::optional<After> settleAfter(const Window &left, int ms = kPatienceMs);

    // Waits for the program to end: its exit status, or nothing when it is still running after
    // `ms` or did not end normally. Dialogs shown meanwhile are counted.
    std::optional<int> waitForExit(int ms = kPatienceMs);

private:
    // A window directly on the root window: one of the program's, or a window manager's frame.
    struct TopLevel
    {
        QRect place;
        bool mapped = false;
        QList<QRect> shown;
    };

    bool startProgram();
    bool startWindowManager();
    // Kills the window manager; false unless its property on the root window stays behind.
    bool endWindowManager();
    // Whether the root window names a window manager's check window.
    bool rootNamesACheckWindow();
    // Takes in what the X server has reported of the top-level windows so far.
    void readEvents();
    quint32 atom(const char *name);
    // The program's viewable windows among `parent`'s children and, below a window manager's
    // frames, their children.
    void collectWindows(quint32 parent, int depth, QList<Window> &shown);
    quint32 keycodeOf(quint32 keysym);
    void fakeKey(quint32 keycode, bool down);

    QTemporaryDir m_temp;
    QString m_executable;
    QString m_display;
    Options m_options;
    QProcess m_server;
    QProcess m_windowManager;
    QProcess m_program;
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    QList<qint64> m_groups;
    QSet<quint32> m_dialogsSeen;
    QHash<quint32, TopLevel> m_topLevels;
};

// A run from a copy of the program's folder in which every file of `subfolders` is an odd file
// of `kind` (oddfiles::replaceFiles); `replaced` gets how many files that made odd once the
// program starts.
RealProgram::Options withOddFiles(const QString &kind, const QStringList &subfolders,
                                  int &replaced);

// A run from a copy of the program's folder in which each file of `files`, named by its path in
// the folder, is written with the bytes given.
RealProgram::Options withFiles(const QHash<QString, QByteArray> &files);

// The pointer shows oddfiles::largePicture() as a pointer of `size` with its hot spot at
// `hotSpot`.
bool showsLargePicture(const RealProgram::Pointer &shown, QSize size, QPoint hotSpot);

// Checks, as QVERIFY does, that the program has read fewer than `bytes` bytes so far and held
// less than `megabytes` MB at once.
void checkReadAndHeld(const RealProgram &program, qint64 bytes, long megabytes);

// How a user reaches a program's exit question by keys: `pastStart` on the first window (Space
// through a splash; a name and Enter), `toExit` once on the menu (nothing where the focus
// starts on the exit button), `pressExit` on the menu for each question.
struct KeysToExit
{
    QList<RealProgram::Key> pastStart;
    QList<RealProgram::Key> toExit;
    QList<RealProgram::Key> pressExit;
};

// The whole test of a program that asks before it ends, run on the real program `executable`
// and returned by the test's main(). Three rows: "Esci" then "Sì"; "Esci", "No" (Escape, which
// leaves it on the menu), then "Esci" and "Sì"; the window manager's close of the menu, then
// "Sì". The question comes once per asking, and "Sì" (Enter, on the first button) ends the
// program at once with status 0.
int runExitQuestionTest(int argc, char *argv[], const QString &executable, const KeysToExit &keys);
