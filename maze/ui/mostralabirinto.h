#pragma once

class TrivantiApp;

// Shows the maze window that plays `livello`: below 5 frmLab0, 5 to 7 frmLab1, 8 and above
// frmLab3.
void mostraLabirinto(TrivantiApp &app, int livello);
