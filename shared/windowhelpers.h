#pragma once

#include <QPoint>
#include <QString>

#include <memory>

class FormWidget;
class QObject;
class QWidget;
class clsResize;

// Small services the windows of every program share.
namespace windowhelpers {

// Sizes the window so that its inner area, below its menu bar, is `width` x `height` twips:
// the design size that the resizers record.
void setDesignArea(FormWidget *form, double width, double height);

// A resizer for `form` that has just sized it to `percent` % of its screen; the window's
// resize handler then lets it keep the controls in proportion.
std::unique_ptr<clsResize> sizeToScreen(FormWidget *form, int percent);

// The window takes its screen's whole work area, its frame included as far as it is known, and
// asks to be maximised: a window manager frames a window only once it shows, and then fits
// that frame to the work area itself, title bar and all, the same way every time.
void fillWorkArea(QWidget *w);

// The program's own mouse pointer, the picture at `picturePath`, on `w`; the system's arrow
// when `systemPointer` is true, a pointing hand when the picture is missing. The hot spot is
// `hotSpot` in the picture's pixels, or when it is null a third of the way along the top edge
// (a pointing finger's tip).
void setPointer(QWidget *w, const QString &picturePath, bool systemPointer,
                QPoint hotSpot = QPoint());

// The caption of `control` in upper case; the access key stays on its letter.
void upperCaseCaption(QObject *control);

} // namespace windowhelpers
