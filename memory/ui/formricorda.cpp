/*
 * Defines the four remember layouts and the window that plays them. A single picture in Image1
 * shows for one display, then n choices in Image2 appear, and the child picks that picture among
 * them. GeneraEsercizio loads the picture and starts the display. When the timer fires,
 * Timer1_Timer hides it, lets the rules shuffle, and loads and shows every choice. Image2_Click
 * hands the pick to the rules. It either frames the answer with Shape1 or shows the picture again
 * for another display.
 */
#include "memory/ui/formricorda.h"

#include "memory/ui/vascorel2app.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "forms/shape.h"
#include "vbtimer.h"

#include <QPushButton>

namespace vascorel2 {

using design::Control;
using design::Kind;

// The fields in struct order: name, n, choice size, choice top, choice lefts, the rectangle of the
// picture to remember, first-slot left and design area.
const ProgettoRicorda kForm1{
    "Form1", 2, {2415, 2175}, 3480, {1920, 5280}, {3600, 960, 2415, 2175}, 2000, {9525, 6885}};
const ProgettoRicorda kForm2{
    "Form2", 3, {2415, 2175}, 3480, {840, 3720, 6480}, {3600, 960, 2415, 2175}, 1000, {9495, 6960}};
const ProgettoRicorda kForm3{
    "Form3", 4,           {1935, 1935}, 3360, {360, 2640, 4920, 7200}, {3600, 1080, 1935, 1815},
    300,     {9555, 6855}};
const ProgettoRicorda kForm4{"Form4",
                             5,
                             {1695, 1695},
                             3120,
                             {120, 1920, 3720, 5520, 7320},
                             {3000, 1080, 1815, 1695},
                             120,
                             {9585, 6870}};

// These windows put the faces at top 240.
FormRicorda::FormRicorda(Vascorel2App &app, const ProgettoRicorda &progetto)
    : FormGiocoDi(app, progetto, 240)
{
}

// Image1 is visible from the start; the n choices start hidden. Shape1 starts hidden at choice 0's
// design place, with the same size as a choice.
void FormRicorda::aggiungiControlli(FormWidget *w)
{
    const ProgettoRicorda &p = m_progetto;
    std::vector<Control> t;
    Control immagine =
        design::control(Kind::Image, QStringLiteral("Image1"), -1, {}, p.immagine.left(),
                        p.immagine.top(), p.immagine.width(), p.immagine.height());
    immagine.stretch = true;
    immagine.border = true;
    t.push_back(immagine);
    for (int i = 0; i < p.n; ++i) {
        Control c = design::control(Kind::Image, QStringLiteral("Image2"), i, {}, p.lefts[i],
                                    p.sceltaTop, p.scelta.width(), p.scelta.height());
        c.stretch = true;
        c.border = true;
        c.visible = false;
        t.push_back(c);
    }
    Control cornice = design::control(Kind::Shape, QStringLiteral("Shape1"), -1, {}, p.lefts[0],
                                      p.sceltaTop, p.scelta.width(), p.scelta.height());
    cornice.borderColor = 0x0000FF;
    cornice.borderWidth = 3;
    cornice.visible = false;
    t.push_back(cornice);
    design::buildControls(w, t);
}

// The next button is hidden and the rules draw first. The old reads are then dropped, and the
// choices are reset to enabled but hidden before the new picture is requested and the display
// starts.
void FormRicorda::GeneraEsercizio()
{
    nascondiAvanti();
    m_gioco.GeneraEsercizio();
    nuovoEsercizio();
    vbctl::setVisible(ctl(QStringLiteral("Shape1")), false);
    auto *immagine = ctl<ImageBox>(QStringLiteral("Image1"));
    immagine->setVisible(true);
    for (int i = 0; i < m_progetto.n; ++i) {
        Image2(i)->setEnabled(true);
        Image2(i)->setVisible(false);
    }
    caricaImmagine(immagine, m_gioco.ExerciseArchive, m_gioco.TargetNumber);
    avviaVisualizzazione({immagine});
}

void FormRicorda::Timer1_Timer()
{
    vbctl::setVisible(ctl(QStringLiteral("Image1")), false);
    Timer1()->setEnabled(false);
    // The rules shuffle the slots, then draw the distractors unless this is a replay.
    m_gioco.fineVisualizzazione();
    ScombiccheraPosti();
    // Every choice is requested before any is shown, each with the picture the rules give for it.
    for (int i = 0; i < m_progetto.n; ++i)
        caricaImmagine(Image2(i), m_gioco.ExerciseArchive, m_gioco.immagine(i));
    for (int i = 0; i < m_progetto.n; ++i)
        Image2(i)->setVisible(true);
}

void FormRicorda::Image2_Click(int index)
{
    // Nulla means the rules ignored the click, and nothing on screen changes.
    const Esito esito = m_gioco.clic(index);
    if (esito == Esito::Nulla)
        return;
    mostraEsito(esito == Esito::Giusto);
    if (esito == Esito::Giusto) {
        mostraAvanti();
        // Shape1 moves to choice 0 wherever the shuffle put it.
        QObject *cornice = ctl(QStringLiteral("Shape1"));
        vbctl::setMeasure(cornice, vbctl::Measure::Top,
                          vbctl::measure(Image2(0), vbctl::Measure::Top));
        vbctl::setMeasure(cornice, vbctl::Measure::Left,
                          vbctl::measure(Image2(0), vbctl::Measure::Left));
        vbctl::setVisible(cornice, true);
        // Disabled choices take no more clicks until GeneraEsercizio enables them again.
        for (int i = 0; i < m_progetto.n; ++i)
            Image2(i)->setEnabled(false);
        return;
    }
    // A wrong pick hides the choices and shows the picture again. When that display ends,
    // Timer1_Timer runs once more.
    auto *immagine = ctl<ImageBox>(QStringLiteral("Image1"));
    immagine->setVisible(true);
    for (int i = 0; i < m_progetto.n; ++i)
        Image2(i)->setVisible(false);
    avviaVisualizzazione({immagine});
}

void FormRicorda::Command1_Click()
{
    GeneraEsercizio();
}

} // namespace vascorel2
