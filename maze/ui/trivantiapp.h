#pragma once

#include "maze/core/avvio.h"
#include "maze/core/suonitrivanti.h"
#include "maze/core/trivanti.h"
#include "programapp.h"
#include "settingswarning.h"

namespace trivanti {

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
    // A settings folder that could not be made is reported, once, and the program goes on.
    bool avvia(const AmbienteAvvio &ambiente);
    // Saves the current user's profile; the run's first failure to save settings is reported
    // once, then the program goes on with the settings it holds.
    void salvaProfilo();
    // The picture of the program's own mouse pointer, a pointing hand.
    QString puntatore() const { return programFile(QStringLiteral("puntatore.png")); }

private:
    SuoniTrivanti m_suoni;
    SettingsWarning m_avviso;
};

} // namespace trivanti
