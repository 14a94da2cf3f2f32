#pragma once

#include <QList>

#include <array>

class RandomSource;

namespace vascorel2 {

class Vascorel2;

// The slots of a row of `n` choices: element i of the result is the slot (0..n-1) of choice
// i. Each slot in turn takes the first unplaced choice found from a random start, counting on
// cyclically; n draws.
QList<int> ScombiccheraPosti(RandomSource &random, int n);

// The left edge of slot `slot`: the design number of the first slot plus the measured spacing.
// Whole twips in 32 bits, so a wide screen lays the row out instead of overflowing.
inline int slotLeft(int firstSlot, int spacing, int slot)
{
    return firstSlot + spacing * slot;
}

// What a click on a choice did.
enum class Esito { Nulla, Giusto, Sbagliato };

// What both families of games share: the counts, the archive of an exercise and the draws.
class Gioco
{
public:
    explicit Gioco(Vascorel2 &stato, int n);
    virtual ~Gioco() = default;

    int n() const { return m_n; }
    // mnuAzzera.
    void azzeraConteggi();
    // The window's load: the counts zeroed, no replay pending.
    void caricamento();
    const QList<int> &posti() const { return m_posti; }
    // Choice i can be picked now.
    virtual bool sceglibile(int i) const = 0;
    // For the switches: the choice that can be picked in the first slot after `slot`,
    // counting on cyclically (from slot 0 when `slot` is -1); -1 when there is none.
    int sceltaDopo(int slot) const;
    int ExerciseArchive = 0;
    bool RepeatFlag = false;

protected:
    // A picture number 1..20.
    int disegnaImmagine();
    // The archive of a new exercise: drawn while all archives are in use.
    void disegnaArchivio();
    void mescola();
    // A right answer: the praise sound (one draw while sounds are on), then the count.
    void contaGiusto();
    // A wrong answer: the count, then the error sound.
    void contaSbagliato();

    Vascorel2 &m_stato;

private:
    int m_n;
    QList<int> m_posti;
};

// Remember one picture and find it among n (2..5).
class GiocoRicorda final : public Gioco
{
public:
    enum class Stato { Showing, Choosing, Solved };

    GiocoRicorda(Vascorel2 &stato, int n);

    // A new exercise: archive and picture to remember drawn; the picture is shown.
    void GeneraEsercizio();
    // The end of a display: the slots are shuffled, then the distractors drawn unless the
    // exercise is being shown again.
    void fineVisualizzazione();
    // Choice i: 0 is the picture to remember, wherever it stands. Only while choosing.
    Esito clic(int i);
    bool sceglibile(int i) const override;

    Stato stato() const { return m_stato_; }
    // The picture number that choice i shows.
    int immagine(int i) const { return i == 0 ? TargetNumber : Distractor[i - 1]; }

    int TargetNumber = 0;
    std::array<int, 4> Distractor{};

private:
    Stato m_stato_ = Stato::Showing;
};

// Remember a row of n (2..5) pictures and rebuild it in order.
class GiocoSequenza final : public Gioco
{
public:
    enum class Fase { Display, Answer, Complete };

    GiocoSequenza(Vascorel2 &stato, int n);

    // Shows the sequence: a new one unless it is being shown again after a wrong click.
    void GeneraEsercizio();
    // The end of a display: the choices are shuffled and the row empties.
    void fineVisualizzazione();
    // Choice i (the picture of position i). Only while answering, and never once moved.
    Esito clic(int i);
    bool sceglibile(int i) const override;
    // The next-sequence button.
    void avanti();

    Fase fase() const { return m_fase; }
    // Choice i has been moved into the row.
    bool spostata(int i) const { return i < NextPosition; }

    std::array<int, 5> SequencePictures{};
    int NextPosition = 0;

private:
    Fase m_fase = Fase::Display;
};

} // namespace vascorel2
