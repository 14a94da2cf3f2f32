#pragma once

#include "numbers/core/scena.h"

#include <QList>

class RandomSource;

namespace pomarelle {

// The six "who stands next to whom" exercises: some children already stand on their own
// circles, and the child at the computer finds, in the queue, the one whose circle is the
// empty one beside them.
namespace vicini {

struct Regola
{
    // The answer t is from + Int(r * count).
    int da = 0;
    int quanti = 0;
    // The children standing on their circles at the start, as offsets from t.
    QList<int> dati;
    // Whether their circles show their numbers at the start.
    bool numeriScritti = false;
};

// Form5 to Form10, in this order.
enum class Finestra { Form5, Form6, Form7, Form8, Form9, Form10 };
Regola regola(Finestra finestra);

struct Domanda
{
    scena::Fila fila;
    int cercato = 0;          // index of the child who answers
    QList<int> dati;          // children already on their circles (index = circle)
    QList<int> numeriScritti; // circles whose numbers show at the start
};

// A new question: the shuffle first, then the answer.
Domanda nuovaDomanda(const Regola &regola, RandomSource &caso);

enum class Esito { Nessuno, Giusto, Sbagliato };

// One question and its two states: asking, then answered once the right child is clicked.
class Esercizio
{
public:
    void inizia(Domanda domanda);
    const Domanda &domanda() const { return m_domanda; }
    bool risposto() const { return m_risposto; }
    // A click on child i or on its card; nothing happens once the question is answered.
    Esito rispondi(int i);

private:
    Domanda m_domanda;
    bool m_risposto = false;
};

} // namespace vicini

} // namespace pomarelle
