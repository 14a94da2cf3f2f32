/*
 * Builds live windows from design tables. buildControls walks the rows in order and looks up each
 * row's container among the controls already added, which is why a container must come earlier in
 * the table. Timers become VbTimer children of the form; every other row gets its widget from
 * makeWidget, then its shared settings from applyCommon. Each control is then named, tagged and
 * registered with the form. buildMenus builds each menu tree depth-first, so a submenu is
 * registered before its items.
 */
#include "designtable.h"

#include "commandbutton.h"
#include "controls.h"
#include "formwidget.h"
#include "frame.h"
#include "imagebox.h"
#include "label.h"
#include "line.h"
#include "menustyle.h"
#include "multilinetextbox.h"
#include "paths.h"
#include "picturebox.h"
#include "picturefile.h"
#include "shape.h"
#include "statusbar.h"
#include "vbcolor.h"
#include "vbtimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace design {
namespace {

// The desktop's horizontal scroll bar, reached by Tab as well. Qt turns such a bar's controls
// round so that its wheel runs as the desktop's (up moves it left); that turns the left and
// right arrows round too, which this bar sets back: each moves it the way it points.
class ScrollBar : public QScrollBar
{
public:
    // Horizontal only: this bar is used for the HScrollBar kind alone.
    explicit ScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
    {
        // Strong focus lets Tab reach the bar as well as a click.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // In a left-to-right layout, Left gives true != false, so it triggers SliderSingleStepSub.
        // In a right-to-left layout the same key gives true != true, so it triggers Add.
        const bool left = event->key() == Qt::Key_Left;
        // Other keys (Up, Down, PageUp, Home and so on) keep Qt's handling.
        if (!left && event->key() != Qt::Key_Right) {
            QScrollBar::keyPressEvent(event);
            return;
        }
        // Left points at the low end, or at the high one in a mirrored layout.
        triggerAction(left != isRightToLeft() ? SliderSingleStepSub : SliderSingleStepAdd);
        // Accepted so the arrow does not travel on to the parent widget.
        event->accept();
    }

    // The style draws no focus on a scroll bar: the thumb takes the focus frame that a check
    // box's or an option button's caption takes, so the keyboard's user sees where keys go.
    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QStyleOptionSlider bar;
        initStyleOption(&bar);
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        // The thumb's rect is shrunk by 2 pixels on each side, so the frame sits inside the
        // thumb's edge.
        mark.rect =
            style()
                ->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this)
                .adjusted(2, 2, -2, -2);
        QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, mark);
    }
};

