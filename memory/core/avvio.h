#pragma once

#include <QString>

#include <functional>

namespace vascorel2 {

class Vascorel2;

// A message box as the window layer shows it: text, style number and title.
struct Messaggio
{
    QString testo;
    int stile = 0;
    QString titolo;
};

// What start-up needs from outside the program's state.
struct AmbienteAvvio
{
    bool altraCopiaInEsecuzione = false;
    std::function<bool(const QString &path)> FileExists;
};

// Start-up up to the splash window: writes the readme of the settings root when it is
// missing, switches the sounds on, fills the colour table and reads the settings. False when
// another copy runs: the window layer then shows `messaggioCopiaAvviata()` and the program
// ends. The random generator is seeded by whoever builds it, before this.
bool Main(Vascorel2 &stato, const AmbienteAvvio &ambiente);

// Makes the settings root with its parents when missing and writes its readme.
// False when either failed; nothing is reported.
bool WriteReadme(const QString &settingsRoot);

Messaggio messaggioCopiaAvviata();
// The credits box that the game windows open from their menu.
Messaggio messaggioCrediti();

} // namespace vascorel2
