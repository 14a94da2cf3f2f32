/*
 * Builds the design rows that the exercise windows share: each row has N controls set 960 apart,
 * for the circles, their numbers, the places above them, and the queue of children with cards. At
 * run time, `collegaFila` sends clicks on a child or its card to one callback. `PostiFila`
 * measures the queue's slots once and then lays the children out in the order the question gives.
 * `CursoreInterruttori` must have `collega` called before it can react to keys; Space and Enter
 * then reach it through the window's key preview, `nascondi` runs on each new question, and
 * `segui` runs after a resize.
 */
#include "numbers/ui/scenacontrolli.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "forms/mousewatcher.h"
#include "numbers/ui/pomarelleapp.h"

#include "keycodes.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pomarelle {
namespace {

using design::Control;
using design::Kind;

constexpr int N = scena::Bambini;
// The step between neighbours; with left 240, control 2 starts at 240 + 2 × 960 = 2160, and widths
// of 855 or 900 leave a gap between neighbours.
constexpr double kPasso = 960;

// Nine stretched children's pictures in a row, one above each circle.
std::vector<Control> immagini(const QString &nome, double left, double top, double altezza)
{
    std::vector<Control> t;
    for (int i = 0; i < N; ++i) {
        // Stretched so each picture fills its box whatever its own size.
        Control c = design::control(Kind::Image, nome, i, {}, left + kPasso * i, top, 855, altezza);
        c.stretch = true;
        t.push_back(c);
    }
    return t;
}

// Drawn over the targets, it lets every click through to them.
class Cornice final : public QWidget
{
public:
    // This is both the pen width and the margin `incornicia` adds around the target, so the line
    // lies just outside the target.
    static constexpr int Spessore = 6;

    explicit Cornice(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("CursoreInterruttori"));
        // The frame covers its target's edges, so clicks must pass through to it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Stays hidden until `incornicia` places it.
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QPen pen(QColor(0, 0, 255), Spessore);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        // Inset by half the pen so the whole stroke stays inside the widget: with 6, that is 3 on
        // each side.
        p.drawRect(QRectF(rect()).adjusted(Spessore / 2.0, Spessore / 2.0, -Spessore / 2.0,
                                           -Spessore / 2.0));
    }
};

} // namespace

Control numeroGrande(const QString &nome, int indice, double left, double top, double larghezza,
                     double altezza, const QString &testo)
{
    Control c = design::control(Kind::Label, nome, indice, {}, left, top, larghezza, altezza, testo,
                                design::arial(36, true));
    c.alignment = 2;
    c.backStyle = 0;
    // Black also while it takes no click: a disabled label would grey its digit.
    c.foreColor = 0;
    return c;
}

// The rows are moved in, in order, after those already in `t`.
void aggiungi(std::vector<Control> &t, std::vector<Control> righe)
{
    std::move(righe.begin(), righe.end(), std::back_inserter(t));
}

std::vector<Control> cerchi(double left, double top)
{
    std::vector<Control> t;
    for (int i = 0; i < N; ++i) {
        // Squares 900 wide on a 960 step, so neighbouring circles are 60 apart.
        Control c = design::control(Kind::Shape, QStringLiteral("Shape1"), i, {}, left + kPasso * i,
                                    top, 900, 900);
        c.shape = 3;
        c.borderWidth = 5;
        c.borderColor = 0x404080;
        t.push_back(c);
    }
    return t;
}

std::vector<Control> numeriCerchi(double left, double top)
{
    std::vector<Control> t;
    for (int i = 0; i < N; ++i)
        t.push_back(numeroGrande(QStringLiteral("Label3"), i, left + kPasso * i, top, 900, 735,
                                 QStringLiteral("1")));
    return t;
}

std::vector<Control> postiCerchi(double left, double top)
{
    return immagini(QStringLiteral("Image2"), left, top, 1005);
}

std::vector<Control> filaBambini(double left, double top)
{
    std::vector<Control> t;
    // All children come first, then all cards.
    for (int i = 0; i < N; ++i) {
        Control c = design::control(Kind::Image, QStringLiteral("Image1"), i, {}, left + kPasso * i,
                                    top, 855, 1335);
        c.stretch = true;
        t.push_back(c);
    }
    for (int i = 0; i < N; ++i)
        t.push_back(numeroGrande(QStringLiteral("Label4"), i, left + 120 + kPasso * i, top + 600,
                                 615, 615, QString::number(i + 1)));
    return t;
}

void collegaFila(FormWidget *w, const PomarelleApp &app, QObject *contesto,
                 const std::function<void(int)> &clic)
{
    for (int i = 0; i < N; ++i) {
        auto *bambino = qobject_cast<ImageBox *>(w->control(QStringLiteral("Image1"), i));
        app.impostaPuntatore(bambino);
        // `clic` is captured by value, so the lambda keeps its own copy after the reference
        // parameter is gone; using `contesto` as context ends the connection when it is destroyed.
        QObject::connect(bambino, &ImageBox::clicked, contesto, [clic, i] { clic(i); });
        auto *cartellino = qobject_cast<QWidget *>(w->control(QStringLiteral("Label4"), i));
        app.impostaPuntatore(cartellino);
        QObject::connect(new MouseWatcher(cartellino), &MouseWatcher::click, contesto,
                         [clic, i] { clic(i); });
    }
}

