#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

// The keyboard focus as the style marks a control (around a check box's or an option
// button's caption), seen in grabs of the control with the focus and without.
namespace focusframe {

// The smallest rectangle holding every pixel where two grabs of one size differ; empty when
// they are alike.
inline QRect changedArea(const QImage &before, const QImage &after)
{
    QRect area;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// `unmarked`, a grab of `w` without the focus, with the style's focus frame drawn around
// `area` as for `w` in its present state (given the focus by the keyboard).
inline QImage framed(QImage unmarked, const QWidget *w, const QRect &area)
{
    QStyleOptionFocusRect frame;
    frame.initFrom(w);
    frame.rect = area;
    QPainter painter(&unmarked);
    w->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, w);
    return unmarked;
}

} // namespace focusframe
