#pragma once

#include "avvio.h"
#include "programapp.h"
#include "suonitrivanti.h"
#include "trivanti.h"

// The running Trivanti: its program-wide state and its sounds, over the suite's program base.
class TrivantiApp : public ProgramAppOf<TrivantiApp>
{
public:
    explicit TrivantiApp(Services services);
    ~TrivantiApp() override;
    Q_DISABLE_COPY_MOVE(TrivantiApp)

    Trivanti stato;

    SuoniTrivanti &suoni() { return m_suoni; }

    // Start-up (Main); when another copy is running, shows message 0001 and returns false.
    bool avvia(const AmbienteAvvio &ambiente);
    // The picture of the program's own mouse pointer, a pointing hand.
    QString puntatore() const { return programFile(QStringLiteral("puntatore.png")); }

private:
    SuoniTrivanti m_suoni;
};
