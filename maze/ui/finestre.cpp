/*
 * Stateless helpers the windows call while loading and activating: they turn twip measures into a
 * window size, return a caller-owned resizer after fitting the window to the screen, and apply the
 * pointer and capitals settings to single controls.
 */
#include "finestre.h"

#include "clsresize.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "trivantiapp.h"
#include "twips.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace finestre {

void impostaAreaProgetto(FormWidget *form, double larghezza, double altezza)
{
    // The outer height less the inner area in pixels is the menu bar's share; with 520 px outside
    // and 500 px inside, 20 px is added to the requested height.
    const int menu = form->height() - twips::toPixelsRounded(form->scaleHeight());
    form->resize(twips::toPixelsRounded(larghezza), twips::toPixelsRounded(altezza) + menu);
}

std::unique_ptr<clsResize> dimensionaAlloSchermo(FormWidget *form, int percento)
{
    auto resizer = std::make_unique<clsResize>();
    resizer->setSourceForm(form);
    resizer->SizeFormToScreen(static_cast<quint8>(percento));
    return resizer;
}

void impostaPuntatore(QWidget *w, const TrivantiApp &app, bool sistema)
{
    if (!w)
        return;
    if (sistema) {
        w->setCursor(Qt::ArrowCursor);
        return;
    }
    const QImage immagine(app.fileProgramma(QStringLiteral("puntatore.png")));
    // Without the picture file, a stock hand pointer is used instead.
    if (immagine.isNull()) {
        w->setCursor(Qt::PointingHandCursor);
        return;
    }
    // The tip of the finger is the hot spot.
    w->setCursor(QCursor(QPixmap::fromImage(immagine), immagine.width() / 3, 0));
}

void maiuscolo(QObject *control)
{
    if (control)
        vbctl::setCaption(control, vbctl::caption(control).toUpper());
}

} // namespace finestre
