#pragma once

#include "numbers/core/scena.h"

#include <array>

class RandomSource;

namespace pomarelle {

// The three placing exercises: the nine numbers of a set come one at a time in a random
// order, and each right answer puts a child on the circle of that number.
//  - Form2: one child holds the card; the circle with its number is clicked.
//  - Form3: a circle is lit; the child of the queue holding its number is clicked.
//  - Form4: a number is called; first its child, then its circle is clicked.
namespace collocare {

enum class Finestra { Form2, Form3, Form4 };

enum class Esito {
    Nessuno,   // the click counts for nothing
    Giusto,    // the number is placed
    Sbagliato, // counted as wrong
    Scelto,    // Form4: the right child chosen, its circle comes next; nothing counted
};

class Serie
{
public:
    Serie(Finestra finestra, RandomSource &caso) : m_finestra(finestra), m_caso(caso) {}

    // A new set: no circle numbered; in Form3 and Form4 the queue is shuffled first. Then
    // the first number is drawn.
    void nuova();

    Finestra finestra() const { return m_finestra; }
    // The ordinal of the present number, 1 to 9; 10 once the set is finished.
    int Conteggio() const { return m_conteggio; }
    bool finita() const { return m_conteggio > scena::Bambini; }
    // The circle of the present number, 0 to 8; in Form3 and Form4 also its child.
    int cercato() const { return m_cercato; }
    // The picture of the child on circle i, 0 while the circle has no number.
    int posato(int cerchio) const { return m_posati[idx(cerchio)]; }
    bool numerato(int cerchio) const { return posato(cerchio) != 0; }
    // The queue of Form3 and Form4.
    const scena::Fila &fila() const { return m_fila; }
    // The picture of the child holding the present card in Form2: children come in order.
    int figuraDiTurno() const { return m_conteggio; }

    // Form4: the called child is chosen and waits for its circle.
    bool scelto() const { return m_scelto; }
    // Form4: which children and circles take a click now. Once chosen or placed a child
    // takes none; circles only while a child is chosen, and only those without a number.
    bool bambinoAttivo(int i) const;
    bool cerchioAttivo(int i) const;

    // A click on child i or on its card (Form3, Form4).
    Esito bambino(int i);
    // A click on circle i (Form2, Form4).
    Esito cerchio(int i);

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    // Places the present number, then draws the next one, if any is left.
    Esito colloca();
    void prossimo();

    Finestra m_finestra;
    RandomSource &m_caso;
    scena::Fila m_fila;
    std::array<int, scena::Bambini> m_posati{};
    int m_conteggio = 0;
    int m_cercato = 0;
    bool m_scelto = false;
};

} // namespace collocare

} // namespace pomarelle
