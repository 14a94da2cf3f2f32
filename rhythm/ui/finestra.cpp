#include "finestra.h"

#include "forms/formwidget.h"

#include <QLabel>

#include <algorithm>

namespace battolo {

void suUnaRiga(QLabel *label)
{
    label->setWordWrap(false);
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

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

} // namespace battolo
