#pragma once

#include "memory/ui/finestra.h"
#include "memory/ui/vascorel2app.h"

#include <QList>
#include <QPointer>

class ImageBox;
class PictureLoader;
class VbTimer;

namespace vascorel2 {

class Gioco;

// The frame both families of games share: the counts and their captions, the right and
// wrong faces, the next-exercise button, the display timer and the three menu items.
class FormGioco : public Finestra
{
    Q_OBJECT

public:
    // iconaTop: the faces' top; primoPosto: the left of slot 0 after a shuffle, a fixed number
    // never rescaled.
    FormGioco(const QString &name, Vascorel2App &app, int iconaTop, int primoPosto);

    // A new exercise, shown for one display.
    virtual void GeneraEsercizio() = 0;
    // The choices moved to the slots the rules drew, SlotSpacing apart.
    void ScombiccheraPosti();
    int SlotSpacing() const { return m_slotSpacing; }
    void mnuAzzera_Click();
    void mnuInforma_Click();
    void mnuEsci_Click();
    // The switches: Space moves the cursor to the next choice that can be picked, left to
    // right, Enter picks the one it frames. The next-exercise button answers both itself.
    void Form_KeyDown(int KeyCode, int Shift);

protected:
    virtual Gioco &gioco() = 0;
    // The window's own controls, after the shared ones; its design inner size.
    virtual void aggiungiControlli(FormWidget *w) = 0;
    virtual QSizeF areaProgetto() const = 0;
    virtual void Timer1_Timer() = 0;
    virtual void Command1_Click() = 0;
    virtual void Image2_Click(int index) = 0;

    FormWidget *buildWindow() override;
    void onLoad() override;
    // Reads the pictures of the first exercise at the size the screen gives their frames;
    // measures SlotSpacing on the window as the screen sized it.
    void onActivate() override;
    void closeRequest() override { mnuEsci_Click(); }

    // `box` shows picture `picture` of archive `archive`, read at the size the box draws it,
    // once for the exercise, beside the other pictures asked for; an empty frame until then,
    // and for good when it cannot be read or is no plain file of a picture's size.
    void caricaImmagine(ImageBox *box, int archive, int picture);
    // `box` emptied.
    void svuota(ImageBox *box);
    // A new exercise: its pictures are read anew, so a file replaced since shows as it is now.
    void nuovoEsercizio();
    // A display: its time runs from when `display` is on the screen, every picture drawn.
    void avviaVisualizzazione(const QList<ImageBox *> &display);
    // A right or wrong answer: its face and its count.
    void mostraEsito(bool giusto);
    void mostraConteggi();
    // The next-exercise button shown, with the focus for the switches.
    void mostraAvanti();
    // The next-exercise button hidden at the start of a display; the window takes the focus.
    void nascondiAvanti();
    VbTimer *Timer1() const;
    ImageBox *Image2(int index) const;

private:
    // A click or Enter on choice `index`: the cursor goes, the answer is taken.
    void scegli(int index);
    QWidget *cursore() const;

    int m_iconaTop;
    int m_primoPosto;
    QPointer<PictureLoader> m_immagini; // the loaded window's
    int m_slotSpacing = 0;
    // The slot the cursor frames or framed last; -1 after each shuffle.
    int m_postoCursore = -1;
};

// A family's window over its layout (name, n, first slot, design area) and its rules.
template <class Progetto, class Regole> class FormGiocoDi : public FormGioco
{
public:
    FormGiocoDi(Vascorel2App &app, const Progetto &progetto, int iconaTop)
        : FormGioco(QString::fromLatin1(progetto.nome), app, iconaTop, progetto.primoPosto),
          m_progetto(progetto), m_gioco(app.stato, progetto.n)
    {
    }

    const Regole &stato() const { return m_gioco; }

protected:
    Gioco &gioco() override { return m_gioco; }
    QSizeF areaProgetto() const override { return m_progetto.area; }

    const Progetto &m_progetto;
    Regole m_gioco;
};

// One game window kind: a type of its own (the program keeps one window of each kind) over
// its family's class and its layout.
template <class Famiglia, const auto &Progetto> class FinestraGioco : public Famiglia
{
public:
    explicit FinestraGioco(Vascorel2App &app) : Famiglia(app, Progetto) {}
};

} // namespace vascorel2
