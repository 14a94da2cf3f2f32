#pragma once

#include <QString>

#include <memory>

class FormWidget;
class QObject;
class QWidget;
class TrivantiApp;
class clsResize;

// Small services the windows of the program share.
namespace finestre {

// Sizes the window so that its inner area, below its menu bar, is `larghezza` x `altezza`
// twips: the design size that the resizers record.
void impostaAreaProgetto(FormWidget *form, double larghezza, double altezza);

// A resizer for `form` that has just sized it to `percento` % of its screen; the window's
// resize handler then lets it keep the controls in proportion.
std::unique_ptr<clsResize> dimensionaAlloSchermo(FormWidget *form, int percento);

// The program's own mouse pointer (a pointing hand) on `w`, or the system's arrow when
// `sistema` is true.
void impostaPuntatore(QWidget *w, const TrivantiApp &app, bool sistema);

// The caption of `control` in upper case; the access key stays on its letter.
void maiuscolo(QObject *control);

} // namespace finestre
