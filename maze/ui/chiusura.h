#pragma once

#include "forms/form.h"
#include "forms/formwidget.h"

namespace trivanti {

// The window manager's close of the loaded `form` (Alt+F4, the title bar's button) runs
// `viaDUscita`, what the window's own way out does, instead of a plain unload: unloaded alone,
// a window could leave the program running with nothing on screen.
template <class ViaDUscita> void chiusuraComeUscita(Form &form, ViaDUscita viaDUscita)
{
    FormWidget *w = form.widget();
    QObject::disconnect(w, &FormWidget::closeRequested, &form, &Form::unload);
    QObject::connect(w, &FormWidget::closeRequested, &form, viaDUscita);
}

} // namespace trivanti
