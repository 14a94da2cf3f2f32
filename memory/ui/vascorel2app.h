#pragma once

#include "memory/core/avvio.h"
#include "memory/core/vascorel2.h"
#include "programapp.h"
#include "settingswarning.h"

#include <memory>

class clsResize;

namespace vascorel2 {

// The running Vascorel2: its program-wide state and the resizer of the window that loaded
// last, over the suite's program base.
class Vascorel2App : public ProgramAppOf<Vascorel2App>
{
public:
    explicit Vascorel2App(Services services);
    ~Vascorel2App() override;
    Q_DISABLE_COPY_MOVE(Vascorel2App)

    Vascorel2 stato;
    // Replaced by every window's load; its resize rescales whatever window loaded it.
    std::unique_ptr<clsResize> Resizer;
    // Told of every save of the settings: the run's first failure is reported once.
    SettingsWarning avvisoImpostazioni{QStringLiteral("Vascorel 2"), false};

    // The picture of the buttons' own pointer, a pointing hand.
    QString puntatore() const { return programFile(QStringLiteral("immagini/puntatore.png")); }
    QString immagine(const QString &nome) const
    {
        return programFile(QStringLiteral("immagini/") + nome);
    }
};

// The start after the program object is made, before the splash: when another copy runs, its
// box and false.
bool avvia(Vascorel2App &app, bool altraCopiaInEsecuzione);

// Shows a message box described by the rules; the answer as vb::MsgBox gives it.
int mostra(const Messaggio &m);

// The credits box of the game windows.
void ShowCredits();

} // namespace vascorel2
