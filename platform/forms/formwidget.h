#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QMenuBar;

// The loaded window of a form: a menu bar (when the form has menus) over a client area
// that holds the controls. It keeps the form's control collection in order, which is the
// order in which translation and the resizer visit the controls.
class FormWidget : public QWidget
{
    Q_OBJECT

public:
    // `formName` is the window's Name (frmLab0, FormMenu ...), also the section of the
    // language file that translates it.
    explicit FormWidget(const QString &formName, QWidget *parent = nullptr);
    ~FormWidget() override;

    QString formName() const { return objectName(); }

    // The area below the menu bar; controls are its children (or children of frames in it).
    QWidget *clientArea() const { return m_client; }
    // Created on first use.
    QMenuBar *menuBar();

    // The control collection, in the order controls were added (menu items and run-time
    // controls included). Destroyed controls drop out.
    QList<QObject *> controls() const;
    void addControl(QObject *control);
    QObject *control(const QString &name, int index = -1) const;
    // The members of a control array, by rising index.
    QList<QObject *> members(const QString &name) const;

    // Load of a control array member at run time: a copy of the array's lowest member (its
    // picture, colours, font, caption, size and place; a menu item's caption), hidden, in the
    // same container (a menu item right after the array's last item), added to the end of the
    // collection. nullptr when that member exists, when the array has no member, or for a kind
    // that cannot be copied (frames, lists, menus with items).
    QObject *loadMember(const QString &name, int index);
    // Unload of a member made by loadMember; design-time members stay (false).
    bool unloadMember(const QString &name, int index);

    // Inner (client) size and outer size in twips. The client area lies below the menu bar.
    double scaleWidth() const;
    double scaleHeight() const;
    double outerWidth() const;
    double outerHeight() const;

    // When on, the window sees every key before the control that has the focus. When off it
    // sees only the keys sent to itself.
    void setKeyPreview(bool on);

    // BorderStyle 0: no frame, no title bar.
    void setBorderless(bool on);
    // WindowState 2: opens maximised (see showWindow()).
    void setOpenMaximized(bool on) { m_openMaximized = on; }
    // Shows the window as designed: maximised windows without a border take the whole screen's
    // geometry explicitly (no window manager maximises them), other maximised ones are
    // maximised by the window system.
    void showWindow();
    // Places the window over the whole screen it is on; a window with a frame keeps its frame
    // on the screen.
    void fillScreen();

Q_SIGNALS:
    // Virtual-key codes of the original programs (37 left ... 13 Enter) and the shift state
    // (1 Shift, 2 Ctrl, 4 Alt). keyUp is not repeated while a key is held down.
    void keyDown(int keyCode, int shift);
    void keyUp(int keyCode, int shift);
    void resized();
    // The user asked to close the window (its close button, Alt+F4). When something is
    // connected, the window stays open and the receiver decides (a form unloads).
    void closeRequested();
    // Shown or hidden by the program (not by minimising).
    void shown();
    void hidden();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int menuBarHeight() const;
    void placeClient();
    void handleKey(QObject *receiver, QEvent *event);

    QWidget *m_client = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QList<QPointer<QObject>> m_controls;
    QSet<QObject *> m_loadedMembers;
    bool m_keyPreview = false;
    bool m_openMaximized = false;
    // The key event being passed up from a child to its parents, seen once. A later event can
    // take the same address, so the key itself tells it apart.
    struct SeenKey
    {
        const QEvent *event = nullptr;
        int type = 0;
        int key = 0;
        ulong timestamp = 0;
        bool operator==(const SeenKey &) const = default;
    };
    SeenKey m_keyEvent;
    QPointer<QObject> m_keyReceiver;
};
