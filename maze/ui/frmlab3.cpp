/*
 * Lays out the growing-grid maze window and sets what a new maze does: walls first, then path
 * variables cleared, then the goal added. When input mode is 1, a new maze also switches on the
 * timer before the base ending runs.
 */
#include "maze/ui/frmlab3.h"

#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "maze/ui/trivantiapp.h"
#include "vbmath.h"
#include "vbtimer.h"

namespace trivanti {

using vbctl::Measure;

frmLab3::frmLab3(TrivantiApp &app) : frmLab(app, FinestraLabirinto::Lab3) {}

void frmLab3::disponi(double larghezza, double altezza)
{
    QObject *pic = ctl(QStringLiteral("pictureLabirinto"));
    CommandButton *avanti = BottoneAvanti();
    const double alto = vbctl::measure(avanti, Measure::Height);
    vbctl::setMeasure(pic, Measure::Width, larghezza);
    // The picture leaves two button heights free below it; the button takes the first of them.
    vbctl::setMeasure(pic, Measure::Height, std::max(0.0, altezza - 2 * alto));
    vbctl::setMeasure(avanti, Measure::Top, vbctl::measure(pic, Measure::Height));
    vbctl::setMeasure(avanti, Measure::Left,
                      larghezza - 2 * vbctl::measure(avanti, Measure::Width));
    // Half of the first reward image's height, as a whole number: a height of 615 rounds to 615
    // and halves to 307.
    const long long meta =
        vb::round(vbctl::measure(ctl(QStringLiteral("Image1"), 0), Measure::Height)) / 2;
    for (int i = 0; i < 4; ++i) {
        QObject *premio = ctl(QStringLiteral("Image1"), i);
        vbctl::setVisible(premio, false);
        // Each reward sits this far below the button's top.
        vbctl::setMeasure(premio, Measure::Top,
                          vbctl::measure(avanti, Measure::Top) + static_cast<double>(meta));
    }
}

void frmLab3::mostraNuovoLabirinto(int immagineArrivo)
{
    DisegnaLabirinto();
    // The path variables are cleared after the walls are drawn and before the goal is inserted.
    motore().percorso.AzzeraVariabili();
    InserisciArrivo(immagineArrivo);
}

void frmLab3::fineNuovo()
{
    // Only input mode 1 switches the timer on; in other modes it is left as it is.
    if (app().stato.ModalitaInput == 1)
        Timer1()->setEnabled(true);
    frmLab::fineNuovo();
}

} // namespace trivanti
