#pragma once

#include "gapfill/core/lacunetto.h"
#include "gapfill/core/orologio.h"
#include "gapfill/ui/stampantetesto.h"
#include "numbers/sounds/modulocolorisuoni.h"
#include "programapp.h"
#include "settingswarning.h"

#include <QStringList>

#include <functional>
#include <memory>

class FormWidget;

namespace lacunetto {

// A message box whose text the program fixes in Italian (the second copy, the exit question):
// its buttons read in Italian too, whatever the language chosen.
int messaggioItaliano(const QString &testo, int stile, const QString &titolo);

// The running Lacunetto: its program-wide state, the exercise clock, the praise and error
// sounds and its windows, over the suite's program base.
class LacunettoApp : public ProgramAppOf<LacunettoApp>
{
public:
    explicit LacunettoApp(Services services);
    ~LacunettoApp() override;
    Q_DISABLE_COPY_MOVE(LacunettoApp)

    Lacunetto stato;
    // The exercise's start time; tests give it a clock of their own.
    Orologio orologio;

    // Where the worksheet prints; tests record instead.
    std::function<std::unique_ptr<StampanteTesto>()> stampante = &stampantePredefinita;

    ModuloColoriSuoni &coloriSuoni() { return m_coloriSuoni; }

    // Start-up with the shell's arguments, before the name window. False when the program must
    // end (another copy is running).
    bool avvia(const QStringList &argomenti, bool altraCopiaInEsecuzione);

    QString immagine(const QString &nome) const
    {
        return programFile(QStringLiteral("immagini/") + nome);
    }
    // What every window shows alike: no border, the program's icon.
    void preparaFinestra(FormWidget *w) const;
    // After each save of the settings: the run's first failure is reported once, then the
    // program goes on with the settings it holds.
    void impostazioniSalvate(bool salvate);

private:
    ModuloColoriSuoni m_coloriSuoni;
    SettingsWarning m_avviso{QStringLiteral("Lacunetto"), true};
};

} // namespace lacunetto
