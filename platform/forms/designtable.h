#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class FormWidget;
class QImage;

// A window's design values as data: one table of controls and one tree of menus, built,
// named and added to the window's control collection in table order. Windows then only
// wire their handlers and look controls up by name.
namespace design {

enum class Kind {
    Label,         // QLabel (Label)
    CommandButton, // CommandButton
    CheckBox,      // QCheckBox
    OptionButton,  // QRadioButton, exclusive within its container
    Frame,         // Frame (a QGroupBox); holds other controls
    TextBox,       // QLineEdit; MultiLineTextBox when `multiLine`
    ListBox,       // QListWidget
    ComboBox,      // QComboBox; its height follows the font
    HScrollBar,    // QScrollBar; valueChanged is the original Change (not while dragging)
    Image,         // ImageBox
    Shape,         // Shape
    Line,          // Line
    PictureBox,    // PictureBox; holds other controls
    StatusBar,     // StatusBar; `items` are the panels' texts
    Timer,         // VbTimer; `enabled` and `interval`
};

struct Font
{
    QString name = {}; // empty: the window's font
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The face most designs use.
Font arial(double size, bool bold = false);

struct Control
{
    Kind kind = Kind::Label;
    QString name = {};
    int index = -1; // a control array member when 0 or more
    // The frame or picture box it sits in, by name ("Frame1", "Frame2(3)"); empty for the
    // window's client area. It must come earlier in the table.
    QString container = {};
    // Twips in the container; a line's X1, Y1, X2, Y2.
    double left = 0, top = 0, width = 0, height = 0;
    QString caption = {}; // a text box's text
    Font font = {};
    long long backColor = -1; // &HBBGGRR; -1 keeps the style's colour
    long long foreColor = -1;
    bool visible = true;
    bool enabled = true;
    // A file: absolute, a Qt resource (":/..."), or relative to the program folder (found
    // without regard to case). A missing or unreadable file leaves no picture.
    QString picture = {};
    QString tag = {};
    QString toolTip = {};
    int alignment = 0;      // labels: 0 left, 1 right, 2 centre
    int backStyle = -1;     // labels, shapes: 0 transparent, 1 opaque; -1 the kind's own
                            // (labels opaque, shapes transparent)
    bool border = false;    // picture boxes, images, labels: BorderStyle 1
    bool multiLine = false; // text boxes: several lines with a vertical scroll bar
    bool stretch = false;   // images
    bool listOnly = false;  // combo boxes: Style 2, no typing
    int shape = 0;          // shapes: Shape::Kind
    int borderWidth = 1;    // shapes, lines (pixels)
    int borderStyle = 1;    // shapes: 0 none, 1 solid, 2 dashed, 3 dotted, 4 and 5 dash-dots
    long long borderColor = 0;
    long long fillColor = -1; // shapes: a solid fill when 0 or more
    int min = 0, max = 32767; // scroll bars
    int value = 0;            // scroll bars; check boxes (0/1); option buttons (1 selected)
    int interval = 0;         // timers (ms)
    QStringList items = {};   // list and combo boxes; status bar panels
};

struct Menu
{
    QString name = {};
    int index = -1;
    QString caption = {};  // "&" marks the access key; "-" alone makes a separator
    QString shortcut = {}; // "Ctrl+N"
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    QString tag = {};
    std::vector<Menu> items = {}; // a menu with items opens them; one without is a command
};

// A row of the given kind, name, array index (-1: none), container and place; the rest as
// the struct's defaults.
Control control(Kind kind, const QString &name, int index, const QString &container, double left,
                double top, double width, double height, const QString &caption = {},
                const Font &font = {});
// A menu item without an index.
Menu menuItem(const QString &name, const QString &caption, const QString &shortcut = {});

// Builds `table` into `form`. Rows whose container is missing are skipped.
void buildControls(FormWidget *form, const std::vector<Control> &table);
// Top-level menus go into the window's menu bar.
void buildMenus(FormWidget *form, const std::vector<Menu> &menus);

// Reads a picture named as in Control::picture; a null image when there is none.
QImage loadPicture(const QString &path);

} // namespace design
