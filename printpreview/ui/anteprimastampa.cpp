/*
 * Draws a captured picture scaled down into a page on the print form, and enlarged in a view over
 * the whole window. Nothing is kept between drawings: each layout and paint asks the dati callback
 * again for the sheet, the picture's place in millimetres, the capture and the grey choice.
 * misuraAngoli must run before disponiFoglio, which places the frame, outline and page at the
 * corners it records; disegna then paints. The event filter on the three picture boxes and their
 * inner areas turns left clicks into opening and closing the zoom, and mouse moves into tooltips
 * from testo.
 */
#include "printpreview/ui/anteprimastampa.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/picturebox.h"
#include "forms/shape.h"
#include "messagebox.h"
#include "twips.h"
#include "vbmath.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {

// Margin between the window and the zoom box, and between the zoom sheet and its page, in the
// units colloca takes.
constexpr double bordoZoom = 120;

// Controls are placed in twips, so pixel counts pass through this conversion.
double px(double pixels)
{
    return twips::fromPixels(pixels);
}

void colloca(QObject *c, double left, double top, double width, double height)
{
    vbctl::setMeasure(c, vbctl::Measure::Left, left);
    vbctl::setMeasure(c, vbctl::Measure::Top, top);
    vbctl::setMeasure(c, vbctl::Measure::Width, width);
    vbctl::setMeasure(c, vbctl::Measure::Height, height);
}

// Pixels inside the box's border, the area a drawing lands in.
QSize pixelInterni(const PictureBox *box)
{
    return box->clientArea()->size();
}

} // namespace

AnteprimaStampa::AnteprimaStampa(FormWidget *form, std::function<DatiAnteprima()> dati,
                                 std::function<QString(const QString &)> testo)
    : QObject(form), m_form(form), m_dati(std::move(dati)), m_testo(std::move(testo)),
      m_pagina(qobject_cast<PictureBox *>(form->control("picPreview"))),
      m_zoom(qobject_cast<PictureBox *>(form->control("picZoom"))),
      m_paginaZoom(qobject_cast<PictureBox *>(form->control("picPreviewZoom"))),
      m_cornice(qobject_cast<Shape *>(form->control("shpFoglio"))),
      m_bordo(qobject_cast<Shape *>(form->control("shpBordo"))),
      m_foglioZoom(qobject_cast<Shape *>(form->control("shpFoglioZoom")))
{
    // Both the box and its inner area are watched, since a click or a move can reach either. Mouse
    // tracking delivers moves with no button held, for the tooltips.
    for (PictureBox *box : {m_pagina, m_zoom, m_paginaZoom}) {
        box->installEventFilter(this);
        box->clientArea()->installEventFilter(this);
        box->clientArea()->setMouseTracking(true);
        box->setMouseTracking(true);
    }
}

void AnteprimaStampa::misuraAngoli()
{
    // Corners are kept in twips: 3 pixels and 1 pixel are each converted and rounded. At 15 twips
    // per pixel, the outline sits 45 twips in from the frame and the page 15 further in.
    const double tpp = twips::perPixel();
    m_angoloCornice =
        QPoint(static_cast<int>(vb::round(vbctl::measure(m_cornice, vbctl::Measure::Left))),
               static_cast<int>(vb::round(vbctl::measure(m_cornice, vbctl::Measure::Top))));
    const int tre = static_cast<int>(vb::round(3 * tpp));
    const int uno = static_cast<int>(vb::round(tpp));
    m_angoloBordo = m_angoloCornice + QPoint(tre, tre);
    m_angoloFoglio = m_angoloBordo + QPoint(uno, uno);
}

void AnteprimaStampa::disponiFoglio()
{
    const DatiAnteprima d = m_dati();
    // The page sits 4 pixels in from the frame's corner, and the frame is 8 wider, so there are 4
    // on each side. The outline, 1 pixel in from the page's corner and 2 wider, runs 1 pixel
    // around it.
    const QSize pagina = paginaAnteprima(d.foglioW, d.foglioH);
    colloca(m_cornice, m_angoloCornice.x(), m_angoloCornice.y(), pagina.width() + px(8),
            pagina.height() + px(8));
    colloca(m_bordo, m_angoloBordo.x(), m_angoloBordo.y(), pagina.width() + px(2),
            pagina.height() + px(2));
    colloca(m_pagina, m_angoloFoglio.x(), m_angoloFoglio.y(), pagina.width(), pagina.height());
}

void AnteprimaStampa::disegna()
{
    const DatiAnteprima d = m_dati();
    // rettangoloAnteprima maps the picture's millimetre rectangle onto the page's inner pixels.
    const QRect r = rettangoloAnteprima(pixelInterni(m_pagina), d.foglioW, d.foglioH, d.mm);
    if (!disegnaIn(m_pagina, r))
        vb::MsgBox(QStringLiteral("Errore di Copia"), 16, QStringLiteral(" Errore in Preview"));
}

