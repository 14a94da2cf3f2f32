/*
 * Runs the running-game maze window, in which a CorsaLabirinto object owns the run and the form
 * forwards its events to it. The nested Finestra adapter gives the run reach to the form's timer,
 * pause caption, lives images, status bar, focus and drawing, so the run does not handle the
 * controls itself. The scroll bar, the pause menu, key releases, timer ticks, maze generation, a
 * new maze's ending and lost lives all pass to m_corsa. Layout stops the timer and lets the run
 * set up the window before placing the picture and the frame under it.
 */
#include "maze/ui/frmlab1.h"

#include "maze/ui/trivantiapp.h"

#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/picturebox.h"
#include "forms/statusbar.h"
#include "vbmath.h"
#include "vbtimer.h"

#include <QAction>
#include <QScrollBar>

#include <algorithm>

namespace trivanti {

using vbctl::Measure;

// What the run asks of the window.
class frmLab1::Finestra final : public FinestraCorsa
{
public:
    explicit Finestra(frmLab1 &f) : m_f(f) {}

    bool caricata() const override { return m_f.isLoaded(); }
    // Reports false when the form has no timer.
    bool timerAttivo() const override { return m_f.Timer1() && m_f.Timer1()->enabled(); }
    void attivaTimer(bool acceso) override
    {
        // Timer requests are dropped when the form has no Timer1.
        if (VbTimer *t = m_f.Timer1())
            t->setEnabled(acceso);
    }
    void intervalloTimer(int millisecondi) override
    {
        if (VbTimer *t = m_f.Timer1())
            t->setInterval(millisecondi);
    }
    bool bottoneAvantiVisibile() const override { return m_f.bottoneAvantiVisibile(); }
    void fuocoAvanti() override { m_f.fuocoAvanti(); }
    void didascaliaPausa(const QString &testo) override
    {
        vbctl::setCaption(m_f.ctl(QStringLiteral("mnuPausa")), testo);
    }
    void mnuRicomincia_Click() override { m_f.mnuRicomincia_Click(); }
    void mostraSole(int indice, bool visibile) override
    {
        vbctl::setVisible(m_f.ctl(QStringLiteral("ImageSole"), indice), visibile);
    }
    void scriviRipartenze(const QString &testo) override
    {
        // The restart text goes to status panel 5; with no status bar it is dropped.
        if (StatusBar *barra = m_f.StatusBar1())
            barra->setPanelText(5, testo);
    }
    void cancellaLabirinto() override
    {
        // Clearing does nothing when the form has no maze picture.
        if (PictureBox *pic = m_f.pictureLabirinto())
            pic->cls();
    }
    void DisegnaLabirinto() override { m_f.DisegnaLabirinto(); }
    bool attendi(double secondi) override { return m_f.attendi(secondi); }

private:
    frmLab1 &m_f;
};

// The header declares m_finestraCorsa before m_corsa, so the adapter already exists when the run
// is built with a reference to it.
frmLab1::frmLab1(TrivantiApp &app)
    : frmLab(app, FinestraLabirinto::Lab1), m_finestraCorsa(std::make_unique<Finestra>(*this)),
      m_corsa(motore(), app.stato, *m_finestraCorsa)
{
}

// Defined here, where Finestra is a complete type, because the unique_ptr must see the full type
// to delete it.
frmLab1::~frmLab1() = default;

void frmLab1::creaControlli(FormWidget *w)
{
    if (auto *velocita = qobject_cast<QScrollBar *>(w->control(QStringLiteral("HScroll1")))) {
        connect(velocita, &QScrollBar::valueChanged, this,
                [this](int valore) { m_corsa.HScroll1_Change(valore); });
    }
    if (auto *pausa = qobject_cast<QAction *>(w->control(QStringLiteral("mnuPausa"))))
        connect(pausa, &QAction::triggered, this, &frmLab1::mnuPausa_Click);
}

void frmLab1::mnuPausa_Click()
{
    // Clicks that come before the form is loaded are ignored.
    if (isLoaded())
        m_corsa.mnuPausa_Click();
}

void frmLab1::disponi(double larghezza, double altezza)
{
    // The timer is stopped before anything is moved, so no tick runs during the rearrangement.
    Timer1()->setEnabled(false);
    m_corsa.impostaFinestra();
    QObject *pic = ctl(QStringLiteral("pictureLabirinto"));
    QObject *sotto = ctl(QStringLiteral("FrameSotto"));
    CommandButton *avanti = BottoneAvanti();
    const double barra = vbctl::measure(StatusBar1(), Measure::Height);
    vbctl::setMeasure(pic, Measure::Width, larghezza);
    vbctl::setMeasure(
        pic, Measure::Height,
        std::max(0.0, altezza - (2 * barra + vbctl::measure(sotto, Measure::Height))));
    vbctl::setMeasure(avanti, Measure::Left,
                      larghezza - 2 * vbctl::measure(avanti, Measure::Width));
    for (int i = 0; i < 4; ++i)
        vbctl::setVisible(ctl(QStringLiteral("Image1"), i), false);
    // The speed goes back to 12 on every layout, within the design range 1 to 25; valueChanged
    // passes the new value on to the run.
    if (auto *velocita = ctl<QScrollBar>(QStringLiteral("HScroll1")))
        velocita->setValue(12);
    vbctl::setMeasure(sotto, Measure::Top, vbctl::measure(pic, Measure::Height));
    // As far from the right edge as from the left one, so it stays inside the window.
    vbctl::setMeasure(sotto, Measure::Width,
                      std::max(0.0, larghezza - 2 * vbctl::measure(sotto, Measure::Left)));
    // The frame takes the user's background colour, rounded to a whole value.
    vbctl::setBackColor(sotto, vb::round(app().stato.ColoreSfondo));
}

void frmLab1::dopoGenerazione()
{
    m_corsa.labirintoGenerato();
}

void frmLab1::fermaPerNuovo()
{
    // The timer stops before the base work, so no tick runs while a new maze is prepared.
    Timer1()->setEnabled(false);
    frmLab::fermaPerNuovo();
}

void frmLab1::fineNuovo()
{
    // The base fineNuovo is not called: the run starts in its place.
    m_corsa.avviaCorsa();
}

void frmLab1::vitaPersa()
{
    m_corsa.vitaPersa();
}

void frmLab1::Form_KeyUp(int keyCode)
{
    m_corsa.Form_KeyUp(keyCode);
}

void frmLab1::Timer1_Timer()
{
    m_corsa.Timer1_Timer();
}

} // namespace trivanti