// Returns nullptr for Timer rows; buildControls makes timers itself and never passes them here.
QWidget *makeWidget(const Control &c, QWidget *parent)
{
    switch (c.kind) {
    case Kind::Label: {
        auto *w = new Label(parent);
        w->setCaption(c.caption);
        w->setVbAlignment(c.alignment);
        // Only 0 makes a label transparent; the default -1 leaves it opaque.
        w->setTransparent(c.backStyle == 0);
        w->setBorder(c.border);
        return w;
    }
    case Kind::CommandButton: {
        auto *w = new CommandButton(parent);
        w->setText(c.caption);
        w->setPicture(loadPicture(c.picture));
        return w;
    }
    case Kind::CheckBox: {
        auto *w = new QCheckBox(c.caption, parent);
        // Only 1 ticks the box; any other value leaves it unticked.
        w->setChecked(c.value == 1);
        return w;
    }
    case Kind::OptionButton: {
        auto *w = new QRadioButton(c.caption, parent);
        w->setChecked(c.value == 1);
        return w;
    }
    case Kind::Frame: {
        auto *w = new Frame(parent);
        w->setTitle(c.caption);
        return w;
    }
    case Kind::TextBox: {
        // A single-line box takes the caption as its text.
        if (!c.multiLine)
            return new QLineEdit(c.caption, parent);
        auto *w = new MultiLineTextBox(parent);
        w->setText(c.caption);
        return w;
    }
    case Kind::ListBox: {
        auto *w = new QListWidget(parent);
        w->addItems(c.items);
        return w;
    }
    case Kind::ComboBox: {
        auto *w = new QComboBox(parent);
        w->setEditable(!c.listOnly);
        w->addItems(c.items);
        return w;
    }
    case Kind::HScrollBar: {
        auto *w = new ScrollBar(parent);
        // With tracking off, valueChanged fires on release, not while the thumb is dragged.
        w->setTracking(false);
        w->setRange(c.min, c.max);
        // A click in the trough then moves the value by one, the same as an arrow.
        w->setPageStep(1);
        w->setValue(c.value);
        return w;
    }
    case Kind::Image: {
        auto *w = new ImageBox(parent);
        w->setStretch(c.stretch);
        w->setBorder(c.border);
        w->setPicture(loadPicture(c.picture));
        return w;
    }
    case Kind::Shape: {
        auto *w = new Shape(parent);
        w->setKind(static_cast<Shape::Kind>(c.shape));
        w->setBorderWidth(c.borderWidth);
        // Numbers pass straight into Qt::PenStyle, whose order is 0 NoPen, 1 Solid, 2 Dash, 3 Dot,
        // 4 DashDot, 5 DashDotDot.
        w->setBorderStyle(static_cast<Qt::PenStyle>(c.borderStyle));
        w->setBorderColor(vb::toQColor(c.borderColor));
        // Only 1 makes a shape opaque; -1 keeps it transparent.
        w->setOpaque(c.backStyle == 1);
        // 0 is black and still fills; only a negative value leaves the shape unfilled.
        if (c.fillColor >= 0) {
            w->setFilled(true);
            w->setFillColor(vb::toQColor(c.fillColor));
        }
        return w;
    }
    case Kind::Line: {
        auto *w = new Line(parent);
        w->setBorderWidth(c.borderWidth);
        w->setBorderColor(vb::toQColor(c.borderColor));
        return w;
    }
    case Kind::PictureBox: {
        auto *w = new PictureBox(parent);
        w->setBorder(c.border);
        w->setPicture(loadPicture(c.picture));
        return w;
    }
    case Kind::StatusBar: {
        auto *w = new StatusBar(parent);
        for (const QString &text : c.items)
            w->addPanel(text);
        return w;
    }
    case Kind::Timer:
        break;
    }
    return nullptr;
}

void applyCommon(const Control &c, QWidget *w)
{
    // The font is touched only when a name or size is given; without either, the bold, italic and
    // underline flags are ignored. Example: arial(12, true) gives Arial, 12 pt, bold.
    if (!c.font.name.isEmpty() || c.font.size > 0) {
        QFont f = w->font();
        if (!c.font.name.isEmpty())
            f.setFamily(c.font.name);
        if (c.font.size > 0)
            f.setPointSizeF(c.font.size);
        f.setBold(c.font.bold);
        f.setItalic(c.font.italic);
        f.setUnderline(c.font.underline);
        w->setFont(f);
    }
    if (c.backColor >= 0)
        vbctl::setBackColor(w, c.backColor);
    if (c.foreColor >= 0)
        vbctl::setForeColor(w, c.foreColor);
    if (c.kind == Kind::Line) {
        // A line's four numbers are its endpoints, X1, Y1, X2, Y2, not a box.
        static_cast<::Line *>(w)->setPoints(c.left, c.top, c.width, c.height);
    } else {
        vbctl::setMeasure(w, vbctl::Measure::Left, c.left);
        vbctl::setMeasure(w, vbctl::Measure::Top, c.top);
        // An image without stretch keeps its picture's size, a combo box its own height.
        const bool ownSize = (c.kind == Kind::Image && !c.stretch &&
                              !static_cast<ImageBox *>(w)->picture().isNull());
        if (!ownSize) {
            vbctl::setMeasure(w, vbctl::Measure::Width, c.width);
            // A status bar without a height keeps the usual one.
            const bool keepHeight = c.kind == Kind::StatusBar && c.height <= 0;
            // When the height is refused, the widget keeps the width just set and takes its size
            // hint's height.
            if (!keepHeight && !vbctl::setMeasure(w, vbctl::Measure::Height, c.height))
                w->resize(w->width(), w->sizeHint().height());
        }
    }
    vbctl::setToolTip(w, c.toolTip);
    // Enabled and visible come last; a row with visible false is built hidden.
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
}

