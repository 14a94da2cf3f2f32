#pragma once

#include <QString>

class QObject;

// Access to the controls of a window the way the original programs see them: by name and
// array index, with twips geometry, Caption, ToolTipText and Tag. Controls are ordinary Qt
// widgets (or QActions for menu items, VbTimer for timers); these functions hide the
// differences between kinds.
namespace vbctl {

// A control's program name. A member of a control array carries its index: objectName
// "Label3(4)", name "Label3", index 4. A control outside any array has index -1.
void setName(QObject *control, const QString &name, int index = -1);
QString name(const QObject *control);
int index(const QObject *control);

// Geometry in twips, relative to the container's client area, as floating-point values
// (the pixel geometry follows, rounded). A line control's four measures are X1, Y1, X2, Y2.
enum class Measure { Left, Top, Width, Height };
// False when the control has no such measure (menu item, timer).
bool hasMeasure(const QObject *control, Measure m);
double measure(const QObject *control, Measure m);
// False when the control refuses the value (a combo box's height, a measure it lacks).
bool setMeasure(QObject *control, Measure m, double twips);
bool isLine(const QObject *control);

// Caption: a label's or button's text, a frame's title, a menu item's text, a window's title.
bool hasCaption(const QObject *control);
QString caption(const QObject *control);
// Ignored by a control without a caption.
void setCaption(QObject *control, const QString &text);

QString toolTip(const QObject *control);
void setToolTip(QObject *control, const QString &text);

// Tag: free text every control and window carries ("" at first).
QString tag(const QObject *control);
void setTag(QObject *control, const QString &text);

} // namespace vbctl
