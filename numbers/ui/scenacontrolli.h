#pragma once

#include "forms/designtable.h"
#include "numbers/core/scena.h"

#include <QPointer>

#include <functional>
#include <vector>

class FormWidget;
class QObject;
class QWidget;

namespace pomarelle {

class PomarelleApp;

// The design rows of the scene the exercise windows share, and the queue's run-time places.

void aggiungi(std::vector<design::Control> &t, std::vector<design::Control> righe);

// A number in Arial 36 bold, centred and transparent: a circle's number or a child's card.
design::Control numeroGrande(const QString &nome, int indice, double left, double top,
                             double larghezza, double altezza, const QString &testo = {});

// The nine circles Shape1, 960 twips apart.
std::vector<design::Control> cerchi(double left, double top);
// Their numbers Label3, over them and empty until answered.
std::vector<design::Control> numeriCerchi(double left, double top);
// The places Image2 above the circles, where a child stands once on its circle.
std::vector<design::Control> postiCerchi(double left, double top);
// The queue Image1(0..8) of children with their cards Label4(0..8), in card order.
std::vector<design::Control> filaBambini(double left, double top);

// A click on child i or on its card: both show the large arrow.
void collegaFila(FormWidget *w, const PomarelleApp &app, QObject *contesto,
                 const std::function<void(int)> &clic);

// The queue's slots in twips, measured once the window fills the screen.
struct PostiFila
{
    double primo = 0;
    double passo = 0;

    void misura(const FormWidget *w);
    // Each child in its slot, its card centred over it and in front.
    void disponi(FormWidget *w, const scena::Fila &fila) const;
};

// The switches' cursor: Space moves a thick blue frame to the next target on screen, left to
// right and round again; Enter answers with the framed target as its click would.
class CursoreInterruttori
{
public:
    // The target widget of answer i, or nullptr while i cannot be clicked.
    using Bersaglio = std::function<QWidget *(int)>;

    // Watches the window's keys; `attivo` is false once the question is solved.
    void collega(FormWidget *w, QObject *contesto, int quanti, Bersaglio bersaglio,
                 std::function<void(int)> scegli, std::function<bool()> attivo);
    // A new question: the frame goes until the next Space.
    void nascondi();
    // After a resize the frame follows its target.
    void segui();

private:
    void tasto(int keyCode);
    void avanza();
    void incornicia(QWidget *bersaglio);

    int m_quanti = 0;
    Bersaglio m_bersaglio;
    std::function<void(int)> m_scegli;
    std::function<bool()> m_attivo;
    QPointer<QWidget> m_cornice;
    int m_indice = -1;
};

} // namespace pomarelle
