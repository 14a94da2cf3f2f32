/*
 * Builds and runs one maze window whose controls, menus and size come from the design tables of
 * its FinestraLabirinto kind. createWidget wires the menu actions, the next-maze button, the key
 * events and Timer1 to handlers. onLoad creates the drawing surface and the wait guard, and
 * onUnload releases them. When no maze is ready, onActivate sizes the grid, lays out the window,
 * computes the geometry and line widths, and ends in mnuNuovo_Click, which generates and draws a
 * maze. Steps go from cammina into the engine, which reports back through the ReazioniMosse
 * overrides that update the status bar, the prize and the button, while virtual hooks let each
 * window kind change single steps.
 */
#include "maze/ui/frmlab.h"

#include "maze/core/generalabirinto.h"
#include "maze/ui/formarchivio.h"
#include "maze/ui/formfinale.h"
#include "maze/ui/formmenu.h"
#include "maze/ui/frmlabdesign.h"
#include "maze/ui/superficiepicturebox.h"
#include "maze/ui/trivantiapp.h"
#include "printpreview/ui/frmstampa.h"

#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "forms/picturebox.h"
#include "forms/statusbar.h"
#include "languagesupport.h"
#include "pause.h"
#include "translateform.h"
#include "twips.h"
#include "vbcolor.h"
#include "vbmath.h"
#include "vbtimer.h"
#include "windowhelpers.h"

#include <QAction>

#include <utility>

