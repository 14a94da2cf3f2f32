#include "finestra.h"

#include "forms/formwidget.h"

namespace battolo {

Finestra::Finestra(const QString &name, BattoloApp &app) : Form(name), m_app(app) {}

FormWidget *Finestra::createWidget()
{
    FormWidget *w = creaFinestra();
    w->setBorderless(true);
    w->setOpenMaximized(true);
    return w;
}

void Finestra::onLoad()
{
    // A close request does what the window's own way out does, never a plain unload.
    disconnect(widget(), &FormWidget::closeRequested, this, &Form::unload);
    connect(widget(), &FormWidget::closeRequested, this, &Finestra::richiestaChiusura);
}

QObject *Finestra::ctl(const QString &name, int index) const
{
    return widget() ? widget()->control(name, index) : nullptr;
}

} // namespace battolo
