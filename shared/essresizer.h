#pragma once

#include "clsresize.h"

#include <QList>
#include <QPointer>
#include <QSize>

class FormWidget;
class QWidget;

// Stands in for the resizer control of the splash and the level menu: the window calls
// load() when it loads and resize() whenever it is resized. It keeps every control in its
// design proportion to the window, as clsResize does, and also scales the fonts and the
// button pictures by the smaller of the two ratios, so that a full screen of any size
// shows the design's look, only larger.
class EssResizer
{
public:
    // Records the window's design geometry, fonts and button pictures.
    void load(FormWidget *form);
    // Rescales to the window's present inner size.
    void resize();

private:
    struct Record
    {
        QPointer<QWidget> widget;
        qreal pointSize = 0;
        QSize iconSize;
    };

    clsResize m_geometry;
    QPointer<FormWidget> m_form;
    QList<Record> m_records;
    double m_width = 0;
    double m_height = 0;
};
