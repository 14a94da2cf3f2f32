/*
 * A spin control in which the two auto-repeating arrow buttons and the Up and Down keys, caught by
 * an event filter on the buddy box, all go through step. step clamps the box's number to the
 * range, writes it and emits changed. Without a buddy, or while the control is disabled, nothing
 * steps.
 */
#include "printpreview/ui/updown.h"

#include "printpreview/core/campistampa.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

UpDown::UpDown(QWidget *parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    for (QToolButton *b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        // NoFocus leaves the focus in the buddy box, whose arrow keys the filter needs.
        b->setFocusPolicy(Qt::NoFocus);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setBuddy(QLineEdit *buddy)
{
    // The old buddy's filter is removed so its keys stop stepping this control.
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

void UpDown::setRange(int min, int max)
{
    m_min = min;
    // A max below min becomes min, so std::clamp always gets lo <= hi.
    m_max = std::max(min, max);
}

void UpDown::step(int delta)
{
    if (!m_buddy || !isEnabled())
        return;
    const long long now = numeroCasella(m_buddy->text());
    const long long next =
        std::clamp(now + delta, static_cast<long long>(m_min), static_cast<long long>(m_max));
    // A number already past a limit is pulled back in: 150 with max 100 and +1 writes 100, while
    // at 100 nothing is written or emitted.
    if (next == now)
        return;
    m_buddy->setText(QString::number(next));
    Q_EMIT changed();
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
