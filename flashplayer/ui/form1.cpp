/*
 * Builds and runs the main window. createWidget makes the controls, places the buttons and list at
 * design rectangles inside the scaled right column, and connects their signals to the handlers.
 * layoutComponents, run on every resize, puts the title across the top, the column on the right
 * and the player in the rest. FormCreate, run on load, opens the movie root in the list and, when
 * the cursor file can be read, gives that cursor to the window and its controls. Every failure
 * text from a handler passes through succeeded, which shows it in a message box.
 */
#include "flashplayer/ui/form1.h"

#include "flashplayer/core/cursorfile.h"
#include "flashplayer/core/movielist.h"
#include "flashplayer/ui/cercavox9xapp.h"
#include "flashplayer/ui/filelistbox.h"
#include "flashplayer/ui/movieplayer.h"
#include "flashplayer/ui/panel.h"
#include "flashplayer/ui/resizerpanel.h"
#include "forms/formwidget.h"
#include "messagebox.h"
#include "paths.h"
#include "textcodec.h"

#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

#include <cstdlib>

namespace cercavox9x {

namespace {

// Design sizes in pixels: the title band's height and the right column's width and height at scale
// 1.
constexpr int titleHeight = 41;
constexpr int columnWidth = 162;
constexpr QSize columnDesignSize(columnWidth, 492);
// The list's line height at scale 1; the column's scaled signal multiplies it.
constexpr int designItemHeight = 18;

QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The cursor of a Windows cursor file, with the hot spot its directory gives; none when the file
// is missing, is no cursor, or is anything but a file of a cursor's size.
std::optional<QCursor> readCursor(const QString &path)
{
    // Each step can fail and ends in nullopt; makePointer builds the cursor from the decoded
    // picture and hot spot.
    const auto bytes = textcodec::readWhole(path, maxCursorFileSize);
    const auto cursor = bytes ? readCursorFile(*bytes) : std::nullopt;
    if (!cursor)
        return std::nullopt;
    return makePointer(cursor->picture, cursor->hotSpot);
}

// The window of a live window manager, read from the property `atom` of `window`; 0 for none.
xcb_window_t checkWindow(xcb_connection_t *c, xcb_window_t window, xcb_atom_t atom)
{
    // Asks for at most one 32-bit item of type WINDOW; a reply of any other length leaves found at
    // 0.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t found = 0;
    if (reply && xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
        found = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    // xcb allocates replies with malloc, so free releases them; a null reply is freed harmlessly.
    std::free(reply);
    return found;
}

// False on an X display where no window manager runs (a kiosk set-up): nobody maximises a
// window there. Other window systems maximise windows themselves.
bool windowsAreMaximised()
{
    // The offscreen platform answers as an X11 application too, with no connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    // Anything other than the xcb platform with a live connection counts as maximising.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !c)
        return true;
    static constexpr char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof(name) - 1, name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    if (atom == XCB_ATOM_NONE)
        return false;
    // A window manager that has ended may leave the root's property behind, naming a window
    // that no longer says so of itself.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t check = checkWindow(c, root, atom);
    // True only when the root names some window W and W's own property names W too.
    return check != 0 && checkWindow(c, check, atom) == check;
}

} // namespace

Form1::Form1(Cercavox9xApp &app)
    : Form(QStringLiteral("Form1")), m_app(app),
      ProgramFolder(paths::join(app.programFolder(), QString()))
{
}

FormWidget *Form1::createWidget()
{
    auto *w = new FormWidget(name());
    QWidget *client = w->clientArea();
    w->setWindowTitle(QLatin1String(Cercavox9xApp::title));
    w->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11, false));
    w->setOpenMaximized(true);
    const QColor green(192, 220, 192);
    const QColor column(240, 202, 166);

    // The app's factory makes the player, so whichever MoviePlayer the app was given is used, and
    // its late failures reach the same error box.
    MoviePlayer *player = m_app.makePlayer(client);
    player->setObjectName(QStringLiteral("FlashControl1"));
    connect(player, &MoviePlayer::failedLater, this, &Form1::succeeded);

