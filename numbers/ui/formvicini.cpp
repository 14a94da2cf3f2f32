/*
 * Builds and runs the six "who stands next to whom" windows from one table row per window. At
 * construction the row gives the window's frame; `controlliEsercizio` uses the rest of the row to
 * lay out circles, places, queue and instruction. `collegaEsercizio` wires clicks and the keyboard
 * cursor to `bambino_Click`. `NuovoEsercizio` resets every slot, draws a question from the
 * window's rule, and moves the given children onto their circles. `m_inCorso` stays false until
 * the first question, so a resize before then lays nothing out.
 */
#include "numbers/ui/formvicini.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "numbers/ui/pomarelleapp.h"
#include "numbers/ui/scenacontrolli.h"

namespace pomarelle {
namespace {

using design::Control;
using design::Kind;
using vicini::Finestra;

// What sets the six windows apart.
struct Riga
{
    Finestra finestra;
    const char *nome;
    long long sfondo;
    double pannelloLeft;
    bool spazio; // counts written after a blank
    double postiTop, postiLeft;
    const char *istruzione;
    double istruzioneLeft, istruzioneTop;
};

constexpr Riga kRighe[] = {
    {Finestra::Form5, "Form5", 0xC0FFC0, 1680, false, 1440, 240, "Chi c'è tra di noi?", 360, 5280},
    {Finestra::Form6, "Form6", 0xFFC0FF, 1560, true, 1440, 240, "Chi c'è tra di noi?", 360, 5280},
    {Finestra::Form7, "Form7", 0xFFFF80, 1680, false, 1560, 240, "Chi c'è davanti a me?", 360,
     5280},
    {Finestra::Form8, "Form8", 0xFFC0C0, 1200, true, 1440, 360, "Chi c'è davanti a me?", 480, 5400},
    {Finestra::Form9, "Form9", 0x80FFFF, 1680, false, 1440, 240, "Chi c'è dietro a me?", 360, 5280},
    {Finestra::Form10, "Form10", 0xFF80FF, 1680, false, 1440, 240, "Chi c'è dietro a me?", 360,
     5280},
};

// The table is indexed by the enum's integer value, so Form5 must cast to 0 and the rows must keep
// the enum's order.
const Riga &riga(Finestra f)
{
    return kRighe[static_cast<int>(f)];
}

// Only the fields the frame needs go here; the places and the instruction are read again in
// `controlliEsercizio`.
Cornice cornice(Finestra f)
{
    const Riga &r = riga(f);
    return {.nome = QString::fromLatin1(r.nome),
            .sfondo = r.sfondo,
            .pannelloLeft = r.pannelloLeft,
            .spazio = r.spazio};
}

// One count for the circles, places, queue children and cards; each is indexed from 0 to N-1.
constexpr int N = scena::Bambini;

} // namespace

FormVicini::FormVicini(PomarelleApp &app, vicini::Finestra finestra)
    : FormEsercizio(app, cornice(finestra)), m_finestra(finestra),
      m_regola(vicini::regola(finestra))
{
}

// Circles at top 2280 with their numbers at 2400 over them, then the places, then the queue at
// 3480; only the places and the instruction move from window to window.
std::vector<Control> FormVicini::controlliEsercizio() const
{
    const Riga &r = riga(m_finestra);
    std::vector<Control> t = cerchi(240, 2280);
    aggiungi(t, numeriCerchi(240, 2400));
    aggiungi(t, postiCerchi(r.postiLeft, r.postiTop));
    aggiungi(t, filaBambini(360, 3480));
    Control istruzione = design::control(Kind::Label, QStringLiteral("Label5"), -1, {},
                                         r.istruzioneLeft, r.istruzioneTop, 6000, 495,
                                         QString::fromUtf8(r.istruzione), design::arial(12, true));
    istruzione.backStyle = 0;
    t.push_back(istruzione);
    return t;
}

void FormVicini::collegaEsercizio(FormWidget *w)
{
    // The circle numbers take no clicks; they stay black to be read.
    for (int i = 0; i < N; ++i)
        qobject_cast<QWidget *>(w->control(QStringLiteral("Label3"), i))
            ->setAttribute(Qt::WA_TransparentForMouseEvents);
    collegaFila(w, m_app, this, [this](int i) { bambino_Click(i); });
    // The frame goes round the children still in the queue.
    m_cursore.collega(
        w, this, N,
        [this](int i) -> QWidget * {
            // A child counts as a target only while it stands in the queue and may be answered:
            // given children are hidden, and after a right answer every child is disabled, so the
            // cursor skips them.
            auto *b = ctl<QWidget>(QStringLiteral("Image1"), i);
            return b && b->isVisible() && b->isEnabled() ? b : nullptr;
        },
        [this](int i) { bambino_Click(i); }, [this] { return !m_esercizio.risposto(); });
    // Reset here and set only once a question exists, so `ridisponi` never lays out a queue with
    // no question.
    m_inCorso = false;
}

// Reads the slot positions from the lefts of children 0 and 1, so it must run while the queue is
// in card order.
void FormVicini::misura()
{
    m_posti.misura(widget());
}

void FormVicini::NuovoEsercizio()
{
    // A frame index from the last question would point at a child that may now be hidden.
    m_cursore.nascondi();
    // Undoes everything the last question changed: empty circle numbers and places, and queue
    // children and cards shown and enabled again.
    for (int i = 0; i < N; ++i) {
        vbctl::setCaption(ctl(QStringLiteral("Label3"), i), QString());
        togliFigura(ctl(QStringLiteral("Image2"), i));
        vbctl::setCaption(ctl(QStringLiteral("Label4"), i), QString());
        togliFigura(ctl(QStringLiteral("Image1"), i));
        for (const char *nome : {"Label4", "Image1"}) {
            vbctl::setVisible(ctl(QString::fromLatin1(nome), i), true);
            vbctl::setEnabled(ctl(QString::fromLatin1(nome), i), true);
        }
    }
    // The question comes from this window's rule and the app's shared random source.
    m_esercizio.inizia(vicini::nuovaDomanda(m_regola, m_app.random()));
    m_inCorso = true;
    const vicini::Domanda &d = m_esercizio.domanda();
    // Each child moves to the slot its question gives it; the cards follow their children.
    disponiFila();
    // Card numbers are 1-based while indices are 0-based: child 0 carries card "1".
    for (int i = 0; i < N; ++i) {
        mostraFigura(ctl(QStringLiteral("Image1"), i), d.fila.figura[static_cast<std::size_t>(i)],
                     false);
        vbctl::setCaption(ctl(QStringLiteral("Label4"), i), QString::number(i + 1));
    }
    // Each given child leaves the queue and is drawn on its place above its circle.
    for (int g : d.dati) {
        vbctl::setVisible(ctl(QStringLiteral("Image1"), g), false);
        vbctl::setVisible(ctl(QStringLiteral("Label4"), g), false);
        mostraFigura(ctl(QStringLiteral("Image2"), g), d.fila.figura[static_cast<std::size_t>(g)],
                     true);
    }
    // For g = 3 the circle shows "4", matching the card that child carried.
    for (int g : d.numeriScritti)
        vbctl::setCaption(ctl(QStringLiteral("Label3"), g), QString::number(g + 1));
}

void FormVicini::disponiFila()
{
    m_posti.disponi(widget(), m_esercizio.domanda().fila);
}

void FormVicini::ridisponi()
{
    // Before the first question there is no queue to lay out.
    if (!m_inCorso)
        return;
    // The resize put the children back in card order: measure anew and lay the queue out.
    misura();
    disponiFila();
    // The frame is moved after the children so it lands on its target's new geometry.
    m_cursore.segui();
}

void FormVicini::bambino_Click(int i)
{
    // `Nessuno` changes nothing; a wrong answer plays its sound and leaves the queue open for
    // another try.
    switch (m_esercizio.rispondi(i)) {
    case vicini::Esito::Nessuno:
        return;
    case vicini::Esito::Sbagliato:
        rispostaSbagliata(true);
        return;
    case vicini::Esito::Giusto:
        break;
    }
    // Disabling every child and card ends the answers; it also makes the cursor's target test
    // fail, so the frame hides after an Enter.
    for (int k = 0; k < N; ++k) {
        vbctl::setEnabled(ctl(QStringLiteral("Image1"), k), false);
        vbctl::setEnabled(ctl(QStringLiteral("Label4"), k), false);
    }
    // The answered child moves from the queue to its place, its card is cleared, and its circle
    // gets its number.
    mostraFigura(ctl(QStringLiteral("Image2"), i),
                 m_esercizio.domanda().fila.figura[static_cast<std::size_t>(i)], true);
    togliFigura(ctl(QStringLiteral("Image1"), i));
    vbctl::setCaption(ctl(QStringLiteral("Label4"), i), QString());
    vbctl::setCaption(ctl(QStringLiteral("Label3"), i), QString::number(i + 1));
    rispostaGiusta(true);
    abilitaAvanti();
}

} // namespace pomarelle
