#pragma once

#include <QString>

namespace trivanti {

class MotoreLabirinto;
struct Trivanti;

// What the running game needs of its window (frmLab1).
class FinestraCorsa
{
public:
    virtual ~FinestraCorsa() = default;
    virtual bool caricata() const = 0;
    virtual bool timerAttivo() const = 0;
    virtual void attivaTimer(bool acceso) = 0;
    // Restarts the countdown.
    virtual void intervalloTimer(int millisecondi) = 0;
    virtual bool bottoneAvantiVisibile() const = 0;
    virtual void fuocoAvanti() = 0;
    virtual void didascaliaPausa(const QString &testo) = 0;
    // The same maze again, the path back outside the entrance.
    virtual void mnuRicomincia_Click() = 0;
    virtual void mostraSole(int indice, bool visibile) = 0;
    // Status panel 5.
    virtual void scriviRipartenze(const QString &testo) = 0;
    virtual void cancellaLabirinto() = 0;
    virtual void DisegnaLabirinto() = 0;
    // Waits while events go on; false when the window went meanwhile.
    virtual bool attendi(double secondi) = 0;
};

// The running maze: the path advances by itself one cell a tick of the window's timer in
// DirezioneCorsa, which the arrow keys change; a wall hit costs one of five lives and sends
// the run back outside the entrance; losing them all restarts the maze from zero after a
// pause. Directions are the sides of a cell: 0 up, 1 right, 2 down, 3 left.
class CorsaLabirinto
{
public:
    CorsaLabirinto(MotoreLabirinto &motore, const Trivanti &stato, FinestraCorsa &finestra);

    int DirezioneCorsa = 2;
    int DirezioneIniziale = 2;
    int RitardoCorsa = 7; // tenths of a second between two steps
    int Vite = 5;
    int Ripartenze = 0; // restarts from zero since the window was set up

    void Form_KeyUp(int keyCode);
    void HScroll1_Change(int valore);
    void mnuPausa_Click();
    void Timer1_Timer();

    // The window is set up: no restarts yet.
    void impostaFinestra();
    // A new maze was generated: five lives, the run pointing into the entrance.
    void labirintoGenerato();
    // The end of a new maze: the run starts after the pause, in the direction chosen meanwhile.
    void avviaCorsa();
    // A wall hit: one life less and the run back at the entrance; the sixth restarts the maze.
    void vitaPersa();
    // The last life is lost: the same maze from zero, after the pause.
    void Sbagliato();

private:
    // Waits before the run goes on; false when the window went or another start took over.
    bool attendiPartenza();

    MotoreLabirinto &m_motore;
    const Trivanti &m_stato;
    FinestraCorsa &m_finestra;
    // Counts the starts of a run, so a wait that another start interrupted does not go on.
    int m_partenze = 0;
};

} // namespace trivanti
