#include "maze/ui/formavvio.h"

#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "forms/mousewatcher.h"
#include "maze/ui/formmenu.h"
#include "maze/ui/trivantiapp.h"
#include "translateform.h"
#include "windowhelpers.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>

#include <algorithm>

namespace trivanti {

namespace {

using design::Control;
using design::Kind;

constexpr long long kBlu = 0x800000;

std::vector<Control> controlli(const TrivantiApp &app)
{
    std::vector<Control> t;
    Control avvio = design::control(Kind::CommandButton, QStringLiteral("Command1"), -1, {}, 2280,
                                    4200, 3015, 1215, QStringLiteral("&Avvio"),
                                    {QStringLiteral("Comic Sans MS"), 24, true});
    avvio.picture = app.programFile(QStringLiteral("immagini/avvio.png"));
    t.push_back(avvio);

    Control figura =
        design::control(Kind::Image, QStringLiteral("Image1"), -1, {}, 480, 4320, 1215, 1095);
    figura.stretch = true;
    figura.picture = app.programFile(QStringLiteral("immagini/splash.png"));
    t.push_back(figura);

    Control titolo =
        design::control(Kind::Label, QStringLiteral("Label2"), 0, {}, 0, 960, 8175, 2535,
                        QStringLiteral("Trivanti"), {QStringLiteral("Comic Sans MS"), 72, true});
    titolo.foreColor = kBlu;
    titolo.alignment = 2;
    titolo.backStyle = 0;
    t.push_back(titolo);

    Control data = titolo;
    data.index = 1;
    data.left = 5520;
    data.top = 4560;
    data.width = 2415;
    data.height = 735;
    data.caption = QStringLiteral("24/02/2008");
    data.font.size = 15.75;
    t.push_back(data);
    return t;
}

} // namespace

FormAvvio::FormAvvio(TrivantiApp &app) : Form(QStringLiteral("FormAvvio")), m_app(app) {}

FormWidget *FormAvvio::createWidget()
{
    m_sfumatura = QSize();
    auto *w = new FormWidget(name());
    w->setBorderless(true);
    w->setOpenMaximized(true);
    design::buildControls(w, controlli(m_app));
    vbctl::setBackColor(w, 0x00FF00);
    windowhelpers::setDesignArea(w, 8190, 6210);

    connect(w, &FormWidget::resized, this, &FormAvvio::Form_Resize);
    w->clientArea()->installEventFilter(this);
    auto *avvio = qobject_cast<CommandButton *>(w->control(QStringLiteral("Command1")));
    // Drawn as the icon beside the caption, not as the picture above it.
    m_figuraAvvio = avvio->picture();
    avvio->setPicture(QImage());
    windowhelpers::setPointer(avvio, m_app.puntatore(), false);
    // Either switch starts: Space, and Enter while the button has the focus.
    avvio->setAutoDefault(true);
    connect(avvio, &QPushButton::clicked, this, &FormAvvio::apriMenu);
    for (int i = 0; i < 2; ++i) {
        auto *etichetta = qobject_cast<QWidget *>(w->control(QStringLiteral("Label2"), i));
        connect(new MouseWatcher(etichetta), &MouseWatcher::click, this, &FormAvvio::apriMenu);
    }
    return w;
}

void FormAvvio::onLoad()
{
    TranslateForm(widget());
    if (isLoaded())
        m_resizer.load(widget());
}

void FormAvvio::Form_Resize()
{
    m_resizer.resize();
    adattaFiguraAvvio();
    // The gradient covers the window at whatever size it takes.
    if (isActive())
        dipingiSfumatura();
}

void FormAvvio::onActivate()
{
    dipingiSfumatura();
    const Trivanti &s = m_app.stato;
    if (s.PuntatoreSistema) {
        windowhelpers::setPointer(
            qobject_cast<QWidget *>(widget()->control(QStringLiteral("Command1"))),
            m_app.puntatore(), true);
        widget()->setCursor(Qt::ArrowCursor);
    }
    if (s.Maiuscolo) {
        windowhelpers::upperCaseCaption(widget()->control(QStringLiteral("Command1")));
        windowhelpers::upperCaseCaption(widget()->control(QStringLiteral("Label2"), 0));
    }
    adattaFiguraAvvio();
}

// The picture stands beside the caption, as a plain button draws its icon: at every size of the
// window it is made to fit the room the caption leaves, so it shows whole.
void FormAvvio::adattaFiguraAvvio()
{
    auto *avvio = ctl<CommandButton>(QStringLiteral("Command1"));
    if (!avvio || m_figuraAvvio.isNull())
        return;
    QStyleOptionButton opzione;
    opzione.initFrom(avvio);
    const QRect area =
        avvio->style()->subElementRect(QStyle::SE_PushButtonContents, &opzione, avvio);
    const int parole =
        avvio->fontMetrics().boundingRect(area, Qt::TextShowMnemonic, avvio->text()).width();
    // The style puts 4 pixels between icon and caption; a little air round the picture.
    const int lato = std::min({area.height() - 8, area.width() - parole - 4 - 8,
                               m_figuraAvvio.width(), m_figuraAvvio.height()});
    if (lato > 0 && lato != avvio->iconSize().height()) {
        avvio->setIcon(QPixmap::fromImage(
            m_figuraAvvio.scaled(lato, lato, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        avvio->setIconSize(QSize(lato, lato));
    }
}

// The gradient becomes the window's background at its present size; the client area paints it
// (eventFilter) straight into the window, with no full-screen picture in between.
void FormAvvio::dipingiSfumatura()
{
    QWidget *area = widget()->clientArea();
    if (area->size().isEmpty())
        return;
    m_sfumatura = area->size();
    area->update();
}

bool FormAvvio::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && widget() && watched == widget()->clientArea() &&
        !m_sfumatura.isEmpty()) {
        // 256 horizontal bands from white at the top to pure blue at the bottom, repeated
        // downwards should the area have grown since.
        auto *area = widget()->clientArea();
        QPainter p(area);
        const int altezza = m_sfumatura.height();
        for (int cima = 0; cima < area->height(); cima += altezza) {
            for (int i = 0; i < 256; ++i) {
                const int alto = i * altezza / 256;
                const int basso = (i + 1) * altezza / 256;
                p.fillRect(0, cima + alto, area->width(), basso - alto,
                           QColor(255 - i, 255 - i, 255));
            }
        }
    }
    return Form::eventFilter(watched, event);
}

void FormAvvio::apriMenu()
{
    m_app.window<FormMenu>().show();
    unload();
}

} // namespace trivanti
