/*
 * Gives one set of accessors for names, measures in twips, caption, tooltip, tag, check mark,
 * visibility, enabled state and colours over the different Qt objects a form holds, choosing the
 * behaviour with qobject_cast. Values that Qt does not keep as the program wrote them are stored
 * as dynamic properties on the object. Measures take special paths for lines, top-level windows,
 * status bars and combo boxes. The rest go through stored twips, so a value reads back exactly
 * while the widget keeps the pixel rectangle it produced.
 */
#include "controls.h"

#include "formwidget.h"
#include "label.h"
#include "line.h"
#include "picturebox.h"
#include "shape.h"
#include "statusbar.h"
#include "twips.h"
#include "vbcolor.h"
#include "vbtimer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>

namespace vbctl {
namespace {

const char *const kTag = "vbTag";
const char *const kBackColor = "vbBackColor";
const char *const kForeColor = "vbForeColor";
const char *const kToolTip = "vbToolTipText";
// The twips a control was given and the pixel rectangle they made: while the widget still
// has that rectangle, reading returns the twips exactly as written.
const char *const kTwips = "vbTwips";
const char *const kTwipsPixels = "vbTwipsPixels";

QWidget *asWidget(const QObject *control)
{
    // Returns nullptr for anything that is not a widget, such as an action.
    return qobject_cast<QWidget *>(const_cast<QObject *>(control));
}

// A control with a place and size: any widget but a menu.
QWidget *placed(const QObject *control)
{
    return qobject_cast<const QMenu *>(control) ? nullptr : asWidget(control);
}

bool isWindow(const QObject *control)
{
    return qobject_cast<const FormWidget *>(control) != nullptr;
}

QRectF storedTwips(const QWidget *w)
{
    // The stored twips are returned only while the geometry still equals the rectangle they
    // produced; otherwise pixels are converted. For example, 100 twips at 15 per pixel round to 7
    // pixels, which would read back as 105. While the widget stays 7 pixels wide, the stored 100
    // is returned instead.
    const QVariant px = w->property(kTwipsPixels);
    if (px.isValid() && px.toRect() == w->geometry())
        return w->property(kTwips).toRectF();
    const double t = twips::perPixel();
    const QRect g = w->geometry();
    return QRectF(g.x() * t, g.y() * t, g.width() * t, g.height() * t);
}

void applyTwips(QWidget *w, const QRectF &tw)
{
    const int x = twips::toPixelsRounded(tw.x());
    const int y = twips::toPixelsRounded(tw.y());
    // Width and height are clamped at zero.
    const int width = std::max(0, twips::toPixelsRounded(tw.width()));
    const int height = std::max(0, twips::toPixelsRounded(tw.height()));
    w->setGeometry(x, y, width, height);
    w->setProperty(kTwips, tw);
    // The rectangle is recorded after setGeometry, so storedTwips compares against the geometry
    // the widget really took, even if Qt bounded the size.
    w->setProperty(kTwipsPixels, w->geometry());
}

// A window's measures are its outer frame on the screen.
double windowMeasure(const QWidget *w, Measure m)
{
    // frameGeometry includes the title bar and borders, unlike geometry().
    const QRect f = w->frameGeometry();
    const double t = twips::perPixel();
    switch (m) {
    case Measure::Left:
        return f.x() * t;
    case Measure::Top:
        return f.y() * t;
    case Measure::Width:
        return f.width() * t;
    case Measure::Height:
        return f.height() * t;
    }
    return 0;
}

void setWindowMeasure(QWidget *w, Measure m, double tw)
{
    const int px = twips::toPixelsRounded(tw);
    const QRect f = w->frameGeometry();
    // Width and Height set the outer size, so the inner part loses the decorations. For example,
    // 8000 twips at 15 per pixel give 533 pixels; with 16 pixels of frame, the inner width is 517.
    const QSize frame = f.size() - w->size();
    switch (m) {
    case Measure::Left:
        w->move(px, f.y());
        break;
    case Measure::Top:
        w->move(f.x(), px);
        break;
    case Measure::Width:
        w->resize(std::max(0, px - frame.width()), w->height());
        break;
    case Measure::Height:
        w->resize(w->width(), std::max(0, px - frame.height()));
        break;
    }
}

// Text fields and lists colour their text area; other controls the role they fill with.
bool hasTextArea(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QComboBox *>(w);
}

QPalette::ColorRole backRole(const QWidget *w)
{
    return hasTextArea(w) ? QPalette::Base : w->backgroundRole();
}

QPalette::ColorRole foreRole(const QWidget *w)
{
    return hasTextArea(w) ? QPalette::Text : w->foregroundRole();
}

} // namespace

void setName(QObject *control, const QString &name, int index)
{
    // A non-negative index marks a member of a control array: "Cmd" with index 2 becomes "Cmd(2)".
    // A negative index keeps the plain name.
    control->setObjectName(index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name);
}

QString name(const QObject *control)
{
    const QString full = control->objectName();
    const qsizetype open = full.indexOf(QLatin1Char('('));
    // The part from the first parenthesis on is dropped only when the name ends with ')', so
    // "Cmd(2)" gives "Cmd".
    return open >= 0 && full.endsWith(QLatin1Char(')')) ? full.left(open) : full;
}

int index(const QObject *control)
{
    // Returns -1 for a name that does not end in a parenthesised number. The pattern is static, so
    // it is compiled once.
    static const QRegularExpression member(QStringLiteral("^[^(]*\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = member.match(control->objectName());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool isLine(const QObject *control)
{
    return qobject_cast<const Line *>(control) != nullptr;
}

bool hasMeasure(const QObject *control, Measure)
{
    // Every placed control has all four measures, whichever one is asked.
    return placed(control) != nullptr;
}

double measure(const QObject *control, Measure m)
{
    const QWidget *w = placed(control);
    if (!w)
        return 0;
    // A line's measures are its end points as Line stores them: Left and Top are the first point,
    // Width and Height the second.
    if (const auto *line = qobject_cast<const Line *>(control)) {
        switch (m) {
        case Measure::Left:
            return line->x1();
        case Measure::Top:
            return line->y1();
        case Measure::Width:
            return line->x2();
        case Measure::Height:
            return line->y2();
        }
    }
    // Only a form that is a top-level window reads its outer frame; an embedded form goes through
    // the stored twips below.
    if (isWindow(control) && w->isWindow())
        return windowMeasure(w, m);
    const QRectF tw = storedTwips(w);
    switch (m) {
    case Measure::Left:
        return tw.x();
    case Measure::Top:
        return tw.y();
    case Measure::Width:
        return tw.width();
    case Measure::Height:
        return tw.height();
    }
    return 0;
}

bool setMeasure(QObject *control, Measure m, double value)
{
    QWidget *w = placed(control);
    if (!w)
        return false;
    if (auto *line = qobject_cast<Line *>(control)) {
        line->setPoints(
            m == Measure::Left ? value : line->x1(), m == Measure::Top ? value : line->y1(),
            m == Measure::Width ? value : line->x2(), m == Measure::Height ? value : line->y2());
        return true;
    }
    if (qobject_cast<QComboBox *>(control) && m == Measure::Height)
        return false; // its height follows its font
    if (auto *bar = qobject_cast<StatusBar *>(control)) {
        if (m != Measure::Height)
            return false; // aligned to the bottom
        bar->setBarHeight(twips::toPixelsRounded(value));
        return true;
    }
    if (isWindow(control) && w->isWindow()) {
        setWindowMeasure(w, m, value);
        return true;
    }
    // Starting from the stored twips keeps the untouched measures exactly as written, instead of
    // rounding them through pixels.
    QRectF tw = storedTwips(w);
    switch (m) {
    case Measure::Left:
        tw.moveLeft(value);
        break;
    case Measure::Top:
        tw.moveTop(value);
        break;
    case Measure::Width:
        tw.setWidth(value);
        break;
    case Measure::Height:
        tw.setHeight(value);
        break;
    }
    applyTwips(w, tw);
    return true;
}

bool hasCaption(const QObject *control)
{
    return isWindow(control) || qobject_cast<const QAction *>(control) ||
           qobject_cast<const QMenu *>(control) || qobject_cast<const Label *>(control) ||
           qobject_cast<const QLabel *>(control) ||
           qobject_cast<const QAbstractButton *>(control) ||
           qobject_cast<const QGroupBox *>(control);
}

QString caption(const QObject *control)
{
    if (isWindow(control))
        return static_cast<const QWidget *>(control)->windowTitle();
    if (const auto *a = qobject_cast<const QAction *>(control))
        return a->text();
    if (const auto *menu = qobject_cast<const QMenu *>(control))
        return menu->title();
    if (const auto *l = qobject_cast<const Label *>(control))
        return l->caption();
    if (const auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (const auto *b = qobject_cast<const QAbstractButton *>(control))
        return b->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(control))
        return g->title();
    return QString();
}

void setCaption(QObject *control, const QString &text)
{
    if (isWindow(control))
        static_cast<QWidget *>(control)->setWindowTitle(text);
    else if (auto *a = qobject_cast<QAction *>(control))
        a->setText(text);
    else if (auto *menu = qobject_cast<QMenu *>(control))
        menu->setTitle(text);
    else if (auto *l = qobject_cast<Label *>(control))
        l->setCaption(text);
    else if (auto *l = qobject_cast<QLabel *>(control)) {
        // Set as plain text, so a caption such as "<b>x" shows its characters instead of being
        // read as markup.
        l->setTextFormat(Qt::PlainText);
        l->setText(text);
    } else if (auto *b = qobject_cast<QAbstractButton *>(control))
        b->setText(text);
    else if (auto *g = qobject_cast<QGroupBox *>(control))
        g->setTitle(text);
}

// Windows and menu items have no tooltip.
QString toolTip(const QObject *control)
{
    const QWidget *w = asWidget(control);
    if (!w || isWindow(control) || qobject_cast<const QMenu *>(control))
        return QString();
    // Returns the text as the program set it, falling back to Qt's tooltip when setToolTip was
    // never used.
    const QVariant text = w->property(kToolTip);
    return text.isValid() ? text.toString() : w->toolTip();
}

void setToolTip(QObject *control, const QString &text)
{
    QWidget *w = asWidget(control);
    if (!w || isWindow(control) || qobject_cast<QMenu *>(control))
        return;
    // Qt shows a tooltip that looks like markup as rich text; a file or user name such as
    // "<b>x" must show as it is, so it goes in escaped and the text itself is kept.
    w->setProperty(kToolTip, text);
    w->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text);
}

QString tag(const QObject *control)
{
    // An unset tag reads as an empty string.
    return control->property(kTag).toString();
}

void setTag(QObject *control, const QString &text)
{
    control->setProperty(kTag, text);
}

QWidget *childArea(QObject *container)
{
    // Returns the widget that holds a container's children: a form's or picture box's inner area,
    // or a frame itself. Any other object gives nullptr.
    if (auto *form = qobject_cast<FormWidget *>(container))
        return form->clientArea();
    if (auto *pic = qobject_cast<PictureBox *>(container))
        return pic->clientArea();
    if (auto *frame = qobject_cast<QGroupBox *>(container))
        return frame;
    return nullptr;
}

bool checked(const QObject *control)
{
    if (const auto *a = qobject_cast<const QAction *>(control))
        return a->isChecked();
    if (const auto *b = qobject_cast<const QAbstractButton *>(control))
        return b->isChecked();
    return false;
}

void setChecked(QObject *control, bool on)
{
    if (auto *a = qobject_cast<QAction *>(control)) {
        // Only a ticked item is checkable: an unticked one shows no empty box.
        a->setCheckable(on);
        a->setChecked(on);
    } else if (auto *b = qobject_cast<QAbstractButton *>(control)) {
        b->setChecked(on);
    }
}

void makeMenuItem(QAction *item)
{
    // Runs before any handler: undo Qt's own toggle, leaving the mark to the program.
    QObject::connect(item, &QAction::triggered, item,
                     [item](bool toggled) { item->setChecked(!toggled); });
}

bool visible(const QObject *control)
{
    // A menu's visibility and enabled state live on its menuAction, the entry that opens it from
    // its parent.
    if (const auto *menu = qobject_cast<const QMenu *>(control))
        return menu->menuAction()->isVisible();
    if (const auto *a = qobject_cast<const QAction *>(control))
        return a->isVisible();
    // isHidden reports the widget's own setting, so a control inside a hidden container still
    // reads as visible.
    if (const QWidget *w = asWidget(control))
        return !w->isHidden();
    return false;
}

void setVisible(QObject *control, bool on)
{
    if (auto *menu = qobject_cast<QMenu *>(control))
        menu->menuAction()->setVisible(on);
    else if (auto *a = qobject_cast<QAction *>(control))
        a->setVisible(on);
    else if (QWidget *w = asWidget(control))
        w->setVisible(on);
}

bool enabled(const QObject *control)
{
    if (const auto *t = qobject_cast<const VbTimer *>(control))
        return t->enabled();
    if (const auto *menu = qobject_cast<const QMenu *>(control))
        return menu->menuAction()->isEnabled();
    if (const auto *a = qobject_cast<const QAction *>(control))
        return a->isEnabled();
    // Reads the widget's own flag rather than isEnabled(), so a control in a disabled container
    // still reads as enabled.
    if (const QWidget *w = asWidget(control))
        return !w->testAttribute(Qt::WA_ForceDisabled);
    return false;
}

void setEnabled(QObject *control, bool on)
{
    if (auto *t = qobject_cast<VbTimer *>(control))
        t->setEnabled(on);
    else if (auto *menu = qobject_cast<QMenu *>(control))
        menu->menuAction()->setEnabled(on);
    else if (auto *a = qobject_cast<QAction *>(control))
        a->setEnabled(on);
    else if (QWidget *w = asWidget(control))
        w->setEnabled(on);
}

long long backColor(const QObject *control)
{
    // A colour set through setBackColor is returned as stored. Otherwise it is read from the
    // palette role that control fills with.
    const QVariant stored = control->property(kBackColor);
    if (stored.isValid())
        return stored.toLongLong();
    if (const auto *pic = qobject_cast<const PictureBox *>(control))
        return vb::fromQColor(pic->backColor());
    if (const auto *shape = qobject_cast<const Shape *>(control))
        return vb::fromQColor(shape->backColor());
    if (const auto *form = qobject_cast<const FormWidget *>(control))
        return vb::fromQColor(form->clientArea()->palette().color(QPalette::Window));
    if (const QWidget *w = asWidget(control))
        return vb::fromQColor(w->palette().color(backRole(w)));
    return 0;
}

void setBackColor(QObject *control, long long bbggrr)
{
    const QColor c = vb::toQColor(bbggrr);
    // Kept masked to the low 24 bits; for example, 0x1FF0000 is stored as 0xFF0000.
    control->setProperty(kBackColor, bbggrr & 0xFFFFFF);
    if (auto *pic = qobject_cast<PictureBox *>(control)) {
        pic->setBackColor(c);
    } else if (auto *shape = qobject_cast<Shape *>(control)) {
        shape->setBackColor(c);
    } else if (auto *form = qobject_cast<FormWidget *>(control)) {
        QPalette pal = form->clientArea()->palette();
        pal.setColor(QPalette::Window, c);
        form->clientArea()->setPalette(pal);
        // Without auto-fill, the client area would not paint the new window colour.
        form->clientArea()->setAutoFillBackground(true);
    } else if (QWidget *w = asWidget(control)) {
        QPalette pal = w->palette();
        const QPalette::ColorRole role = backRole(w);
        pal.setColor(role, c);
        w->setPalette(pal);
        // A transparent label stays transparent; buttons paint their own face.
        if (!hasTextArea(w) && !qobject_cast<Label *>(control) &&
            !qobject_cast<QPushButton *>(control))
            w->setAutoFillBackground(true);
    }
}

long long foreColor(const QObject *control)
{
    // Mirrors backColor, but shapes and forms have no case of their own: they read the palette's
    // foreground role.
    const QVariant stored = control->property(kForeColor);
    if (stored.isValid())
        return stored.toLongLong();
    if (const auto *pic = qobject_cast<const PictureBox *>(control))
        return vb::fromQColor(pic->foreColor());
    if (const QWidget *w = asWidget(control))
        return vb::fromQColor(w->palette().color(foreRole(w)));
    return 0;
}

void setForeColor(QObject *control, long long bbggrr)
{
    const QColor c = vb::toQColor(bbggrr);
    control->setProperty(kForeColor, bbggrr & 0xFFFFFF);
    if (auto *pic = qobject_cast<PictureBox *>(control)) {
        pic->setForeColor(c);
    } else if (QWidget *w = asWidget(control)) {
        QPalette pal = w->palette();
        pal.setColor(foreRole(w), c);
        w->setPalette(pal);
    }
}

} // namespace vbctl
