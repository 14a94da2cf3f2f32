/*
 * Builds a raised label with a centred caption and a filled background in the given colour. A
 * left-button release that lands inside it becomes the clicked signal.
 */
#include "flashplayer/ui/panel.h"

#include <QMouseEvent>

namespace cercavox9x {

Panel::Panel(const QString &name, const QColor &background, const QFont &font, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText); // the title is a file name, whatever it looks like
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setFont(font);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
}

void Panel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release counts only while the pointer is still inside, so moving off the panel before
    // letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace cercavox9x
