#pragma once

#include "forms/form.h"

class QLabel;

namespace battolo {

class BattoloApp;

// Keeps `label` on one line, widening it to the right when its text grows wider than its
// design width.
void suUnaRiga(QLabel *label);

// What every window of the program does alike: no border, opening maximised with its controls
// at their design places (nothing resizes), and a close request from the window system doing
// what the window's own way out does.
class Finestra : public Form
{
    Q_OBJECT

public:
    Finestra(const QString &name, BattoloApp &app);

protected:
    // The window with its controls and menus; the base wires it.
    virtual FormWidget *creaFinestra() = 0;
    // The window's own way out; nothing by default.
    virtual void richiestaChiusura() {}

    FormWidget *createWidget() override;
    void onLoad() override;

    BattoloApp &m_app;
};

} // namespace battolo
