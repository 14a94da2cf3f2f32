#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lacunetto {

struct Lacunetto;

// A message box by its style number (16 stop and OK, 36 question with Yes and No); the
// answer as the original gives it (Yes 6).
using Messaggio = std::function<int(const QString &testo, int stile, const QString &titolo)>;

// What start-up needs from outside the program's state.
struct AmbienteAvvio
{
    bool altraCopiaInEsecuzione = false;
    QString cartellaProgramma;
    QStringList argomenti; // as the shell split them, without the program's own name
    Messaggio MsgBox;
    std::function<bool(const QString &percorso)> FileExists;
};

// The program's start-up up to the name window: refuses a second copy with a message box,
// takes the folders and the command-line options, writes the readme of the settings folder
// when it has none and reads the settings. False when the program must end. The random
// generator is seeded from the clock by whoever builds it, before this.
bool Main(Lacunetto &stato, const AmbienteAvvio &ambiente);

// The exit question. On Yes `fine` ends the program at once and the result is true; on No
// nothing happens.
bool AskExit(const Messaggio &MsgBox, const std::function<void()> &fine);

// The exit menu: the settings are written whatever the answer, `salvate` hears whether they
// were, then the question.
bool EsciDalProgramma(const Lacunetto &stato, const Messaggio &MsgBox,
                      const std::function<void()> &fine,
                      const std::function<void(bool salvate)> &salvate = {});

} // namespace lacunetto