// Forgets any previous target and frame, so the first Space starts from the leftmost target.
void CursoreInterruttori::collega(FormWidget *w, QObject *contesto, int quanti, Bersaglio bersaglio,
                                  std::function<void(int)> scegli, std::function<bool()> attivo)
{
    m_quanti = quanti;
    m_bersaglio = std::move(bersaglio);
    m_scegli = std::move(scegli);
    m_attivo = std::move(attivo);
    m_indice = -1;
    m_cornice = nullptr;
    // Key preview lets the window see Space and Enter before the focused control does.
    w->setKeyPreview(true);
    QObject::connect(w, &FormWidget::keyDown, contesto, [this](int k, int) { tasto(k); });
}

void CursoreInterruttori::nascondi()
{
    // With no index, the next Space starts again from the leftmost target.
    m_indice = -1;
    if (m_cornice)
        m_cornice->hide();
}

void CursoreInterruttori::segui()
{
    // With no frame showing, or no target chosen, there is nothing to follow; a target that can no
    // longer be clicked leaves the frame where it was.
    if (!m_cornice || !m_cornice->isVisible() || m_indice < 0)
        return;
    if (QWidget *b = m_bersaglio(m_indice))
        incornicia(b);
}

void CursoreInterruttori::tasto(int keyCode)
{
    // Once solved, "avanti" has the focus and answers both keys itself.
    if (!m_attivo()) {
        nascondi();
        return;
    }
    if (keyCode == vbkeys::vbKeySpace) {
        avanza();
    } else if (keyCode == vbkeys::vbKeyReturn && m_indice >= 0 && m_bersaglio(m_indice)) {
        m_scegli(m_indice);
        // The index is checked again because the answer may already have reset the cursor; the
        // frame goes once the question is solved or its target can no longer be clicked.
        if (!m_attivo() || (m_indice >= 0 && !m_bersaglio(m_indice)))
            nascondi();
    }
}

void CursoreInterruttori::avanza()
{
    // Reading order is the order on screen, which need not be the answers' order.
    std::vector<std::pair<int, int>> x;
    // Only targets that can be clicked and are visible take part.
    for (int i = 0; i < m_quanti; ++i)
        if (QWidget *b = m_bersaglio(i); b && b->isVisible())
            x.emplace_back(b->x(), i);
    if (x.empty())
        return;
    // Pairs sort by x, then by index when two share an x. For example, with i=4 at x 100, i=1 at
    // 300 and i=7 at 500, Space from i=1 goes to i=7 and from i=7 wraps back to i=4.
    std::sort(x.begin(), x.end());
    auto dopo = x.begin();
    // If the current target can no longer be clicked, the frame starts again at the leftmost
    // target.
    if (QWidget *ora = m_indice >= 0 ? m_bersaglio(m_indice) : nullptr) {
        const std::pair<int, int> questo{ora->x(), m_indice};
        dopo = std::upper_bound(x.begin(), x.end(), questo);
        if (dopo == x.end())
            dopo = x.begin();
    }
    m_indice = dopo->second;
    incornicia(m_bersaglio(m_indice));
}

void CursoreInterruttori::incornicia(QWidget *b)
{
    // Geometry is in parent coordinates, so a target under another parent needs a frame made under
    // that parent.
    if (!m_cornice || m_cornice->parentWidget() != b->parentWidget())
        m_cornice = new Cornice(b->parentWidget());
    const int s = Cornice::Spessore;
    m_cornice->setGeometry(b->geometry().adjusted(-s, -s, s, s));
    // Raised so it sits above the children and their cards.
    m_cornice->raise();
    m_cornice->show();
}

// Children 0 and 1 must still be in card order; lefts of 360 and 1320 give primo 360 and passo
// 960, both rounded to whole numbers.
void PostiFila::misura(const FormWidget *w)
{
    const double zero =
        vbctl::measure(w->control(QStringLiteral("Image1"), 0), vbctl::Measure::Left);
    const double uno =
        vbctl::measure(w->control(QStringLiteral("Image1"), 1), vbctl::Measure::Left);
    primo = std::nearbyint(zero);
    passo = std::nearbyint(uno - zero);
}

void PostiFila::disponi(FormWidget *w, const scena::Fila &fila) const
{
    // Child a goes to slot `fila.posto[a]`: with slot 2 and the numbers above, its left is 360 + 2
    // × 960 = 2280, and its card sits at 2280 + 120.
    for (int a = 0; a < N; ++a) {
        QObject *bambino = w->control(QStringLiteral("Image1"), a);
        QObject *cartellino = w->control(QStringLiteral("Label4"), a);
        const double left = primo + fila.posto[static_cast<std::size_t>(a)] * passo;
        vbctl::setMeasure(bambino, vbctl::Measure::Left, left);
        vbctl::setMeasure(cartellino, vbctl::Measure::Left,
                          left + (vbctl::measure(bambino, vbctl::Measure::Width) -
                                  vbctl::measure(cartellino, vbctl::Measure::Width)) /
                                     2);
        // The card comes to the front so it is drawn over its child's picture.
        qobject_cast<QWidget *>(cartellino)->raise();
    }
}

} // namespace pomarelle
