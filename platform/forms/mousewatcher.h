#pragma once

#include <QObject>

class QWidget;

// The mouse events of one control as the original programs see them: MouseMove with the
// buttons held (1 left, 2 right, 4 middle), the shift state (1 Shift, 2 Ctrl, 4 Alt) and the
// position in twips of the control, and Click. Moves are reported without a button held too.
// Only the control's own area counts: events over a child control belong to that child (a
// window's watcher watches its client area).
class MouseWatcher : public QObject
{
    Q_OBJECT

public:
    // The watcher is a child of `control`.
    explicit MouseWatcher(QWidget *control);

Q_SIGNALS:
    void mouseMove(int button, int shift, double x, double y);
    void click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_control;
    bool m_pressed = false;
};