    auto *titolo = new Panel(QStringLiteral("Titolo"), green,
                             pixelFont(QStringLiteral("Courier New"), 19, true), client);
    QPalette tp = titolo->palette();
    tp.setColor(QPalette::WindowText, QColor(0, 128, 0));
    titolo->setPalette(tp);

    auto *files = new ResizerPanel(columnDesignSize, client);
    files->setObjectName(QStringLiteral("Files"));
    files->setAutoFillBackground(true);
    QPalette fp = files->palette();
    fp.setColor(QPalette::Window, column);
    files->setPalette(fp);

    const QFont buttonFont = pixelFont(QStringLiteral("Courier New"), 21, true);
    auto *esci = new Panel(QStringLiteral("Esci"), green, buttonFont, files);
    esci->setText(QStringLiteral("ESCI"));
    auto *vaiIndietro = new Panel(QStringLiteral("VaiIndietro"), green, buttonFont, files);
    vaiIndietro->setText(QStringLiteral("<"));
    for (Panel *button : {esci, vaiIndietro})
        button->setFrameStyle(QFrame::Box | QFrame::Raised);

    auto *list = new FileListBox(movieRoot(), files);
    list->setObjectName(QStringLiteral("CaricaSwf"));
    list->setFont(pixelFont(QStringLiteral("Courier New"), 12, false));
    QPalette lp = list->palette();
    lp.setColor(QPalette::Base, column);
    list->setPalette(lp);

    // Rectangles in the column's design space: two 32-pixel buttons at the top and the list from
    // 65 down to 491, inside the 492-pixel design height.
    files->addChild(esci, QRect(1, 1, 160, 32));
    files->addChild(vaiIndietro, QRect(1, 33, 160, 32));
    files->addChild(list, QRect(1, 65, 160, 426));
    // Rows follow the column's vertical scale: at heightRatio 1.5 each line is lround(18 * 1.5) =
    // 27 pixels.
    connect(files, &ResizerPanel::scaled, list, [list](double, double heightRatio) {
        list->setItemHeight(int(std::lround(designItemHeight * heightRatio)));
    });

    for (QObject *control : {static_cast<QObject *>(player), static_cast<QObject *>(files),
                             static_cast<QObject *>(list), static_cast<QObject *>(vaiIndietro),
                             static_cast<QObject *>(esci), static_cast<QObject *>(titolo)})
        w->addControl(control);

    connect(esci, &Panel::clicked, this, &Form1::EsciClick);
    connect(vaiIndietro, &Panel::clicked, this, &Form1::VaiIndietroClick);
    connect(list, &FileListBox::clicked, this, &Form1::CaricaSwfClick);
    connect(list, &FileListBox::mouseMoved, this, &Form1::CaricaSwfMouseMove);
    // Keys follow the mouse's rule, so that they too reach the root folder and one level below.
    connect(list, &FileListBox::keyPressed, this, &Form1::CaricaSwfMouseMove);
    // A folder the list fails to open shows its text in the error box.
    connect(list, &FileListBox::failed, this, &Form1::succeeded);
    // Each resize of the form widget lays out the three areas again.
    connect(w, &FormWidget::resized, this, &Form1::layoutComponents);

    // Restored bounds; the window opens maximised. Without a window manager to maximise it,
    // it takes the screen's work area itself before it is first shown.
    w->resize(794, 533);
    w->move(19, 42);
    if (!windowsAreMaximised())
        w->setGeometry(w->screen()->availableGeometry());
    return w;
}

void Form1::onLoad()
{
    FormCreate();
}

QString Form1::movieRoot() const
{
    // A program folder of /opt/c/ gives /opt/c/swf, with no separator at the end, the same form
    // FileListBox::directory returns, so CaricaSwfMouseMove can compare the two.
    return ProgramFolder + QStringLiteral("swf");
}

