/*
 * Keeps a bar of text panels on the bottom edge of its container. The constructor watches the
 * container's resize events, and align() runs after each one and after a height change. Panels are
 * QLabels kept in m_panels in the order they were added, and the public panel numbers are 1-based
 * indexes into that list.
 */
#include "statusbar.h"

#include "twips.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

StatusBar::StatusBar(QWidget *container) : QWidget(container)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
    setAutoFillBackground(true);
    // The width set here is replaced by the align() call below.
    resize(container->width(), twips::toPixelsRounded(375));
    container->installEventFilter(this);
    align();
}

int StatusBar::addPanel(const QString &text, double minWidthTwips)
{
    auto *panel = new QLabel(text, this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    panel->setMinimumWidth(twips::toPixelsRounded(minWidthTwips));
    panel->setContentsMargins(4, 0, 4, 0);
    // Panels sit left to right; the stretch at the end keeps them at their own width.
    m_layout->insertWidget(m_layout->count() - 1, panel);
    m_panels.append(panel);
    // The new panel is the last one, so its number equals the count: the third panel returns 3.
    return panelCount();
}

QString StatusBar::panelText(int panel) const
{
    if (panel < 1 || panel > panelCount())
        return QString();
    return m_panels.at(panel - 1)->text();
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    if (panel < 1 || panel > panelCount())
        return;
    m_panels.at(panel - 1)->setText(text);
}

bool StatusBar::panelVisible(int panel) const
{
    return panel >= 1 && panel <= panelCount() && !m_panels.at(panel - 1)->isHidden();
}

void StatusBar::setPanelVisible(int panel, bool on)
{
    if (panel < 1 || panel > panelCount())
        return;
    m_panels.at(panel - 1)->setVisible(on);
}

void StatusBar::setBarHeight(int px)
{
    // Negative heights become 0. align() then moves the top edge so the bottom stays on the
    // container's lower edge.
    resize(width(), std::max(0, px));
    align();
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        align();
    // The event is not consumed, so the container still gets its resize.
    return QWidget::eventFilter(watched, event);
}

void StatusBar::align()
{
    if (QWidget *container = parentWidget())
        setGeometry(0, container->height() - height(), container->width(), height());
}