namespace trivanti {

using vbctl::Measure;

// m_ingresso is declared after m_motore, so it receives an engine that is already constructed;
// waits use Pause until impostaAttesa replaces it.
frmLab::frmLab(TrivantiApp &app, FinestraLabirinto finestra)
    : Form(frmlab::nome(finestra)), m_app(app), m_finestra(finestra),
      m_motore(finestra, app.stato, app.suoni(), *this), m_ingresso(m_motore, app.stato, *this),
      m_attesa(&Pause)
{
}

// Defined here, where SuperficiePictureBox is a complete type, because the unique_ptr member needs
// it to destroy the surface.
frmLab::~frmLab() = default;

FormWidget *frmLab::createWidget()
{
    auto *w = new FormWidget(name());
    w->setBorderless(true);
    w->setOpenMaximized(true);
    w->setKeyPreview(true);
    // The design size is in twips and is turned into pixels before the window opens maximized.
    w->resize(twips::toPixelsRounded(frmlab::larghezza(m_finestra)),
              twips::toPixelsRounded(frmlab::altezza(m_finestra)));
    vbctl::setBackColor(w, 0xFFFFFF);
    // Picture file names in the design table are resolved against the program's files through the
    // app.
    design::buildControls(w, frmlab::controlli(m_finestra, [this](const QString &file) {
                              return m_app.programFile(file);
                          }));
    design::buildMenus(w, frmlab::menu(m_finestra));

    const auto voce = [w](const QString &nome) {
        // Yields null when the name is not an action, so a menu item missing from this window kind
        // is skipped below.
        return qobject_cast<QAction *>(w->control(nome));
    };
    // Menu object names paired with the member handler each one triggers.
    const std::pair<const char *, void (frmLab::*)()> comandi[] = {
        {"mnuNuovo", &frmLab::mnuNuovo_Click},   {"mnuRicomincia", &frmLab::mnuRicomincia_Click},
        {"mnuColora", &frmLab::mnuColora_Click}, {"mnuLinee", &frmLab::mnuLinee_Click},
        {"mnuStampa", &frmLab::mnuStampa_Click}, {"mnuEsci", &frmLab::mnuEsci_Click},
    };
    for (const auto &[nome, comando] : comandi) {
        if (QAction *a = voce(QString::fromLatin1(nome)))
            connect(a, &QAction::triggered, this, comando);
    }
    if (auto *avanti = qobject_cast<CommandButton *>(w->control(QStringLiteral("BottoneAvanti")))) {
        // With the focus it answers Enter as well as Space: either switch goes on.
        avanti->setAutoDefault(true);
        connect(avanti, &QPushButton::clicked, this, &frmLab::BottoneAvanti_Click);
        // While the button has the focus the scanning timer is stopped, and its prior state is
        // kept in TimerAttivo so that BottoneAvanti_Click can restore it.
        connect(avanti, &CommandButton::gotFocus, this, [this] {
            if (VbTimer *t = Timer1()) {
                TimerAttivo = t->enabled();
                t->setEnabled(false);
            }
        });
    }
    // The shift argument is dropped; only the key code is handled.
    connect(w, &FormWidget::keyUp, this, [this](int tasto, int) { Form_KeyUp(tasto); });
    if (auto *manuale =
            qobject_cast<PictureBox *>(w->control(QStringLiteral("PictureScansioneManuale")))) {
        connect(manuale, &PictureBox::keyUp, this,
                [this](int tasto, int) { m_ingresso.PictureScansioneManuale_KeyUp(tasto); });
    }
    if (auto *automatica =
            qobject_cast<PictureBox *>(w->control(QStringLiteral("PictureScansioneAutomatica")))) {
        connect(automatica, &PictureBox::keyUp, this,
                [this](int tasto, int) { m_ingresso.PictureScansioneAutomatica_KeyUp(tasto); });
    }
    if (auto *timer = qobject_cast<VbTimer *>(w->control(QStringLiteral("Timer1"))))
        connect(timer, &VbTimer::timeout, this, &frmLab::Timer1_Timer);
    // The window-specific hook runs after the common wiring, on the widget before it is returned.
    creaControlli(w);
    return w;
}

PictureBox *frmLab::pictureLabirinto() const
{
    return ctl<PictureBox>(QStringLiteral("pictureLabirinto"));
}

VbTimer *frmLab::Timer1() const
{
    return ctl<VbTimer>(QStringLiteral("Timer1"));
}

StatusBar *frmLab::StatusBar1() const
{
    return ctl<StatusBar>(QStringLiteral("StatusBar1"));
}

CommandButton *frmLab::BottoneAvanti() const
{
    return ctl<CommandButton>(QStringLiteral("BottoneAvanti"));
}

bool frmLab::attendi(double secondi)
{
    // The QPointer becomes null if onUnload destroys the guard during the wait, so the result is
    // false even when the wait itself completed; before onLoad the guard is already null.
    const QPointer<QObject> guardia = m_guardia.get();
    const bool finita = m_attesa(secondi, guardia);
    return finita && guardia;
}

void frmLab::onLoad()
{
    m_guardia = std::make_unique<QObject>();
    // The surface must exist before the path is pointed at it; the path draws in pixels and
    // converts from twips with this ratio.
    m_superficie = std::make_unique<SuperficiePictureBox>(pictureLabirinto());
    m_motore.percorso.superficie = m_superficie.get();
    m_motore.percorso.twipsPerPixel = twips::perPixel();
    windowhelpers::setPointer(BottoneAvanti(), m_app.puntatore(), m_app.stato.PuntatoreSistema);
    TranslateForm(widget());
    // Makes the next onActivate build and draw a maze.
    m_app.stato.LabirintoPronto = false;
}

void frmLab::onUnload()
{
    // Nothing may tick, wait or draw for a window that is gone.
    if (VbTimer *t = Timer1())
        t->setEnabled(false);
    m_guardia.reset();
    // The path drops its pointer before the surface is destroyed, so no dangling surface is left
    // for the path to draw on.
    m_motore.percorso.superficie = nullptr;
    m_superficie.reset();
}

void frmLab::scriviLivello()
{
    if (StatusBar *barra = StatusBar1()) {
        barra->setPanelText(1, m_app.stato.NomeGiocatore);
        // The level is stored zero-based and shown one-based, so Livello 2 appears as 3.
        barra->setPanelText(2, GetLangString(QStringLiteral("0022")) +
                                   QString::number(m_app.stato.Livello + 1));
    }
}

void frmLab::onActivate()
{
    Trivanti &stato = m_app.stato;
    if (livelloAdOgniAttivazione())
        scriviLivello();
    // A window that already has its maze keeps it on reactivation, for example after the print
    // window closes.
    if (stato.LabirintoPronto)
        return;
    if (!livelloAdOgniAttivazione())
        scriviLivello();
    vbctl::setBackColor(widget(), vb::round(stato.ColoreSfondo));

    const DimensioniGriglia dim =
        dimensioniFinestra(m_finestra, stato.RigheGriglia, stato.ColonneGriglia);
    // The grid for this window kind is set first; the engine then knows Righe and Colonne for the
    // geometry below.
    m_motore.dimensiona(dim.righe, dim.colonne);
    m_motore.Risolti = 0;

    // Layout must come before measuring, because the cell geometry is taken from the picture box
    // size that disponi sets.
    disponi(widget()->outerWidth(), widget()->outerHeight());
    impostaIngressi();

    PictureBox *pic = pictureLabirinto();
    const Geometria g =
        calcolaGeometria(vbctl::measure(pic, Measure::Width), vbctl::measure(pic, Measure::Height),
                         m_motore.labirinto.Righe(), m_motore.labirinto.Colonne());
    m_motore.percorso.geometria = g;
    ImpostaSpessori();
    vbctl::setMeasure(pic, Measure::Top, 0);
    vbctl::setMeasure(pic, Measure::Left, 0);
    pic->setBackColor(vb::toQColor(vb::round(stato.ColoreSfondo)));

    mnuNuovo_Click();
    if (isLoaded() && stato.ModalitaInput == 1)
        RidisegnaRotazione();
}

void frmLab::impostaIngressi()
{
    // Mode 0 uses keys only, mode 1 manual scanning, mode 2 automatic scanning; each scanning
    // control is visible only in its own mode.
    const int modo = m_app.stato.ModalitaInput;
    VbTimer *t = Timer1();
    QObject *manuale = ctl(QStringLiteral("PictureScansioneManuale"));
    QObject *automatica = ctl(QStringLiteral("PictureScansioneAutomatica"));
    vbctl::setVisible(manuale, modo == 1);
    vbctl::setVisible(automatica, modo == 2);
    if (modo == 0) {
        t->setEnabled(false);
        return;
    }
    m_ingresso.DirezioneScansione = 0;
    if (modo == 1)
        t->setEnabled(true);
    else
        t->setInterval(IngressoLabirinto::intervalloScansione(m_app.stato.VelocitaScansione));
    // The switch keys reach the scanning control from the start, before the first tick.
    fuocoScansione(modo);
}

void frmLab::ImpostaSpessori()
{
    Percorso &p = m_motore.percorso;
    trivanti::ImpostaSpessori(p.spessori, p.geometria.LatoCasella, m_app.stato.Spessore,
                              p.twipsPerPixel, tessere());
    // The geometry copies the wall width so that drawing and the path's moves use the same value.
    p.geometria.SpessoreMuri = p.spessori.SpessoreMuri;
}

void frmLab::DisegnaConLinee()
{
    const Percorso &p = m_motore.percorso;
    // Without a surface (window unloaded) nothing is drawn.
    if (!m_superficie)
        return;
    trivanti::DisegnaConLinee(*m_superficie, m_motore.labirinto, p.geometria,
                              p.spessori.SpessoreMuri, m_app.stato.ColoreMuri,
                              m_app.stato.ColoraCasella, p.twipsPerPixel);
}

void frmLab::DisegnaLabirinto()
{
    DisegnaConLinee();
    // Set only after drawing, so onActivate skips rebuilding from then on.
    m_app.stato.LabirintoPronto = true;
}

void frmLab::InserisciArrivo(int immagine)
{
    auto *arrivo = ctl<ImageBox>(QStringLiteral("Image2"));
    if (!arrivo)
        return;
    const Geometria &g = m_motore.percorso.geometria;
    // The goal picture is a square; PosizioneArrivo holds its top (index 0) and left (index 1) in
    // twips.
    const int lato = latoImmagineArrivo(g);
    vbctl::setMeasure(arrivo, Measure::Width, lato);
    vbctl::setMeasure(arrivo, Measure::Height, lato);
    vbctl::setMeasure(arrivo, Measure::Top, m_motore.partenzaArrivo.PosizioneArrivo[0]);
    vbctl::setMeasure(arrivo, Measure::Left, m_motore.partenzaArrivo.PosizioneArrivo[1]);
    // The picture is taken from the archive window by index, and immagine comes from the
    // generator's ImmagineArrivo.
    arrivo->setPicture(m_app.window<FormArchivio>().Image2(immagine));
}

void frmLab::nuovoLabirinto()
{
    Percorso &p = m_motore.percorso;
    FormArchivio &archivio = m_app.window<FormArchivio>();
    const auto nuovo = GeneraLabirinto(m_motore.labirinto, m_finestra, m_app.stato.Livello,
                                       p.geometria, m_app.random(), archivio.numeroImmagini());
    // When generation yields nothing, the previous start, goal and drawing stay and
    // dopoGenerazione is not called.
    if (!nuovo)
        return;
    m_motore.partenzaArrivo = nuovo->partenzaArrivo;
    // The path starts where the opening was made.
    p.tornaAllaPartenza(m_motore.partenzaArrivo);
    mostraNuovoLabirinto(nuovo->ImmagineArrivo);
    dopoGenerazione();
}

void frmLab::mostraNuovoLabirinto(int immagineArrivo)
{
    Percorso &p = m_motore.percorso;
    p.AzzeraVariabili();
    p.InserisciPartenza();
    InserisciArrivo(immagineArrivo);
    DisegnaLabirinto();
}

void frmLab::fermaPerNuovo()
{
    vbctl::setVisible(BottoneAvanti(), false);
}

void frmLab::mnuNuovo_Click()
{
    if (!isLoaded())
        return;
    // Order: hide the button, zero the step and bump counters and their panels, clear the picture,
    // let the subclass prepare, then build, mark the start and restart the inputs.
    fermaPerNuovo();
    m_motore.azzeraContatori();
    StatusBar1()->setPanelText(4, GetLangString(QStringLiteral("0023")) + QStringLiteral("0"));
    StatusBar1()->setPanelText(3, QStringLiteral("boing 0"));
    pictureLabirinto()->cls();
    primaDiGenerare();
    nuovoLabirinto();
    m_motore.percorso.InserisciPartenza();
    fineNuovo();
}

void frmLab::fineNuovo()
{
    const int modo = m_app.stato.ModalitaInput;
    // Automatic scanning restarts here because premioMostrato stopped it when the previous maze
    // was solved.
    if (modo == 2)
        Timer1()->setEnabled(true);
    if (modo == 1)
        RidisegnaRotazione();
}

// Redraws the same maze and puts the path back at the same entrance, since partenzaArrivo is left
// unchanged.
void frmLab::mnuRicomincia_Click()
{
    if (!isLoaded())
        return;
    pictureLabirinto()->cls();
    primaDiRicominciare();
    DisegnaLabirinto();
    Percorso &p = m_motore.percorso;
    p.AzzeraVariabili();
    p.tornaAllaPartenza(m_motore.partenzaArrivo);
    p.InserisciPartenza();
}

void frmLab::mnuColora_Click()
{
    m_app.stato.ColoraCasella = !m_app.stato.ColoraCasella;
    vbctl::setChecked(ctl(QStringLiteral("mnuColora")), m_app.stato.ColoraCasella);
    // The restart redraws with the new colouring, and the path walked so far is lost.
    mnuRicomincia_Click();
}

void frmLab::mnuLinee_Click()
{
    int &spessore = m_app.stato.Spessore;
    // The thickness cycles through 0..6: 6 becomes 0 and 3 becomes 4.
    spessore = spessore + 1 >= 7 ? 0 : spessore + 1;
    ImpostaSpessori();
    mnuRicomincia_Click();
}

void frmLab::sfondoLabirinto(long long colore)
{
    vbctl::setBackColor(pictureLabirinto(), colore);
    vbctl::setBackColor(widget(), colore);
}

void frmLab::mnuStampa_Click()
{
    if (isLoaded())
        stampa();
}

void frmLab::stampa()
{
    // Printing uses a white background; the user's colour is put back afterwards.
    sfondoLabirinto(0xFFFFFF);
    DisegnaLabirinto();
    m_motore.percorso.DisegnaPercorsoPerStampa();
    auto *copia = ctl<PictureBox>(QStringLiteral("pictureStampa"));
    if (copia)
        copia->setPicture(pictureLabirinto()->image());
    // The print window is modal: the run and the scanning wait until it closes.
    const bool acceso = Timer1()->enabled();
    Timer1()->setEnabled(false);
    mandaInStampa(copia);
    // The window may have unloaded while the print window was open; then nothing is restored.
    if (!isLoaded())
        return;
    if (acceso)
        Timer1()->setEnabled(true);
    sfondoLabirinto(vb::round(m_app.stato.ColoreSfondo));
    DisegnaLabirinto();
    m_motore.percorso.DisegnaPercorsoPerStampa();
}

void frmLab::mandaInStampa(QObject *sorgente)
{
    m_app.window<frmStampa>().StampaFPB(sorgente, 10, 10, 100, 100, 2, QStringLiteral("Trivanti"),
                                        10);
}

void frmLab::mnuEsci_Click()
{
    if (VbTimer *t = Timer1()) {
        // The timer state is saved before the menu is shown and this window unloads.
        TimerAttivo = t->enabled();
        t->setEnabled(false);
    }
    m_app.window<FormMenu>().show();
    unload();
}

void frmLab::BottoneAvanti_Click()
{
    // Restores the state saved when the button took the focus, then builds the next maze.
    if (VbTimer *t = Timer1())
        t->setEnabled(TimerAttivo);
    mnuNuovo_Click();
}

void frmLab::cammina(int lato)
{
    Percorso &p = m_motore.percorso;
    // Steps are ignored once the goal is reached or the window is gone.
    if (!isLoaded() || p.Arrivato)
        return;
    // The colour is set on each step, so a change to the user's path colour applies from the next
    // step.
    p.ColoreTratto = m_app.stato.ColorePercorso;
    // The first step must pass through the entrance, which the engine handles separately.
    if (p.AllaPartenza)
        m_motore.PassoIngresso(lato);
    else
        m_motore.passo(lato);
}

void frmLab::RidisegnaRotazione()
{
    m_ingresso.RidisegnaRotazione();
}

void frmLab::TogliLineeRotazione()
{
    m_ingresso.rotazione.TogliLineeRotazione();
}

void frmLab::Form_KeyUp(int keyCode)
{
    m_ingresso.Form_KeyUp(keyCode);
}

void frmLab::Timer1_Timer()
{
    m_ingresso.Timer1_Timer();
}

bool frmLab::bottoneAvantiVisibile() const
{
    // False both when the control is missing and when it is hidden.
    return BottoneAvanti() && vbctl::visible(BottoneAvanti());
}

void frmLab::fuocoAvanti()
{
    if (CommandButton *avanti = BottoneAvanti())
        avanti->setFocus();
}

void frmLab::fuocoScansione(int modalita)
{
    // Any mode other than 1 focuses the automatic scanning control.
    const QString nome = modalita == 1 ? QStringLiteral("PictureScansioneManuale")
                                       : QStringLiteral("PictureScansioneAutomatica");
    if (auto *scansione = ctl<QWidget>(nome))
        scansione->setFocus();
}

void frmLab::passiCambiati(int passi)
{
    if (StatusBar *barra = StatusBar1())
        barra->setPanelText(4, GetLangString(QStringLiteral("0023")) + QString::number(passi));
}

void frmLab::colpiCambiati(int colpi)
{
    if (StatusBar *barra = StatusBar1())
        barra->setPanelText(3, QStringLiteral("Boing ") + QString::number(colpi));
}

void frmLab::premioMostrato(int premio)
{
    // Image1 is a control array and premio picks its element.
    vbctl::setVisible(ctl(QStringLiteral("Image1"), premio), true);
    if (CommandButton *avanti = BottoneAvanti()) {
        vbctl::setVisible(avanti, true);
        // Focusing the button fires its gotFocus handler, which records the timer state in
        // TimerAttivo and stops the timer, so the next click restarts it.
        avanti->setFocus();
    }
    if (m_app.stato.ModalitaInput == 2)
        Timer1()->setEnabled(false);
}

void frmLab::serieCompletata()
{
    // Gone first: the level-completed window waits while it is shown, and a close meanwhile
    // opens a fresh maze window of this kind.
    unload();
    m_app.window<FormFinale>().show();
}

} // namespace trivanti
