#pragma once

#include <QObject>
#include <QTimer>

// A timer with the semantics of the original programs' timer control: it ticks every
// `interval` ms while enabled, and an interval of 0 means off (never a busy timer).
// Setting the interval or enabling it again restarts the count.
class VbTimer : public QObject
{
    Q_OBJECT

public:
    explicit VbTimer(QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    int interval() const { return m_interval; }
    void setInterval(int ms);
    // True while it really ticks: enabled with an interval above 0.
    bool isRunning() const { return m_timer.isActive(); }

Q_SIGNALS:
    void timeout();

private:
    void update();

    QTimer m_timer;
    bool m_enabled = false;
    int m_interval = 0;
};
