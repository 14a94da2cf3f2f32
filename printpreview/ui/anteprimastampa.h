#pragma once

#include "printpreview/core/immaginecatturata.h"
#include "printpreview/core/misurestampa.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class FormWidget;
class PictureBox;
class Shape;

// What the preview shows: the sheet, where the picture goes on it and the picture.
struct DatiAnteprima
{
    int foglioW = 0;
    int foglioH = 0;
    RettangoloStampa mm;
    const ImmagineCatturata *immagine = nullptr;
    bool grigio = false;
};

// The small preview page in the "Foglio" frame and the enlarged view over the whole window.
// A click on the page opens the enlarged view (maximising the window), a click closes it.
class AnteprimaStampa : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnteprimaStampa)

public:
    // `dati` tells what to show at each drawing; `testo` gives the language's tooltips.
    AnteprimaStampa(FormWidget *form, std::function<DatiAnteprima()> dati,
                    std::function<QString(const QString &)> testo);

    // Where the frame stands, and the outline and page 3 and 4 pixels further in.
    void misuraAngoli();
    // Sizes the page to the sheet's proportions and the frame and outline around it; the
    // page is blank until drawn.
    void disponiFoglio();
    // Draws the picture on the small page; a message when that fails.
    void disegna();
    // Enables the enlarged view (when there is a picture to show).
    void setAttiva(bool on) { m_attiva = on; }

    bool zoomAperto() const;
    void apriZoom();
    void chiudiZoom();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool disegnaIn(PictureBox *box, const QRect &pixel);
    void mostraZoom();

    FormWidget *m_form;
    std::function<DatiAnteprima()> m_dati;
    std::function<QString(const QString &)> m_testo;
    PictureBox *m_pagina;
    PictureBox *m_zoom;
    PictureBox *m_paginaZoom;
    Shape *m_cornice;
    Shape *m_bordo;
    Shape *m_foglioZoom;
    QPoint m_angoloCornice;
    QPoint m_angoloBordo;
    QPoint m_angoloFoglio;
    QRect m_geometriaNormale;
    bool m_attiva = false;
};
