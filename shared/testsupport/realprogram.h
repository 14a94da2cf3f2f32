#pragma once

#include <QList>
#include <QProcess>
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
class RealProgram
{
public:
    struct Window
    {
        quint32 id = 0;
        QString title;
        bool dialog = false; // a message box or another dialog, not one of the program's forms
    };

    // X key symbols of the keys the tests press.
    static constexpr quint32 kSpace = 0x0020, kReturn = 0xff0d, kTab = 0xff09, kEscape = 0xff1b,
                             kLeft = 0xff51, kAlt = 0xffe9;

    RealProgram(const QString &executable, const QStringList &arguments = {},
                const QSize &screen = QSize(1024, 768));
    ~RealProgram();
    Q_DISABLE_COPY_MOVE(RealProgram)

    // The X server and the program both started.
    bool isStarted() const { return m_connection && m_program.state() != QProcess::NotRunning; }
    QString settingsRoot() const { return m_temp.filePath(QStringLiteral("impostazioni")); }

    // The program's windows on the screen now, in stacking order (topmost last).
    QList<Window> windows();
    // Waits until `condition` holds for the windows on the screen, at most `ms`.
    bool waitFor(const std::function<bool(const QList<Window> &)> &condition, int ms = 30000);
    // Waits until the program shows one form (a window that is no dialog), holding the
    // keyboard, and it is another than `previous`: the first one when `previous` is 0, else the
    // one the program moved on to.
    std::optional<Window> waitForNextForm(quint32 previous = 0, int ms = 30000);
    // Waits until a dialog (a message box) is on the screen, holding the keyboard.
    std::optional<Window> waitForDialog(int ms = 30000);
    // Every dialog that has been on the screen so far, each counted once.
    int dialogsShown() const { return m_dialogsSeen.size(); }

    // Presses and releases a key, given as an X key symbol (kSpace, kReturn, 'a' ...),
    // with Shift or Alt held when asked, as the keyboard does.
    void press(quint32 keysym, bool shift = false, bool alt = false);
    // Types `text` key by key (letters, digits and blanks).
    void type(const QString &text);
    // Sends `window` the window manager's close request (WM_DELETE_WINDOW).
    void requestClose(const Window &window);
    // Gives `window` the keyboard, as a window manager does when the dialog over it closes.
    void giveFocus(const Window &window);

    // Waits for the program to end: its exit status, or nothing when it is still running after
    // `ms` or did not end normally. Dialogs shown meanwhile are counted.
    std::optional<int> waitForExit(int ms = 30000);

private:
    quint32 atom(const char *name);
    // The window the keyboard's keys go to.
    quint32 focusWindow();
    quint32 keycodeOf(quint32 keysym);
    void fakeKey(quint32 keycode, bool down);

    QTemporaryDir m_temp;
    QProcess m_server;
    QProcess m_program;
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    QSet<quint32> m_dialogsSeen;
};

// Asks `program` to leave its menu `menu` with `ask` (keys, or the window manager's close) and
// answers the question as a user does: "No" first (Escape) when `noFirst`, after which the menu
// must be back on the screen alone, and then "Sì" (Enter, on the first button). False when a
// question did not come or the menu did not come back.
bool answerExitQuestion(RealProgram &program, const RealProgram::Window &menu,
                        const std::function<void()> &ask, bool noFirst);
