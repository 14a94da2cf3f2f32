#pragma once

#include "programwindow.h"

class QLabel;

namespace battolo {

class BattoloApp;

// Keeps `label` on one line, widening it to the right when its text grows wider than its
// design width.
void suUnaRiga(QLabel *label);

// What every window of the program does alike, over the suite's program window: opening
// maximised with its controls at their design places (nothing resizes).
class Finestra : public ProgramWindow
{
    Q_OBJECT

public:
    Finestra(const QString &name, BattoloApp &app);

protected:
    FormWidget *createWidget() override;

    BattoloApp &m_app;
};

} // namespace battolo
