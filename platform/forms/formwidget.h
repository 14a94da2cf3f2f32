#pragma once

#include <QList>
#include <QPointer>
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

    // Inner (client) size and outer size in twips.
    double scaleWidth() const;
    double scaleHeight() const;
    double outerWidth() const;
    double outerHeight() const;

    // When on, the window sees every key before the control that has the focus.
    void setKeyPreview(bool on);

Q_SIGNALS:
    // Virtual-key codes of the original programs (37 left ... 13 Enter) and the shift state
    // (1 Shift, 2 Ctrl, 4 Alt). keyUp is not repeated while a key is held down.
    void keyDown(int keyCode, int shift);
    void keyUp(int keyCode, int shift);
    void resized();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_client = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QList<QPointer<QObject>> m_controls;
    bool m_keyPreview = false;
};
