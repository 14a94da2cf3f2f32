#pragma once

namespace trivanti {

class TrivantiApp;
class frmLab;

// The maze window that plays `livello`: below 5 frmLab0, 5 to 7 frmLab1, 8 and above frmLab3.
frmLab &finestraLabirinto(TrivantiApp &app, int livello);

// Shows that window.
void mostraLabirinto(TrivantiApp &app, int livello);

} // namespace trivanti
