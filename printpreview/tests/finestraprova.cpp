/*
 * Builds a test window with a visible picture box, a hidden copy of it for printing and a label,
 * plus a helper that runs test actions once a modal window appears. mnuStampa draws the sample
 * into the visible box, copies its image into the hidden one and hands that box to
 * frmStampa::StampaFPB.
 */
#include "printpreview/tests/finestraprova.h"

#include "forms/designtable.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "printpreview/ui/frmstampa.h"

#include <QPainter>

FinestraProva::FinestraProva() : Form(QStringLiteral("frmProva")) {}

QImage FinestraProva::campione()
{
    QImage img(400, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(0, 0, 400, 4, Qt::black);
    p.fillRect(0, 396, 400, 4, Qt::black);
    p.fillRect(0, 0, 4, 400, Qt::black);
    p.fillRect(396, 0, 4, 400, Qt::black);
    p.fillRect(4, 4, 100, 100, QColor(255, 0, 0));
    return img;
}

FormWidget *FinestraProva::createWidget()
{
    auto *w = new FormWidget(name());
    w->resize(440, 440);
    design::Control labirinto;
    labirinto.kind = design::Kind::PictureBox;
    labirinto.name = QStringLiteral("pictureLabirinto");
    labirinto.width = labirinto.height = 6000;
    labirinto.backColor = 0xFFFFFF;
    // Copied from the visible box so the hidden one shares its kind and background; it is then
    // moved, resized and hidden.
    design::Control nascosta = labirinto;
    nascosta.name = QStringLiteral("pictureStampa");
    nascosta.left = 600;
    nascosta.top = 480;
    nascosta.width = 3495;
    nascosta.height = 2295;
    nascosta.visible = false;
    design::Control label;
    label.name = QStringLiteral("Label3");
    label.caption = QStringLiteral("Passi");
    label.top = 6100;
    label.width = 1000;
    label.height = 300;
    design::buildControls(w, {labirinto, nascosta, label});
    return w;
}

PictureBox *FinestraProva::pictureLabirinto() const
{
    return qobject_cast<PictureBox *>(widget()->control("pictureLabirinto"));
}

PictureBox *FinestraProva::pictureStampa() const
{
    return qobject_cast<PictureBox *>(widget()->control("pictureStampa"));
}

Label *FinestraProva::etichetta() const
{
    return qobject_cast<Label *>(widget()->control("Label3"));
}

void FinestraProva::mnuStampa(frmStampa &stampa, const QString &titolo)
{
    pictureLabirinto()->cls();
    pictureLabirinto()->paintPicture(campione(), 0, 0);
    // The hidden box receives the visible box's image, and the print call reads from the hidden
    // box.
    pictureStampa()->setPicture(pictureLabirinto()->image());
    stampa.StampaFPB(pictureStampa(), 10, 10, 100, 100, 2, titolo, 10.0f);
}

AllApertura::AllApertura(Form &finestra, std::function<void()> azioni)
{
    // Polls every 5 ms. The timer keeps firing inside the modal window's event loop, which is how
    // the actions run while the test is blocked showing the window.
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this, &finestra, azioni] {
        // Waits until the window is both loaded and visible, so the actions never touch a window
        // that is still being built.
        if (!finestra.isLoaded() || !finestra.widget()->isVisible())
            return;
        m_timer.stop();
        m_eseguite = true;
        azioni();
        // Unloads only if the actions did not already close the window, ending the modal wait
        // either way.
        if (finestra.isLoaded())
            finestra.unload();
    });
    m_timer.start();
}
