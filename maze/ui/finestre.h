#pragma once

#include <QString>

class FormWidget;
class QObject;
class QWidget;
class TrivantiApp;

// Small services the windows of the program share.
namespace finestre {

// Sizes the window so that its inner area, below its menu bar, is `larghezza` x `altezza`
// twips: the design size that the resizers record.
void impostaAreaProgetto(FormWidget *form, double larghezza, double altezza);

// The program's own mouse pointer (a pointing hand) on `w`, or the system's arrow when
// `sistema` is true.
void impostaPuntatore(QWidget *w, const TrivantiApp &app, bool sistema);

// The caption of `control` in upper case; the access key stays on its letter.
void maiuscolo(QObject *control);

} // namespace finestre