bool AnteprimaStampa::disegnaIn(PictureBox *box, const QRect &pixel)
{
    const DatiAnteprima d = m_dati();
    // The box is cleared first, so a failed or empty drawing leaves no earlier picture behind.
    box->cls();
    // An unreadable sheet, or a size of nothing, leaves the page blank.
    if (pixel.width() <= 0 || pixel.height() <= 0)
        return true;
    // A missing capture counts as a failure, and both callers report it as a copy error. The grey
    // version is requested here and the capture itself is not changed.
    const QImage img = d.immagine ? d.immagine->immagine(d.grigio) : QImage();
    if (img.isNull())
        return false;
    // Smooth reduction keeps a maze's thin lines visible on the small page.
    const QImage ridotta =
        img.scaled(pixel.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The pixel rectangle goes back to twips for paintPicture.
    box->paintPicture(ridotta, px(pixel.x()), px(pixel.y()), px(pixel.width()), px(pixel.height()));
    return true;
}

bool AnteprimaStampa::zoomAperto() const
{
    return m_zoom->isVisible();
}

void AnteprimaStampa::apriZoom()
{
    // setAttiva gates the zoom. A second click while it is open does nothing, so the saved
    // geometry is never overwritten with the maximised one.
    if (!m_attiva || zoomAperto())
        return;
    m_zoom->show();
    // The window's normal geometry, kept for chiudiZoom.
    m_geometriaNormale = m_form->geometry();
    // A window without a border is maximised by hand: it takes the screen's working area.
    if (QScreen *screen = m_form->screen())
        m_form->setGeometry(screen->availableGeometry());
    // Pending events are handled so the new geometry and the shown box reach their sizes before
    // scaleWidth is read. If the box was hidden meanwhile, nothing is laid out.
    QCoreApplication::processEvents();
    if (m_zoom->isVisible())
        mostraZoom();
}

void AnteprimaStampa::mostraZoom()
{
    // The zoom box fills the form less bordoZoom on every side. paginaZoom fits the sheet inside
    // it, and the page sits bordoZoom inside the sheet.
    const double w = m_form->scaleWidth();
    const double h = m_form->scaleHeight();
    colloca(m_zoom, bordoZoom, bordoZoom, w - 2 * bordoZoom, h - 2 * bordoZoom);
    m_zoom->raise();

    const DatiAnteprima d = m_dati();
    // The inner size is rounded to whole units for paginaZoom.
    const QSize interno(static_cast<int>(vb::round(m_zoom->scaleWidth())),
                        static_cast<int>(vb::round(m_zoom->scaleHeight())));
    const QRect foglio = paginaZoom(interno, d.foglioW, d.foglioH);
    colloca(m_foglioZoom, foglio.x(), foglio.y(), foglio.width(), foglio.height());
    colloca(m_paginaZoom, foglio.x() + bordoZoom, foglio.y() + bordoZoom,
            foglio.width() - 2 * bordoZoom, foglio.height() - 2 * bordoZoom);

    const QRect r = rettangoloAnteprima(pixelInterni(m_paginaZoom), d.foglioW, d.foglioH, d.mm);
    if (!disegnaIn(m_paginaZoom, r))
        vb::MsgBox(QStringLiteral("Errore di Copia"), 16, QStringLiteral(" Errore in Zoom"));
}

void AnteprimaStampa::chiudiZoom()
{
    // Restores the size saved on opening; if apriZoom never saved one, the geometry is left as it
    // is.
    if (m_geometriaNormale.isValid())
        m_form->setGeometry(m_geometriaNormale);
    m_zoom->hide();
}

bool AnteprimaStampa::eventFilter(QObject *watched, QEvent *event)
{
    // A box counts as hit whether the event reached the box itself or its inner area.
    const auto riguarda = [watched](const PictureBox *box) {
        return watched == box || watched == box->clientArea();
    };
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Handled once: the click would otherwise reach the box after its inner area.
        if (riguarda(m_pagina)) {
            apriZoom();
            return true;
        }
        // A click on the zoom page or on the zoom's background closes the zoom.
        if (riguarda(m_paginaZoom) || riguarda(m_zoom)) {
            chiudiZoom();
            return true;
        }
    } else if (event->type() == QEvent::MouseMove) {
        // Tooltip texts are looked up by key in the current language on every move.
        if (riguarda(m_paginaZoom))
            vbctl::setToolTip(m_paginaZoom, m_testo(QStringLiteral("0012")));
        else if (riguarda(m_zoom))
            vbctl::setToolTip(m_zoom, m_testo(QStringLiteral("0013")));
    }
    // Every other event goes on to the normal handling.
    return QObject::eventFilter(watched, event);
}
