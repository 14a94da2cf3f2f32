/*
 * Paints a frame by hand: two offset rectangles in the palette's Mid and Light colours, whose top
 * edge drops to the caption's middle, then the caption on a patch of background.
 */
#include "frame.h"

#include <QPainter>

Frame::Frame(QWidget *parent) : QGroupBox(parent)
{
    setAutoFillBackground(true);
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    // The top line runs through the middle of the caption.
    const int top = title().isEmpty() ? 0 : fm.height() / 2;
    // Example: a 14 px font puts the top line at y 7.
    const QRect box = rect().adjusted(0, top, -1, -1);
    const QColor shadow = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    p.setPen(shadow);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(light);
    p.drawRect(box.adjusted(1, 1, 0, 0));
    if (title().isEmpty())
        return;
    QString text = title();
    text.remove(QLatin1Char('&')); // the access key is not drawn
    const QRect textRect(8, 0, fm.horizontalAdvance(text) + 4, fm.height());
    // Starting 8 px in and 4 px wider than the text, the patch hides the border behind the
    // caption.
    p.fillRect(textRect, palette().color(backgroundRole()));
    p.setPen(palette().color(foregroundRole()));
    p.drawText(textRect, Qt::AlignCenter, text);
}
