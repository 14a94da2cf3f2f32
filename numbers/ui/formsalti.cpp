/*
 * Runs the jump exercise in two directions. A Riga per direction supplies the window name, size,
 * colour and control places, which cornice turns into the shared frame and controlliEsercizio into
 * circles, child image and number labels. Mouse clicks and the keyboard cursor both reach
 * Label3_Click, and the cursor only while the row is incomplete. mettiBambino places the child
 * from the labels' current positions, so ridisponi repeats it after every resize.
 */
#include "numbers/ui/formsalti.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/mousewatcher.h"
#include "numbers/core/scena.h"
#include "numbers/ui/pomarelleapp.h"
#include "numbers/ui/scenacontrolli.h"

namespace pomarelle {
namespace {

using design::Control;
using design::Kind;

constexpr int N = scena::Bambini;

// What sets the two windows apart.
struct Riga
{
    const char *nome;
    double larghezza;
    long long sfondo;
    double cerchiLeft, cerchiTop, numeriTop;
    double bambinoLeft, bambinoTop;
    double iconeLeft, avantiLeft;
};

// Fields run: name, width, colour, circles' left and top, numbers' top, child's left and top,
// icons' left, "avanti" left. Going back, the child starts on the right at 8640 and the circles
// start at 120.
constexpr Riga kAvanti{"Form1", 9660, 0xC0FFFF, 960, 3480, 3600, 0, 2040, 4290, 7440};
constexpr Riga kIndietro{"Form11", 9945, 0x80FFFF, 120, 3360, 3480, 8640, 1800, 4425, 6960};

const Riga &riga(salti::Verso verso)
{
    return verso == salti::Verso::Avanti ? kAvanti : kIndietro;
}

// Both windows are 6375 high and have no count panel. The icons therefore sit directly on the
// window at iconeLeft with top 120.
Cornice cornice(salti::Verso verso)
{
    const Riga &r = riga(verso);
    Cornice c;
    c.nome = QString::fromLatin1(r.nome);
    c.larghezza = r.larghezza;
    c.altezza = 6375;
    c.sfondo = r.sfondo;
    c.pannello = false;
    c.iconeLeft = r.iconeLeft;
    c.iconeTop = 120;
    c.avantiLeft = r.avantiLeft;
    c.avantiTop = 5280;
    return c;
}

// The child stands this far left of the circle's label, whatever the window's size.
constexpr double kScarto = 100;

} // namespace

FormSalti::FormSalti(PomarelleApp &app, salti::Verso verso)
    : FormEsercizio(app, cornice(verso)), m_salto(verso)
{
}

std::vector<Control> FormSalti::controlliEsercizio() const
{
    const Riga &r = riga(m_salto.verso());
    std::vector<Control> t = cerchi(r.cerchiLeft, r.cerchiTop);
    Control bambino = design::control(Kind::Image, QStringLiteral("Image1"), -1, {}, r.bambinoLeft,
                                      r.bambinoTop, 1095, 1695);
    bambino.stretch = true;
    t.push_back(bambino);
    aggiungi(t, numeriCerchi(r.cerchiLeft, r.numeriTop));
    return t;
}

void FormSalti::collegaEsercizio(FormWidget *w)
{
    // Each label passes its own index i to the shared click handler.
    for (int i = 0; i < N; ++i) {
        auto *numero = qobject_cast<QWidget *>(w->control(QStringLiteral("Label3"), i));
        impostaPuntatore(numero);
        connect(new MouseWatcher(numero), &MouseWatcher::click, this,
                [this, i] { Label3_Click(i); });
    }
    m_cursore.collega(
        w, this, N, [this](int i) { return ctl<QWidget>(QStringLiteral("Label3"), i); },
        [this](int i) { Label3_Click(i); }, [this] { return !m_salto.completa(); });
}

// Clears all labels before the new row is drawn from the app's random source. The child's picture
// uses the variant that stands on a circle.
void FormSalti::NuovoEsercizio()
{
    m_cursore.nascondi();
    for (int i = 0; i < N; ++i)
        vbctl::setCaption(ctl(QStringLiteral("Label3"), i), QString());
    m_salto.nuovaFila(m_app.random());
    mettiBambino();
    mostraFigura(ctl(QStringLiteral("Image1")), m_salto.figura(), true);
}

void FormSalti::mettiBambino()
{
    QObject *bambino = ctl(QStringLiteral("Image1"));
    double left = 0;
    // Once a circle is reached, the child stands 100 left of its label: a label at 2000 puts it at
    // 1900. Before any jump, "indietro" puts it at the last label's right edge, and "avanti" at 0.
    if (m_salto.raggiunto() >= 0) {
        left = vbctl::measure(ctl(QStringLiteral("Label3"), m_salto.raggiunto()),
                              vbctl::Measure::Left) -
               kScarto;
    } else if (m_salto.verso() == salti::Verso::Indietro) {
        QObject *ultimo = ctl(QStringLiteral("Label3"), N - 1);
        left = vbctl::measure(ultimo, vbctl::Measure::Left) +
               vbctl::measure(ultimo, vbctl::Measure::Width);
    }
    vbctl::setMeasure(bambino, vbctl::Measure::Left, left);
}

void FormSalti::ridisponi()
{
    // Skipped until the image exists, but the cursor still follows.
    if (ctl(QStringLiteral("Image1")))
        mettiBambino();
    m_cursore.segui();
}

void FormSalti::Label3_Click(int i)
{
    // A wrong jump is counted without sound and replaces the whole row.
    if (!m_salto.salta(i)) {
        // No sound: the row starts again and "avanti" stays as it was.
        rispostaSbagliata(false);
        NuovoEsercizio();
        return;
    }
    rispostaGiusta(false);
    mettiBambino();
    // Label indices start at 0 while the numbers written and spoken start at 1.
    vbctl::setCaption(ctl(QStringLiteral("Label3"), i), QString::number(i + 1));
    if (m_salto.completa())
        abilitaAvanti();
    m_app.parla(i + 1);
}

} // namespace pomarelle
