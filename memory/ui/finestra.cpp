#include "finestra.h"

#include "formmenu.h"
#include "vascorel2app.h"

#include "clsresize.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "messagebox.h"
#include "picturefile.h"
#include "windowhelpers.h"

namespace vascorel {

Finestra::Finestra(const QString &name, Vascorel2App &app) : Form(name), m_app(app) {}

FormWidget *Finestra::createWidget()
{
    FormWidget *w = creaFinestra();
    w->setBorderless(true);
    w->setWindowIcon(readIcon(m_app.immagine(QStringLiteral("icona.png"))));
    connect(w, &FormWidget::resized, this, &Finestra::Form_Resize);
    return w;
}

void Finestra::onLoad()
{
    // A close request does what the window's own way out does, never a plain unload.
    disconnect(widget(), &FormWidget::closeRequested, this, &Form::unload);
    connect(widget(), &FormWidget::closeRequested, this, &Finestra::richiestaChiusura);
    vbctl::setBackColor(widget(), m_app.stato.BackColorSetting);
    m_app.Resizer = windowhelpers::sizeToScreen(widget(), 75);
}

void Finestra::onActivate()
{
    widget()->fillScreen();
}

void Finestra::Form_Resize()
{
    if (m_app.Resizer)
        m_app.Resizer->ResizeControls();
}

void Finestra::tornaAlMenu()
{
    if (vb::MsgBox(QStringLiteral("Vuoi tornare al menù?"), 20, QStringLiteral("Vascorel 2")) !=
        vb::vbYes)
        return;
    m_app.window<FormMenu>().show();
    unload();
}

} // namespace vascorel
