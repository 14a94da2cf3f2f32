/*
 * Grabs a widget's client area and prints it on the default printer through a Stampanti, sized as
 * on screen and shrunk to the printable area. The short overload uses StampantiQt, and every
 * failing step returns false.
 */
#include "printpreview/ui/stampafinestra.h"

#include "forms/formwidget.h"
#include "printpreview/core/eseguistampa.h"
#include "printpreview/core/stampantiqt.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

bool StampaFinestra(QWidget *finestra, const QString &titolo)
{
    return StampaFinestra(finestra, titolo, StampantiQt());
}

bool StampaFinestra(QWidget *finestra, const QString &titolo, const Stampanti &stampanti)
{
    if (!finestra)
        return false;
    const QString nome = stampanti.predefinita();
    if (nome.isEmpty())
        return false;
    ImpostazioniStampante richieste;
    richieste.orientamento = 2;
    const auto dc = stampanti.dispositivo(nome, stampanti.accetta(nome, richieste));
    if (!dc)
        return false;

    // Only a FormWidget's client area is grabbed; any other widget is grabbed whole.
    auto *form = qobject_cast<FormWidget *>(finestra);
    QWidget *area = form ? form->clientArea() : finestra;
    ImmagineCatturata immagine;
    if (immagine.cattura(area->grab().toImage()) != ImmagineCatturata::Esito::Ok)
        return false;

    // Its size on screen, reduced to the printable area when larger.
    const QScreen *screen = area->screen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    const QSize foglio = dc->areaMm();
    const QSize pixel = dc->areaPixel();
    const double w = immagine.width() * 25.4 / dpi;
    const double h = immagine.height() * 25.4 / dpi;
    // k only shrinks: a 960×600 image at 96 dpi is 254×158.75 mm, and on a 200×280 mm area k =
    // min(1, 0.787, 1.76) ≈ 0.787, which gives about 200×125 mm.
    const double k = std::min({1.0, foglio.width() / w, foglio.height() / h});
    // Millimetres go back to device pixels, with at least 1 each way.
    const RettangoloStampa dest{
        0, 0, std::max(1LL, std::llround(w * k * pixel.width() / foglio.width())),
        std::max(1LL, std::llround(h * k * pixel.height() / foglio.height()))};
    return EseguiStampa(dc.get(), immagine, dest, 1, titolo).ok;
}
