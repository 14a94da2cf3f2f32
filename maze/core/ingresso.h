#pragma once

#include "maze/core/rotazione.h"

namespace trivanti {

class MotoreLabirinto;
struct Trivanti;

// What the keys and the scanning need of their maze window.
class FinestraIngresso
{
public:
    virtual ~FinestraIngresso() = default;
    // A solved maze waits for the next-maze button.
    virtual bool bottoneAvantiVisibile() const = 0;
    virtual void fuocoAvanti() = 0;
    // What a click of the next-maze button does: its timer back as it was, a new maze.
    virtual void BottoneAvanti_Click() = 0;
    // The scanning control of `modalita` (1 manual, 2 automatic) takes the focus, so the
    // switch keys reach it.
    virtual void fuocoScansione(int modalita) = 0;
};

// Keyboard and switch input of the maze windows frmLab0 and frmLab3, in the input mode the
// user chose (ModalitaInput): 0 arrow keys, 1 manual scanning (Space turns the highlighted
// direction, Enter steps), 2 automatic scanning (a timer turns it, Space steps). Every
// action happens when a key is released.
class IngressoLabirinto
{
public:
    IngressoLabirinto(MotoreLabirinto &motore, const Trivanti &stato, FinestraIngresso &finestra);

    // The highlighted direction: 0 left, 1 up, 2 right, 3 down.
    int DirezioneScansione = 0;
    Rotazione rotazione;

    // The window sees every key first; only arrow-key mode acts here.
    void Form_KeyUp(int keyCode);
    void PictureScansioneManuale_KeyUp(int keyCode);
    void PictureScansioneAutomatica_KeyUp(int keyCode);
    // Manual scanning keeps the focus on its control; automatic scanning turns the highlight.
    void Timer1_Timer();

    // The highlight of DirezioneScansione at the current point.
    void RidisegnaRotazione() { rotazione.RidisegnaRotazione(DirezioneScansione); }

    // The period of automatic scanning for `velocitaScansione` quarter seconds, kept within
    // the 2 to 60 that the settings offer so the highlight always turns.
    static int intervalloScansione(int velocitaScansione);

private:
    // One step in the forward colour towards side `lato`, through the entrance at first.
    void passo(int lato);
    void ruota();

    MotoreLabirinto &m_motore;
    const Trivanti &m_stato;
    FinestraIngresso &m_finestra;
};

} // namespace trivanti