// A Menu with items becomes a QMenu and is registered itself; a command registers its QAction.
// holder is the menu bar or the parent QMenu.
void buildMenu(FormWidget *form, QWidget *holder, const Menu &m)
{
    QObject *control = nullptr;
    QAction *action = nullptr;
    if (!m.items.empty()) {
        auto *menu = new QMenu(m.caption, holder);
        menu->setStyle(menuStyle());
        action = menu->menuAction();
        holder->addAction(action);
        control = menu;
    } else {
        action = new QAction(m.caption, holder);
        // A separator skips makeMenuItem, so it never becomes checkable.
        if (m.caption == QLatin1String("-"))
            action->setSeparator(true);
        else
            vbctl::makeMenuItem(action);
        if (!m.shortcut.isEmpty())
            action->setShortcut(QKeySequence(m.shortcut));
        // Called after makeMenuItem, so a ticked item becomes checkable.
        vbctl::setChecked(action, m.checked);
        holder->addAction(action);
        control = action;
    }
    // For a submenu, these act on its menuAction, hiding or greying its entry in the parent.
    action->setEnabled(m.enabled);
    action->setVisible(m.visible);
    vbctl::setName(control, m.name, m.index);
    vbctl::setTag(control, m.tag);
    // The parent is registered before the recursion, so items follow it in the form's collection.
    form->addControl(control);
    if (auto *menu = qobject_cast<QMenu *>(control)) {
        for (const Menu &item : m.items)
            buildMenu(form, menu, item);
    }
}

} // namespace

Font arial(double size, bool bold)
{
    return {QStringLiteral("Arial"), size, bold};
}

Control control(Kind kind, const QString &name, int index, const QString &container, double left,
                double top, double width, double height, const QString &caption, const Font &font)
{
    Control c;
    c.kind = kind;
    c.name = name;
    c.index = index;
    c.container = container;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.caption = caption;
    c.font = font;
    return c;
}

Menu menuItem(const QString &name, const QString &caption, const QString &shortcut)
{
    Menu m;
    m.name = name;
    m.caption = caption;
    m.shortcut = shortcut;
    return m;
}

void buildControls(FormWidget *form, const std::vector<Control> &table)
{
    for (const Control &c : table) {
        QWidget *parent = form->clientArea();
        if (!c.container.isEmpty()) {
            // Parsing example: "Frame2(3)" gives open = 6, name "Frame2", mid(7) = "3)", chopped
            // to "3", index 3. "Frame1" has no bracket and gives index -1.
            const qsizetype open = c.container.indexOf(QLatin1Char('('));
            const QString name = open >= 0 ? c.container.left(open) : c.container;
            const int index = open >= 0 ? c.container.mid(open + 1).chopped(1).toInt() : -1;
            QObject *holder = form->control(name, index);
            // A missing holder, or one that is neither frame, picture box nor window (childArea
            // gives nullptr), skips the whole row.
            parent = holder ? vbctl::childArea(holder) : nullptr;
            if (!parent)
                continue;
        }
        QObject *control = nullptr;
        if (c.kind == Kind::Timer) {
            // Parented to the form widget, so Form::unload's findChildren finds it and stops it.
            auto *timer = new VbTimer(form);
            timer->setInterval(c.interval);
            timer->setEnabled(c.enabled);
            control = timer;
        } else {
            QWidget *w = makeWidget(c, parent);
            // Container, font, colours and geometry are applied before the name, so the name is
            // set last.
            applyCommon(c, w);
            control = w;
        }
        vbctl::setName(control, c.name, c.index);
        vbctl::setTag(control, c.tag);
        form->addControl(control);
    }
}

void buildMenus(FormWidget *form, const std::vector<Menu> &menus)
{
    for (const Menu &m : menus)
        buildMenu(form, form->menuBar(), m);
}

QImage loadPicture(const QString &path)
{
    // An empty name gives a null image without touching the disk.
    if (path.isEmpty())
        return QImage();
    // Resource and absolute paths are read as given; anything else is resolved under the program
    // folder.
    if (path.startsWith(QLatin1String(":/")) || QDir::isAbsolutePath(path))
        return readPicture(path);
    return readPicture(paths::resolvePath(paths::programFolder(), path));
}

} // namespace design
