#include "frmlab1.h"

#include "trivantiapp.h"

#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/picturebox.h"
#include "forms/statusbar.h"
#include "vbmath.h"
#include "vbtimer.h"

#include <QScrollBar>

using vbctl::Measure;

frmLab1::frmLab1(TrivantiApp &app) : frmLab(app, FinestraLabirinto::Lab1) {}

void frmLab1::creaControlli(FormWidget *w)
{
    if (auto *velocita = qobject_cast<QScrollBar *>(w->control(QStringLiteral("HScroll1")))) {
        connect(velocita, &QScrollBar::valueChanged, this,
                [this](int valore) { RitardoCorsa = 30 - valore; });
    }
}

void frmLab1::disponi(double larghezza, double altezza)
{
    Ripartenze = 0;
    QObject *pic = controllo(QStringLiteral("pictureLabirinto"));
    QObject *sotto = controllo(QStringLiteral("FrameSotto"));
    CommandButton *avanti = BottoneAvanti();
    const double barra = vbctl::measure(StatusBar1(), Measure::Height);
    vbctl::setMeasure(pic, Measure::Width, larghezza);
    vbctl::setMeasure(
        pic, Measure::Height,
        std::max(0.0, altezza - (2 * barra + vbctl::measure(sotto, Measure::Height))));
    vbctl::setMeasure(avanti, Measure::Left,
                      larghezza - 2 * vbctl::measure(avanti, Measure::Width));
    for (int i = 0; i < 4; ++i)
        vbctl::setVisible(controllo(QStringLiteral("Image1"), i), false);
    RitardoCorsa = 7;
    if (auto *velocita = qobject_cast<QScrollBar *>(controllo(QStringLiteral("HScroll1"))))
        velocita->setValue(12);
    vbctl::setMeasure(sotto, Measure::Top, vbctl::measure(pic, Measure::Height));
    vbctl::setMeasure(sotto, Measure::Width, larghezza);
    vbctl::setBackColor(sotto, vb::round(app().stato.ColoreSfondo));
}

void frmLab1::mostraSoli()
{
    for (int i = 0; i < 5; ++i)
        vbctl::setVisible(controllo(QStringLiteral("ImageSole"), i), true);
}

void frmLab1::dopoGenerazione()
{
    DirezioneCorsa = motore().partenzaArrivo.DirezioneCorsa;
    Vite = 5;
    mostraSoli();
}

void frmLab1::fineNuovo()
{
    // The window may be closed during the wait: then nothing starts running.
    if (!attendi(3))
        return;
    DirezioneIniziale = DirezioneCorsa;
    Timer1()->setEnabled(true);
}

void frmLab1::vitaPersa()
{
    Vite = Vite - 1;
    mnuRicomincia_Click();
    DirezioneCorsa = DirezioneIniziale;
    if (Vite >= 0)
        vbctl::setVisible(controllo(QStringLiteral("ImageSole"), Vite), false);
    else
        Sbagliato();
}

void frmLab1::Sbagliato()
{
    if (!isLoaded())
        return;
    Timer1()->setEnabled(false);
    pictureLabirinto()->cls();
    Percorso &p = engine().percorso;
    p.AzzeraVariabili();
    p.tornaAllaPartenza(motore().partenzaArrivo);
    p.InserisciPartenza();
    Vite = 5;
    ++Ripartenze;
    StatusBar1()->setPanelText(5, QStringLiteral("Ripartito da zero ") +
                                      QString::number(Ripartenze) + QStringLiteral(" volte"));
    mostraSoli();
    DisegnaLabirinto();
    if (!attendi(3))
        return;
    Timer1()->setEnabled(true);
}
