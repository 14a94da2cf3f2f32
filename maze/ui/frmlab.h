#pragma once

#include "forms/form.h"
#include "maze/core/ingresso.h"
#include "maze/core/livelli.h"
#include "maze/core/mosse.h"

#include <QPointer>

#include <functional>
#include <memory>

class CommandButton;
class ImageBox;
class PictureBox;
class StatusBar;
class VbTimer;

namespace trivanti {

class SuperficiePictureBox;
class TrivantiApp;

// A maze window: frmLab0, frmLab1 and frmLab3 are this one component with three parameter
// sets. It lays itself out for the screen, builds and draws a maze when activated without a
// ready one, and answers its menu, the next-maze button, the keys and the scanning; the moves
// run in its engine.
class frmLab : public Form, protected ReazioniMosse, protected FinestraIngresso
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmLab)

public:
    frmLab(TrivantiApp &app, FinestraLabirinto finestra);
    ~frmLab() override;

    FinestraLabirinto finestra() const { return m_finestra; }
    const MotoreLabirinto &motore() const { return m_motore; }
    MotoreLabirinto &motore() { return m_motore; }
    // The keys and the scanning of frmLab0 and frmLab3 (the highlighted direction).
    const IngressoLabirinto &ingresso() const { return m_ingresso; }

    // What a key or a switch asks for: one step towards side `lato` (0 up, 1 right, 2 down,
    // 3 left) in the forward colour, the first one through the entrance. Nothing once the
    // maze is solved.
    void cammina(int lato);

    // The waits of the window (the running game's three seconds); tests shorten them. The
    // wait returns false when the guard object died meanwhile.
    using Attesa = std::function<bool(double secondi, const QObject *guardia)>;
    void impostaAttesa(Attesa attesa) { m_attesa = std::move(attesa); }

    // The menu commands and the next-maze button, as the window's handlers run them.
    void mnuNuovo_Click();
    void mnuRicomincia_Click();
    void mnuColora_Click();
    void mnuLinee_Click();
    void mnuStampa_Click();
    void mnuEsci_Click();
    void BottoneAvanti_Click() override;

protected:
    FormWidget *createWidget() override;
    void onLoad() override;
    // Back to the menu, as "Torna al menù" does.
    void closeRequest() override { mnuEsci_Click(); }
    void onActivate() override;
    void onUnload() override;

    // Controls of the loaded window.
    PictureBox *pictureLabirinto() const;
    VbTimer *Timer1() const;
    StatusBar *StatusBar1() const;
    CommandButton *BottoneAvanti() const;

    TrivantiApp &app() const { return m_app; }
    bool attendi(double secondi);

    // The window sees every key first; then the scanning control with the focus sees it.
    virtual void Form_KeyUp(int keyCode);
    virtual void Timer1_Timer();

    // Window-specific parts of the common handlers.
    virtual void creaControlli(FormWidget *) {}
    virtual void disponi(double larghezza, double altezza) = 0;
    virtual void DisegnaLabirinto();
    virtual bool tessere() const { return false; }
    // Around the building of a new maze (frmLab0 picks its wall picture, frmLab1 its lives).
    virtual void primaDiGenerare() {}
    virtual void dopoGenerazione() {}
    // What stops before a new maze: the next-maze button goes.
    virtual void fermaPerNuovo();
    // A new maze on screen: start, goal picture and walls, in the window's order.
    virtual void mostraNuovoLabirinto(int immagineArrivo);
    // The end of a new maze: timers and the scanning highlight.
    virtual void fineNuovo();
    // Before "Ricomincia" draws the maze again.
    virtual void primaDiRicominciare() {}
    // The level shows in the status bar at each activation, not only with a new maze.
    virtual bool livelloAdOgniAttivazione() const { return true; }
    // The keys and the scanning controls of the user's input mode.
    virtual void impostaIngressi();
    // Draws the maze and the path on a white background and prints them.
    virtual void stampa();
    // Prints `sorgente`, a picture box, through the print window; frmLab0 prints the window
    // itself instead.
    virtual void mandaInStampa(QObject *sorgente);

    // The line widths for this window's cell side and the user's thickness combination.
    void ImpostaSpessori();
    virtual void InserisciArrivo(int immagine);
    void sfondoLabirinto(long long colore);
    void DisegnaConLinee();
    void scriviLivello();
    void RidisegnaRotazione() override;
    void TogliLineeRotazione() override;

    void passiCambiati(int passi) override;
    void colpiCambiati(int colpi) override;
    void premioMostrato(int premio) override;
    void serieCompletata() override;

    bool bottoneAvantiVisibile() const override;
    void fuocoAvanti() override;
    void fuocoScansione(int modalita) override;

    bool TimerAttivo = false;

private:
    void nuovoLabirinto();

    TrivantiApp &m_app;
    FinestraLabirinto m_finestra;
    MotoreLabirinto m_motore;
    IngressoLabirinto m_ingresso;
    std::unique_ptr<SuperficiePictureBox> m_superficie;
    // Lives while the window is loaded: waits end when it goes.
    std::unique_ptr<QObject> m_guardia;
    Attesa m_attesa;
};

} // namespace trivanti
