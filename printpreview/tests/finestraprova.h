#pragma once

#include "forms/form.h"
#include "forms/formwidget.h"

#include <QImage>
#include <QTimer>

#include <functional>

class Label;
class PictureBox;
class frmStampa;

// A window like the maze windows as far as printing goes: a picture drawn in a visible box,
// copied into a hidden box and handed to the print window.
class FinestraProva : public Form
{
    Q_OBJECT

public:
    FinestraProva();

    // The picture every print test prints: 400 × 400 pixels, white, a black border 4 pixels
    // wide and a red block of 100 × 100 pixels in the top-left corner inside the border.
    static QImage campione();

    PictureBox *pictureLabirinto() const;
    PictureBox *pictureStampa() const;
    Label *etichetta() const;

    // The print menu item: the drawing goes into the hidden box, then to the print window
    // with margins of 10 mm, a 100 × 100 mm print, landscape, titled `titolo`.
    void mnuStampa(frmStampa &stampa, const QString &titolo = QStringLiteral("Trivanti"));

protected:
    FormWidget *createWidget() override;
};

// Runs `azioni` once the print window shows (it is modal, so the test waits inside it), then
// unloads it if it is still open, so a failed check never leaves the test waiting.
class AllApertura
{
public:
    AllApertura(Form &finestra, std::function<void()> azioni);
    bool eseguite() const { return m_eseguite; }

private:
    QTimer m_timer;
    bool m_eseguite = false;
};
