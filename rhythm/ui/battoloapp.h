#pragma once

#include "programapp.h"
#include "rhythm/core/battolo.h"

namespace battolo {

// The running Battolo: its program-wide state over the suite's program base.
class BattoloApp : public ProgramAppOf<BattoloApp>
{
public:
    explicit BattoloApp(Services services);
    ~BattoloApp() override;
    Q_DISABLE_COPY_MOVE(BattoloApp)

    Battolo stato;

    QString immagine(const QString &nome) const
    {
        return programFile(QStringLiteral("immagini/") + nome);
    }
};

// Shows a message box described by the rules; the answer as vb::MsgBox gives it.
int mostra(const Messaggio &m);

void ShowCredits();
// "Vuoi uscire dal programma?": Yes ends the program at once.
void ConfirmExit();
// "Vuoi tornare al menù?": Yes shows the menu, unloads every exercise window and zeroes the
// counts, in that order.
void ConfirmBackToMenu(BattoloApp &app);

} // namespace battolo
