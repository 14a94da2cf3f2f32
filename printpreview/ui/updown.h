#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Two arrows beside a text box: a press (or the Up and Down keys in the box) steps the box's
// number by one within the arrows' own limits, writes it into the box (whose change rule
// runs) and then reports the change. A press that cannot step any further changes nothing.
class UpDown : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpDown)

public:
    explicit UpDown(QWidget *parent = nullptr);

    void setBuddy(QLineEdit *buddy);
    void setRange(int min, int max);

    void stepUp() { step(+1); }
    void stepDown() { step(-1); }

Q_SIGNALS:
    void changed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int delta);

    QToolButton *m_up;
    QToolButton *m_down;
    QLineEdit *m_buddy = nullptr;
    int m_min = 0;
    int m_max = 100;
};
