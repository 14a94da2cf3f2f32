#pragma once

#include <QString>

class QAction;
class QObject;
class QWidget;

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
// Never read as markup: a label shows "<b>" as it is.
bool hasCaption(const QObject *control);
QString caption(const QObject *control);
// Ignored by a control without a caption.
void setCaption(QObject *control, const QString &text);

// ToolTipText, shown as plain text even when it looks like markup.
QString toolTip(const QObject *control);
void setToolTip(QObject *control, const QString &text);

// Tag: free text every control and window carries ("" at first).
QString tag(const QObject *control);
void setTag(QObject *control, const QString &text);

// Further properties every program sets on controls.

// Where a control's child controls go: a window's client area, a picture box's client area, a
// frame itself; nullptr for other kinds.
QWidget *childArea(QObject *container);

// Value of check boxes and option buttons, check mark of menu items.
bool checked(const QObject *control);
void setChecked(QObject *control, bool on);
// Makes a menu item's check mark change only when the program sets it, as in the original
// (Qt would toggle it on every click). A menu item is checkable only while setChecked has it
// ticked.
void makeMenuItem(QAction *item);

// Visible and Enabled as the control's own setting (a control inside a hidden frame still
// reads as visible). Timers: Enabled only. Menus: both.
bool visible(const QObject *control);
void setVisible(QObject *control, bool on);
bool enabled(const QObject *control);
void setEnabled(QObject *control, bool on);

// BackColor and ForeColor as &HBBGGRR numbers. Setting a picture box's BackColor erases its
// drawing; a window's BackColor is its client area's. Reading a colour never set gives the
// one shown (the style's default).
long long backColor(const QObject *control);
void setBackColor(QObject *control, long long bbggrr);
long long foreColor(const QObject *control);
void setForeColor(QObject *control, long long bbggrr);

} // namespace vbctl
