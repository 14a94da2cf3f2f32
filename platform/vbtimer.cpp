/*
 * Wraps a precise QTimer whose running state update() works out again after every property change,
 * and passes its ticks on as timeout().
 */
#include "vbtimer.h"

VbTimer::VbTimer(QObject *parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &VbTimer::timeout);
}

void VbTimer::setEnabled(bool on)
{
    m_enabled = on;
    update();
}

void VbTimer::setInterval(int ms)
{
    m_interval = ms < 0 ? 0 : ms;
    update();
}

void VbTimer::update()
{
    // start() on a running QTimer restarts it, so each setter restarts the count.
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}