Panel *Form1::Titolo() const
{
    return ctl<Panel>(QStringLiteral("Titolo"));
}

ResizerPanel *Form1::Files() const
{
    return ctl<ResizerPanel>(QStringLiteral("Files"));
}

Panel *Form1::Esci() const
{
    return ctl<Panel>(QStringLiteral("Esci"));
}

Panel *Form1::VaiIndietro() const
{
    return ctl<Panel>(QStringLiteral("VaiIndietro"));
}

FileListBox *Form1::CaricaSwf() const
{
    return ctl<FileListBox>(QStringLiteral("CaricaSwf"));
}

MoviePlayer *Form1::FlashControl1() const
{
    return ctl<MoviePlayer>(QStringLiteral("FlashControl1"));
}

void Form1::FormCreate()
{
    // If the root cannot be opened, the error is shown and no cursor is loaded.
    if (!succeeded(CaricaSwf()->setFileName(movieRoot())))
        return;
    m_cursor = readCursor(ProgramFolder + QStringLiteral("Hwarrow.cur"));
    // Without a readable cursor file, every control keeps its default cursor.
    if (!m_cursor)
        return;
    // The player gets the cursor too, which FlashControl then shows over the movie wherever the
    // page asks for the arrow.
    for (QWidget *w : {static_cast<QWidget *>(widget()), static_cast<QWidget *>(Esci()),
                       static_cast<QWidget *>(CaricaSwf()), static_cast<QWidget *>(VaiIndietro()),
                       static_cast<QWidget *>(Titolo()), static_cast<QWidget *>(FlashControl1())})
        w->setCursor(*m_cursor);
}

void Form1::CaricaSwfClick()
{
    // Empty when nothing is selected; then no movie is loaded and the tooltip is cleared.
    const QString path = CaricaSwf()->fileName();
    // Compared as it is written: ".SWF" is no movie here.
    if (movielist::extensionOf(path) == QLatin1String(".swf")) {
        // Stops at the first failing call, after its message, so the title keeps the previous
        // name.
        MoviePlayer *player = FlashControl1();
        if (!succeeded(player->setMovie(path)) || !succeeded(player->play()) ||
            !succeeded(player->gotoFrame(19)))
            return;
        // chopped(4) drops the ".swf": "gatto.swf" shows as "gatto".
        Titolo()->setText(movielist::fileNameOf(path).chopped(4));
    }
    // The tooltip shows the full path for folders and other files as well.
    CaricaSwf()->setToolTip(path);
}

void Form1::VaiIndietroClick()
{
    if (!succeeded(CaricaSwf()->setFileName(movieRoot())))
        return;
    // Back at the root, every entry is listed again.
    CaricaSwf()->setMask(QStringLiteral("*.*"));
}

void Form1::EsciClick()
{
    unload();
}

void Form1::CaricaSwfMouseMove()
{
    FileListBox *list = CaricaSwf();
    // directory() is read again at each movement or key, so the mask always follows whichever
    // folder is open.
    list->setMask(list->directory() == movieRoot() ? QStringLiteral("*.*")
                                                   : QStringLiteral("*.swf"));
}

bool Form1::succeeded(const QString &failure)
{
    if (failure.isEmpty())
        return true;
    vb::MsgBox(failure, 16, QLatin1String(Cercavox9xApp::title));
    return false;
}

void Form1::layoutComponents()
{
    const QWidget *client = widget()->clientArea();
    // A client area of 800x600 gives a title of 800x41, a column at x 638 of 162x559 and a player
    // of 638x559.
    const int width = client->width(), below = client->height() - titleHeight;
    Titolo()->setGeometry(0, 0, width, titleHeight);
    Files()->setGeometry(width - columnWidth, titleHeight, columnWidth, below);
    FlashControl1()->setGeometry(0, titleHeight, width - columnWidth, below);
}

} // namespace cercavox9x
