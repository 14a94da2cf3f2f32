/*
 * Runs the fixed-grid maze window, whose walls are drawn either as lines or as picture tiles
 * loaded as members of the hidden PictureMuri(0) template. disponi lays out the picture, button
 * and reward images and takes the wall style from the program state; the menu item flips UsaLinee,
 * updates its caption and restarts. DisegnaLabirinto removes any tiles before drawing lines, or
 * rebuilds the tiles from positions computed from the maze, and then marks the maze ready.
 * Printing redraws on a fixed background, sends the window to the printer and, after a wait,
 * redraws with the user's background.
 */
#include "maze/ui/frmlab0.h"

#include "maze/core/partenzaarrivo.h"
#include "maze/ui/formarchivio.h"
#include "maze/ui/trivantiapp.h"

#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/picturebox.h"
#include "forms/statusbar.h"
#include "languagesupport.h"
#include "printpreview/ui/stampafinestra.h"
#include "vbmath.h"

#include <QAction>

namespace trivanti {

using vbctl::Measure;

frmLab0::frmLab0(TrivantiApp &app) : frmLab(app, FinestraLabirinto::Lab0) {}

// Only the wall-style menu item is wired here; if the form has no such QAction, nothing is
// connected.
void frmLab0::creaControlli(FormWidget *w)
{
    if (auto *voce = qobject_cast<QAction *>(w->control(QStringLiteral("mnuLineeMuri"))))
        connect(voce, &QAction::triggered, this, &frmLab0::mnuLineeMuri_Click);
}

void frmLab0::disponi(double larghezza, double altezza)
{
    QObject *pic = ctl(QStringLiteral("pictureLabirinto"));
    CommandButton *avanti = BottoneAvanti();
    const double barra = vbctl::measure(StatusBar1(), Measure::Height);
    const double alto = vbctl::measure(avanti, Measure::Height);
    vbctl::setMeasure(pic, Measure::Width, larghezza);
    // The picture keeps the whole width and whatever height is left after one button height and
    // two status-bar heights, clamped at zero: with altezza 6480, a 660 button and a 375 bar, the
    // picture gets 6480 - 660 - 750 = 5070.
    vbctl::setMeasure(pic, Measure::Height, std::max(0.0, altezza - alto - 2 * barra));
    // The button's top follows the new picture height, so the button sits just under the maze.
    vbctl::setMeasure(avanti, Measure::Top, vbctl::measure(pic, Measure::Height));
    // The left edge is two button widths in from the right, which leaves one button width of
    // margin.
    vbctl::setMeasure(avanti, Measure::Left,
                      larghezza - 2 * vbctl::measure(avanti, Measure::Width));
    // The four reward images start hidden and take the button's top, so they share its row.
    for (int i = 0; i < 4; ++i) {
        QObject *premio = ctl(QStringLiteral("Image1"), i);
        vbctl::setVisible(premio, false);
        vbctl::setMeasure(premio, Measure::Top, vbctl::measure(avanti, Measure::Top));
    }
    // The wall style is taken again from the program setting on every layout, which replaces any
    // earlier menu toggle.
    UsaLinee = app().stato.LineeNeiPrimiLivelli;
    didascaliaMuri();
}

void frmLab0::didascaliaMuri()
{
    // The item offers the other way of drawing.
    vbctl::setCaption(ctl(QStringLiteral("mnuLineeMuri")),
                      GetLangString(UsaLinee ? QStringLiteral("0018") : QStringLiteral("0017")));
}

void frmLab0::mnuLineeMuri_Click()
{
    // The caption is updated first, then the restart redraws the maze in the new style.
    UsaLinee = !UsaLinee;
    didascaliaMuri();
    mnuRicomincia_Click();
}

void frmLab0::primaDiGenerare()
{
    // The draw covers indexes 0 to numeroMuri() - 1 of the store's wall pictures.
    if (UsaLinee)
        IndiceMuro = app().random().between(0, app().window<FormArchivio>().numeroMuri() - 1);
}

void frmLab0::fineNuovo()
{
    // A second goal picture, drawn after the start.
    InserisciArrivo(
        scegliImmagineArrivo(app().random(), app().window<FormArchivio>().numeroImmagini()));
    // The goal picture is inserted before the base ending runs.
    frmLab::fineNuovo();
}

void frmLab0::primaDiRicominciare()
{
    ImpostaSpessori();
}

void frmLab0::InserisciArrivo(int immagine)
{
    frmLab::InserisciArrivo(immagine);
    // Image2 starts hidden at design time only in this window, so it is shown once the base has
    // placed the goal.
    vbctl::setVisible(ctl(QStringLiteral("Image2")), true);
}

void frmLab0::mandaInStampa(QObject *)
{
    StampaFinestra(widget(), QStringLiteral("Trivanti"));
}

int frmLab0::numeroTessere() const
{
    // With no widget there are no tiles, so the count is 0.
    if (!widget())
        return 0;
    // Member 0 is the template, so it is left out of the count: the template plus 12 loaded tiles
    // gives 12.
    return static_cast<int>(widget()->members(QStringLiteral("PictureMuri")).size()) - 1;
}

void frmLab0::togliTessere()
{
    if (!widget())
        return;
    const QList<QObject *> tessere = widget()->members(QStringLiteral("PictureMuri"));
    for (QObject *t : tessere) {
        // Only loaded members with an index above 0 are unloaded; the template stays for the next
        // build.
        if (vbctl::index(t) > 0)
            widget()->unloadMember(QStringLiteral("PictureMuri"), vbctl::index(t));
    }
}

void frmLab0::DisegnaLabirinto()
{
    if (UsaLinee) {
        // Any tiles are removed first, so none are left over the line drawing.
        togliTessere();
        DisegnaConLinee();
    } else {
        SistemaMuri();
    }
    // The ready flag is set after either way of drawing.
    app().stato.LabirintoPronto = true;
}

void frmLab0::SistemaMuri()
{
    // Old tiles go first, so the new ones can take indexes from 1 again without clashing with
    // members that are still loaded.
    togliTessere();
    const Percorso &p = motore().percorso;
    const int lato = p.geometria.LatoCasella;
    auto *modello = ctl<PictureBox>(QStringLiteral("PictureMuri"), 0);
    if (!modello)
        return;
    // The template is given one cell's side and the chosen wall picture before the tiles are
    // loaded.
    vbctl::setMeasure(modello, Measure::Width, lato);
    vbctl::setMeasure(modello, Measure::Height, lato);
    modello->setPicture(app().window<FormArchivio>().PictureMuro(IndiceMuro));
    pictureLabirinto()->setDrawWidth(static_cast<int>(p.spessori.SpessoreMuri));
    const std::vector<Tessera> tessere =
        posizioniTessere(motore().labirinto, p.geometria, p.twipsPerPixel);
    // n numbers the tiles from 1, because index 0 is the template; a tile that fails to load still
    // uses up its index.
    int n = 0;
    for (const Tessera &t : tessere) {
        QObject *tessera = widget()->loadMember(QStringLiteral("PictureMuri"), ++n);
        if (!tessera)
            continue;
        // Each tile takes its own size and position from posizioniTessere, which is given the
        // maze, the geometry and twipsPerPixel.
        vbctl::setMeasure(tessera, Measure::Width, t.width);
        vbctl::setMeasure(tessera, Measure::Height, t.height);
        vbctl::setMeasure(tessera, Measure::Left, t.left);
        vbctl::setMeasure(tessera, Measure::Top, t.top);
        vbctl::setVisible(tessera, true);
    }
}

void frmLab0::stampa()
{
    // Prints the window itself; whatever fails, the user's colours come back.
    sfondoLabirinto(0xFFFFFF);
    // The maze and the path are redrawn on the print background before the window is sent.
    DisegnaLabirinto();
    motore().percorso.DisegnaPercorsoPerStampa();
    mandaInStampa(widget());
    // The user's background is restored and redrawn only when the one-second wait returns true;
    // otherwise the method returns with the print background still set.
    if (!attendi(1))
        return;
    sfondoLabirinto(vb::round(app().stato.ColoreSfondo));
    DisegnaLabirinto();
    motore().percorso.DisegnaPercorsoPerStampa();
}

} // namespace trivanti
