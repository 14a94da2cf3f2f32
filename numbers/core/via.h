#pragma once

#include <QList>
#include <QString>

class RandomSource;

namespace pomarelle {

// The eight typing exercises: a given number and a way of one to four steps after it
// (forward) or before it (backward), drawn as circles or as arc arrows. The child types the
// numbers of the way, one digit a box: every one of them, or only the last.
//
// The way lies on a row of five places. Forward, the given number stands on place 0 and box i
// on place i + 1; backward, box i stands on place i and the given number takes the place of
// box k. Circle j stands over place j, and arrow i spans places i and i + 1.
namespace via {

enum class Finestra { Form12, Form13, Form14, Form15, Form16, Form17, Form18, Form19 };

struct Regola
{
    bool avanti = true;    // the way goes up from the given number
    bool cerchi = true;    // drawn with circles, else with arrows
    bool ogniPasso = true; // every box asked, else only the last
};
Regola regola(Finestra finestra);

constexpr int Posti = 5;
constexpr int PassiMassimi = 4;
// Pictures 1 to 8 only.
constexpr int Figure = 8;

enum class Esito { Nessuno, Sbagliato, Giusto };

// Where the child stands until the first right box: over circle 0 (forward circles), over the
// given number, or at a left of 120 twips that does not grow with the window (forward arrows,
// last box only).
enum class Partenza { PrimoCerchio, NumeroDato, Margine };
constexpr double MargineTwips = 120;

class Via
{
public:
    explicit Via(Regola regola) : m_regola(regola) {}

    // Draws the picture, then n, then k (cut to 4), and opens the first box.
    void nuova(RandomSource &caso);

    const Regola &regola() const { return m_regola; }
    int figura() const { return m_figura; }
    int passi() const { return m_k; } // k, 1 to 4
    // What Label3 shows: n forward, n + k backward.
    int numeroDato() const;
    // The number box i stands for.
    int atteso(int i) const;

    // The box whose place the given number takes: box k backward, none (-1) forward.
    int casellaDato() const;
    // The box the child stands on: the last right one, -1 while it is still at its start.
    int casellaBambino() const { return m_ultimaGiusta; }
    Partenza partenza() const;

    QList<int> caselle() const; // boxes shown
    QList<int> cerchi() const;  // circles shown; none in the arrow windows
    QList<int> frecce() const;  // arrows shown; none in the circle windows
    // The box that takes the typing; -1 once the way is complete.
    int attiva() const { return m_attiva; }
    bool completa() const { return m_attiva < 0; }

    // The check on a key release in box i, which holds `testo`: nothing for an empty box or a
    // box that is not the one to type; a right number moves the way on to its next box.
    Esito controlla(int i, const QString &testo);

private:
    int prossima(int i) const;

    Regola m_regola;
    int m_figura = 1;
    int m_n = 1;
    int m_k = 1;
    int m_attiva = -1;
    int m_ultimaGiusta = -1;
};

} // namespace via

} // namespace pomarelle
