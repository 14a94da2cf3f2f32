#pragma once

#include <QColor>

#include <functional>
#include <optional>

class QObject;
class QWidget;

// The standard colour dialog, as the settings window asks for it: it opens on black with
// sixteen black custom colours (nothing is kept from one opening to the next), and writes
// the chosen colour into the target control's ForeColor. True when a colour was chosen;
// false, and nothing changed, when the dialog was cancelled.
bool ShowColorDialog(QWidget *owner, QObject *target);

// Tests choose without a dialog: while a responder is set, it answers instead (nothing for
// Cancel). Pass nullptr to show the real dialog again.
using ColorDialogResponder = std::function<std::optional<QColor>()>;
void setColorDialogResponder(ColorDialogResponder responder);
