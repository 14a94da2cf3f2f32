/*
 * Shared behaviour of the program's windows: each window's widget opens maximised, and a label can
 * be widened to fit its text on one line.
 */
#include "rhythm/ui/finestra.h"

#include "forms/formwidget.h"

#include <QLabel>

#include <algorithm>

namespace battolo {

void suUnaRiga(QLabel *label)
{
    label->setWordWrap(false);
    // Keeps the wider of the present and the needed width, so a label never shrinks.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

Finestra::Finestra(const QString &name, BattoloApp &app) : ProgramWindow(name), m_app(app) {}

FormWidget *Finestra::createWidget()
{
    FormWidget *w = ProgramWindow::createWidget();
    w->setOpenMaximized(true);
    return w;
}

} // namespace battolo
