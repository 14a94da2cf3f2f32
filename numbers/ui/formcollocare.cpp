/*
 * Builds and runs the three placing windows Form2, Form3 and Form4 on top of FormEsercizio. kRighe
 * gives each window its size, background and the left of its row of circles. controlliEsercizio
 * adds the circles, places and numbers, then either Form2's single child with its big number or a
 * queue of children. In Form4 it also adds a frame, a speaker button and an instruction.
 * collocare::Serie holds the set and judges each click. risposta turns the Esito into counts,
 * speech and the avanti button, while mostra and mostraFila redraw every control from the Serie's
 * state. PostiFila measures the places and lays the queue out, again after each resize.
 */
#include "numbers/ui/formcollocare.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/mousewatcher.h"
#include "forms/shape.h"
#include "numbers/ui/pomarelleapp.h"
#include "vbcolor.h"

#include <QPushButton>

namespace pomarelle {
namespace {

using collocare::Esito;
using collocare::Finestra;
using design::Control;
using design::Kind;

// N indexes every control array looped over here: circles, numbers, places and queue children.
constexpr int N = scena::Bambini;

// What sets the three windows apart.
struct Riga
{
    const char *nome;
    double larghezza, altezza;
    long long sfondo;
    double left; // the row of circles, centred in the window
};

// riga indexes this table by the Finestra value, so the row at each value must describe that
// window.
constexpr Riga kRighe[] = {
    {"Form2", 9225, 6240, 0xFFC0C0, 323},
    {"Form3", 9150, 6105, 0xFFFFC0, 285},
    {"Form4", 9120, 6105, 0xC0E0FF, 270},
};

const Riga &riga(Finestra f)
{
    return kRighe[static_cast<int>(f)];
}

Cornice cornice(Finestra f)
{
    const Riga &r = riga(f);
    // pannelloLeft centres the 5775-wide counts panel, e.g. Form2: (9225 - 5775) / 2 = 1725.
    return {.nome = QString::fromLatin1(r.nome),
            .larghezza = r.larghezza,
            .altezza = r.altezza,
            .sfondo = r.sfondo,
            .pannelloLeft = (r.larghezza - 5775) / 2,
            .spazio = true};
}

constexpr long long kAcceso = 0xFF;       // the circle of the present number (Form3)
constexpr long long kRisposto = 0x80FF80; // a circle with its child

// The children's places and the queue stand centred over and under the circles.
constexpr double kCentrato = 22;

// Colour and fill are written only when they differ from what the Shape already has; the control
// must be a Shape.
void riempi(QObject *cerchio, long long colore, bool pieno)
{
    auto *s = qobject_cast<Shape *>(cerchio);
    const QColor c = vb::toQColor(colore);
    if (s->backColor() != c)
        s->setBackColor(c);
    if (s->opaque() != pieno)
        s->setOpaque(pieno);
}

} // namespace

FormCollocare::FormCollocare(PomarelleApp &app, Finestra finestra)
    : FormEsercizio(app, cornice(finestra)), m_serie(finestra, app.random())
{
}

std::vector<Control> FormCollocare::controlliEsercizio() const
{
    const Finestra f = m_serie.finestra();
    const Riga &r = riga(f);
    // Circles stand at top 2280 with their numbers at 2400 and the places at 1440; places and
    // queue shift right by kCentrato.
    std::vector<Control> t = cerchi(r.left, 2280);
    aggiungi(t, postiCerchi(r.left + kCentrato, 1440));
    aggiungi(t, numeriCerchi(r.left, 2400));
    // Form2 has no queue: one child image and the big number label, then the table is complete.
    if (f == Finestra::Form2) {
        Control bambino =
            design::control(Kind::Image, QStringLiteral("Image1"), -1, {}, 3360, 3960, 1575, 2055);
        bambino.stretch = true;
        t.push_back(bambino);
        t.push_back(numeroGrande(QStringLiteral("Label4"), -1, 3720, 4920, 855, 855));
        return t;
    }
    aggiungi(t, filaBambini(r.left + kCentrato, 3480));
    if (f == Finestra::Form4) {
        // The frame starts hidden over the first queue place; mostraFila moves it onto the chosen
        // child.
        Control cornice = design::control(Kind::Shape, QStringLiteral("Shape2"), -1, {},
                                          r.left + kCentrato, 3480, 735, 1335);
        cornice.borderColor = 0xFF;
        cornice.borderWidth = 3;
        cornice.visible = false;
        t.push_back(cornice);
        Control voce = design::control(Kind::CommandButton, QStringLiteral("Command2"), -1, {},
                                       5280, 5160, 975, 855);
        voce.picture = m_app.programFile(QStringLiteral("immagini/altoparlante.png"));
        t.push_back(voce);
        // The instruction's width is 5160 - r.left, so it ends at 5160, 120 before the speaker
        // button's left of 5280.
        Control istruzione = design::control(
            Kind::Label, QStringLiteral("Label5"), -1, {}, r.left, 5100, 5160 - r.left, 900,
            QStringLiteral(
                "Clicca prima sul bambino che deve muoversi e poi sul cerchio dove deve andare"),
            design::arial(12, true));
        istruzione.backStyle = 0;
        t.push_back(istruzione);
    }
    return t;
}

void FormCollocare::collegaEsercizio(FormWidget *w)
{
    const Finestra f = m_serie.finestra();
    // In Form3 the numbers let the mouse through and take no click; in Form2 and Form4 each number
    // answers with its own index.
    for (int i = 0; i < N; ++i) {
        auto *numero = qobject_cast<QWidget *>(w->control(QStringLiteral("Label3"), i));
        if (f == Finestra::Form3) {
            numero->setAttribute(Qt::WA_TransparentForMouseEvents);
            continue;
        }
        impostaPuntatore(numero);
        connect(new MouseWatcher(numero), &MouseWatcher::click, this,
                [this, i] { Label3_Click(i); });
    }
    // Form3 and Form4 link the queue children to bambino_Click.
    if (f != Finestra::Form2)
        collegaFila(w, m_app, this, [this](int i) { bambino_Click(i); });
    if (f == Finestra::Form4) {
        auto *voce = qobject_cast<QPushButton *>(w->control(QStringLiteral("Command2")));
        // Either switch repeats the number once it has the focus.
        voce->setAutoDefault(true);
        impostaPuntatore(voce);
        connect(voce, &QPushButton::clicked, this, &FormCollocare::chiamaNumero);
    }
    // No exercise is in progress until NuovoEsercizio sets the flag, so ridisponi does nothing on
    // resizes before it.
    m_inCorso = false;
}

// Form2 has no queue, so there are no places to measure.
void FormCollocare::misura()
{
    if (m_serie.finestra() == Finestra::Form2)
        return;
    m_posti.misura(widget());
}

// The set is drawn first, then the queue is laid out for it and shown. In Form4 the sought number
// is then spoken, and the focus goes to the speaker so a switch can repeat it.
void FormCollocare::NuovoEsercizio()
{
    m_serie.nuova();
    m_inCorso = true;
    if (m_serie.finestra() != Finestra::Form2)
        m_posti.disponi(widget(), m_serie.fila());
    mostra();
    if (m_serie.finestra() == Finestra::Form4) {
        chiamaNumero();
        ctl<QWidget>(QStringLiteral("Command2"))->setFocus();
    }
}

void FormCollocare::ridisponi()
{
    // Before the first exercise, or in Form2, there is no queue to lay out.
    if (!m_inCorso || m_serie.finestra() == Finestra::Form2)
        return;
    // The resize put the children back in card order: measure anew and lay the queue out.
    misura();
    m_posti.disponi(widget(), m_serie.fila());
    mostraFila();
}

void FormCollocare::chiamaNumero()
{
    // cercato counts from 0 and the spoken number from 1: index 0 speaks 1.
    m_app.parla(m_serie.cercato() + 1);
}

void FormCollocare::bambino_Click(int i)
{
    risposta(m_serie.bambino(i), i);
}

void FormCollocare::Label3_Click(int i)
{
    risposta(m_serie.cerchio(i), i);
}

// Nessuno ignores the click, Sbagliato counts a wrong answer with its sound, and Scelto only marks
// a child as chosen. Giusto counts, redraws, and then either enables avanti at the end of the set
// or, in Form4, calls the next number.
void FormCollocare::risposta(Esito esito, int i)
{
    switch (esito) {
    case Esito::Nessuno:
        return;
    case Esito::Sbagliato:
        rispostaSbagliata(true);
        return;
    case Esito::Scelto:
        // The child is chosen; it counts once it reaches its circle.
        mostraFaccia(true);
        mostraFila();
        return;
    case Esito::Giusto:
        break;
    }
    // A right answer plays no sound; outside Form4 the number i + 1 of the clicked circle or child
    // is spoken instead.
    rispostaGiusta(false);
    mostra();
    if (m_serie.finestra() != Finestra::Form4)
        m_app.parla(i + 1);
    if (m_serie.finita())
        abilitaAvanti();
    else if (m_serie.finestra() == Finestra::Form4)
        chiamaNumero();
}

void FormCollocare::mostra()
{
    // Once a circle is numbered it shows its number and its child's picture on the circle;
    // otherwise both are cleared.
    for (int i = 0; i < N; ++i) {
        const bool numerato = m_serie.numerato(i);
        vbctl::setCaption(ctl(QStringLiteral("Label3"), i),
                          numerato ? QString::number(i + 1) : QString());
        if (numerato)
            mostraFigura(ctl(QStringLiteral("Image2"), i), m_serie.posato(i), true);
        else
            togliFigura(ctl(QStringLiteral("Image2"), i));
    }
    mostraFila();
}

// The children still to place, the circles' fill and what takes a click.
void FormCollocare::mostraFila()
{
    const Finestra f = m_serie.finestra();
    if (f == Finestra::Form2) {
        // The child of the present number holds its card; none once the set is finished.
        QObject *bambino = ctl(QStringLiteral("Image1"));
        if (m_serie.finita())
            togliFigura(bambino);
        else
            mostraFigura(bambino, m_serie.figuraDiTurno(), false);
        // The big label shows cercato + 1, the number now sought, and is empty once the set is
        // finished.
        vbctl::setCaption(ctl(QStringLiteral("Label4")),
                          m_serie.finita() ? QString() : QString::number(m_serie.cercato() + 1));
        return;
    }
    const bool form4 = f == Finestra::Form4;
    // In Form4 each card and number is tagged "fatta" or "da fare" by whether it still waits for a
    // click.
    const auto daFare = [](bool fatta) {
        return fatta ? QStringLiteral("fatta") : QStringLiteral("da fare");
    };
    for (int i = 0; i < N; ++i) {
        const bool numerato = m_serie.numerato(i);
        QObject *bambino = ctl(QStringLiteral("Image1"), i);
        QObject *cartellino = ctl(QStringLiteral("Label4"), i);
        QObject *numero = ctl(QStringLiteral("Label3"), i);
        // A placed child leaves the queue: its image and card are cleared. A child not yet placed
        // shows its queue figure and the card number i + 1.
        if (numerato)
            togliFigura(bambino);
        else
            mostraFigura(bambino, m_serie.fila().figura[static_cast<std::size_t>(i)], false);
        vbctl::setCaption(cartellino, numerato ? QString() : QString::number(i + 1));
        // Outside Form4 the sought circle is filled with kAcceso while the set runs, and placed
        // circles are filled with kRisposto. In Form4 no circle is lit, and circles still empty
        // are outlined in kRisposto's colour, unfilled.
        const bool acceso = !form4 && !m_serie.finita() && i == m_serie.cercato();
        riempi(ctl(QStringLiteral("Shape1"), i), form4 || numerato ? kRisposto : kAcceso,
               numerato || acceso);
        if (!form4)
            continue;
        // The chosen child's card already counts as done.
        const bool scelto = m_serie.scelto() && i == m_serie.cercato();
        vbctl::setTag(cartellino, daFare(numerato || scelto));
        vbctl::setTag(numero, daFare(numerato));
        // Serie's bambinoAttivo and cerchioAttivo decide which children, cards and circles take a
        // click.
        vbctl::setEnabled(bambino, m_serie.bambinoAttivo(i));
        vbctl::setEnabled(cartellino, m_serie.bambinoAttivo(i));
        vbctl::setEnabled(numero, m_serie.cerchioAttivo(i));
    }
    if (!form4)
        return;
    // The frame around the chosen child.
    QObject *cornice = ctl(QStringLiteral("Shape2"));
    // The frame copies the chosen child's left, top and width, keeps its own height and is raised
    // above the child.
    if (m_serie.scelto()) {
        QObject *bambino = ctl(QStringLiteral("Image1"), m_serie.cercato());
        for (auto m : {vbctl::Measure::Left, vbctl::Measure::Top, vbctl::Measure::Width})
            vbctl::setMeasure(cornice, m, vbctl::measure(bambino, m));
        qobject_cast<QWidget *>(cornice)->raise();
    }
    // The frame shows only while a child is chosen.
    vbctl::setVisible(cornice, m_serie.scelto());
}

} // namespace pomarelle
