#include "form1.h"

#include "cursorfile.h"
#include "filelistbox.h"
#include "messagebox.h"
#include "movielist.h"
#include "movieplayer.h"
#include "panel.h"
#include "resizerpanel.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace {

constexpr int titleHeight = 41;
constexpr int columnWidth = 162;
constexpr QSize columnDesignSize(columnWidth, 492);
constexpr int designItemHeight = 18;

QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The cursor of a Windows cursor file, with the hot spot its directory gives; none when the file
// is missing or is no cursor.
std::optional<QCursor> readCursor(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const auto hotSpot = cursorHotSpot(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "cur");
    const QImage image = reader.read();
    if (!hotSpot || image.isNull())
        return std::nullopt;
    return QCursor(QPixmap::fromImage(image), hotSpot->x(), hotSpot->y());
}

} // namespace

Form1::Form1(const QString &programFolder, PlayerFactory makePlayer, QWidget *parent)
    : QWidget(parent), ProgramFolder(programFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QLatin1String(title));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11, false));
    const QColor green(192, 220, 192);
    const QColor column(240, 202, 166);

    FlashControl1 = makePlayer(this);
    FlashControl1->setObjectName(QStringLiteral("FlashControl1"));
    connect(FlashControl1, &MoviePlayer::failedLater, this, &Form1::succeeded);

    Titolo = new Panel(QStringLiteral("Titolo"), green,
                       pixelFont(QStringLiteral("Courier New"), 19, true), this);
    QPalette tp = Titolo->palette();
    tp.setColor(QPalette::WindowText, QColor(0, 128, 0));
    Titolo->setPalette(tp);

    Files = new ResizerPanel(columnDesignSize, this);
    Files->setObjectName(QStringLiteral("Files"));
    Files->setAutoFillBackground(true);
    QPalette fp = Files->palette();
    fp.setColor(QPalette::Window, column);
    Files->setPalette(fp);

    const QFont buttonFont = pixelFont(QStringLiteral("Courier New"), 21, true);
    Esci = new Panel(QStringLiteral("Esci"), green, buttonFont, Files);
    Esci->setText(QStringLiteral("ESCI"));
    VaiIndietro = new Panel(QStringLiteral("VaiIndietro"), green, buttonFont, Files);
    VaiIndietro->setText(QStringLiteral("<"));
    for (Panel *button : {Esci, VaiIndietro})
        button->setFrameStyle(QFrame::Box | QFrame::Raised);

    CaricaSwf = new FileListBox(movieRoot(), Files);
    CaricaSwf->setObjectName(QStringLiteral("CaricaSwf"));
    CaricaSwf->setFont(pixelFont(QStringLiteral("Courier New"), 12, false));
    QPalette lp = CaricaSwf->palette();
    lp.setColor(QPalette::Base, column);
    CaricaSwf->setPalette(lp);

    Files->addChild(Esci, QRect(1, 1, 160, 32));
    Files->addChild(VaiIndietro, QRect(1, 33, 160, 32));
    Files->addChild(CaricaSwf, QRect(1, 65, 160, 426));
    connect(Files, &ResizerPanel::scaled, this, [this](double, double heightRatio) {
        CaricaSwf->setItemHeight(int(std::lround(designItemHeight * heightRatio)));
    });

    connect(Esci, &Panel::clicked, this, &Form1::EsciClick);
    connect(VaiIndietro, &Panel::clicked, this, &Form1::VaiIndietroClick);
    connect(CaricaSwf, &FileListBox::clicked, this, &Form1::CaricaSwfClick);
    connect(CaricaSwf, &FileListBox::mouseMoved, this, &Form1::CaricaSwfMouseMove);
    // Keys follow the mouse's rule, so that they too reach the root folder and one level below.
    connect(CaricaSwf, &FileListBox::keyPressed, this, &Form1::CaricaSwfMouseMove);
    connect(CaricaSwf, &FileListBox::failed, this, &Form1::succeeded);

    // Restored bounds; the program shows the window maximised.
    resize(794, 533);
    move(19, 42);
    FormCreate();
}

QString Form1::movieRoot() const
{
    return ProgramFolder + QStringLiteral("swf");
}

void Form1::FormCreate()
{
    if (!succeeded(CaricaSwf->setFileName(movieRoot())))
        return;
    m_cursor = readCursor(ProgramFolder + QStringLiteral("Hwarrow.cur"));
    if (!m_cursor)
        return;
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(Esci),
                       static_cast<QWidget *>(CaricaSwf), static_cast<QWidget *>(VaiIndietro),
                       static_cast<QWidget *>(Titolo), static_cast<QWidget *>(FlashControl1)})
        w->setCursor(*m_cursor);
}

void Form1::CaricaSwfClick()
{
    const QString path = CaricaSwf->fileName();
    // Compared as it is written: ".SWF" is no movie here.
    if (movielist::extensionOf(path) == QLatin1String(".swf")) {
        if (!succeeded(FlashControl1->setMovie(path)) || !succeeded(FlashControl1->play()) ||
            !succeeded(FlashControl1->gotoFrame(19)))
            return;
        Titolo->setText(movielist::fileNameOf(path).chopped(4));
    }
    CaricaSwf->setToolTip(path);
}

void Form1::VaiIndietroClick()
{
    if (!succeeded(CaricaSwf->setFileName(movieRoot())))
        return;
    CaricaSwf->setMask(QStringLiteral("*.*"));
}

void Form1::EsciClick()
{
    close();
}

void Form1::CaricaSwfMouseMove()
{
    CaricaSwf->setMask(CaricaSwf->directory() == movieRoot() ? QStringLiteral("*.*")
                                                             : QStringLiteral("*.swf"));
}

bool Form1::succeeded(const QString &failure)
{
    if (failure.isEmpty())
        return true;
    vb::MsgBox(failure, 16, QLatin1String(title));
    return false;
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The list has the keys at once, also where no window manager gives a new window the focus:
    // a switch user has no mouse to click the window first.
    activateWindow();
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutComponents();
}

void Form1::layoutComponents()
{
    const int below = height() - titleHeight;
    Titolo->setGeometry(0, 0, width(), titleHeight);
    Files->setGeometry(width() - columnWidth, titleHeight, columnWidth, below);
    FlashControl1->setGeometry(0, titleHeight, width() - columnWidth, below);
}
