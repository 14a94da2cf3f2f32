#include "numbers/ui/formvia.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/vbkeys.h"
#include "numbers/ui/pomarelleapp.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace pomarelle {
namespace {

using design::Control;
using design::Kind;
using via::Finestra;

constexpr long long kSfondi[] = {0xC0FFFF, 0xFFFFC0, 0xC0FFC0, 0xFFFFC0,
                                 0xC0C0FF, 0xFFFF00, 0xC0FFC0, 0xFFC0C0};

// The row of five places: under the circles, centred, or on their own with the arrows.
constexpr double kPasso = 1680;
constexpr double kCerchioLeft = 240;
constexpr double kCerchioLarghezza = 1620;
constexpr double kNumero = 975;
constexpr double kNumeriTop = 4320;

double postoLeft(bool cerchi, int j)
{
    return cerchi ? kCerchioLeft + (kCerchioLarghezza - kNumero) / 2 + kPasso * j
                  : 120 + kPasso * j;
}

QString nome(Finestra f)
{
    return QStringLiteral("Form%1").arg(12 + static_cast<int>(f));
}

Cornice cornice(Finestra f)
{
    Cornice c;
    c.nome = nome(f);
    c.larghezza = 9660;
    c.altezza = 6375;
    c.sfondo = kSfondi[static_cast<int>(f)];
    c.pannelloLeft = 1920;
    c.avantiLeft = 7560;
    c.avantiTop = 5400;
    return c;
}

// Only typed digits, the comma and Backspace reach the boxes: no paste, no drop, no input
// method, no other key, and no repeat of a held key.
class SoloCifre final : public QObject
{
public:
    using QObject::QObject;

    void sorveglia(QLineEdit *casella)
    {
        casella->setMaxLength(1);
        casella->setAlignment(Qt::AlignCenter);
        casella->setAcceptDrops(false);
        casella->setContextMenuPolicy(Qt::NoContextMenu);
        casella->setAttribute(Qt::WA_InputMethodEnabled, false);
        casella->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *tasto = static_cast<QKeyEvent *>(event);
            // Tab still moves the focus, as it does from any control.
            if (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab)
                return false;
            return ripetuto(tasto) || !ammesso(tasto);
        }
        case QEvent::KeyRelease: {
            const auto *tasto = static_cast<QKeyEvent *>(event);
            m_rilasciato = tasto->key();
            m_quando = tasto->timestamp();
            return false;
        }
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::ContextMenu:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection on X11.
            return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
        default:
            return false;
        }
    }

private:
    static bool ammesso(const QKeyEvent *tasto)
    {
        if (tasto->key() == Qt::Key_Backspace)
            return tasto->modifiers() == Qt::NoModifier;
        const QString t = tasto->text();
        return t.size() == 1 && ((t[0] >= u'0' && t[0] <= u'9') || t[0] == u',');
    }

    // X11 repeats a held key as releases and presses, each press at its release's time, and
    // Qt does not always mark them. The box was checked at the first of those releases: the
    // repeated digit must not come back into it, nor into the next box.
    bool ripetuto(const QKeyEvent *tasto) const
    {
        return tasto->isAutoRepeat() ||
               (m_quando != 0 && tasto->key() == m_rilasciato && tasto->timestamp() == m_quando);
    }

    int m_rilasciato = 0;
    quint64 m_quando = 0;
};

} // namespace

FormVia::FormVia(PomarelleApp &app, Finestra finestra)
    : FormEsercizio(app, cornice(finestra)), m_via(via::regola(finestra))
{
}

std::vector<Control> FormVia::controlliEsercizio() const
{
    const via::Regola &r = m_via.regola();
    const design::Font grande = design::arial(36, true);
    std::vector<Control> t;
    if (r.cerchi) {
        for (int j = 0; j < via::Posti; ++j) {
            Control cerchio =
                design::control(Kind::Shape, QStringLiteral("Shape1"), j, {},
                                kCerchioLeft + kPasso * j, 2520, kCerchioLarghezza, 1740);
            cerchio.shape = 3;
            cerchio.borderWidth = 5;
            cerchio.borderColor = 0x404080;
            t.push_back(cerchio);
        }
    } else {
        const QString freccia =
            m_app.programFile(r.avanti ? QStringLiteral("immagini/freccia.png")
                                       : QStringLiteral("immagini/frecciaindietro.png"));
        for (int i = 0; i < via::PassiMassimi; ++i) {
            // From just right of one number's middle to just left of the next one's.
            Control arco = design::control(Kind::Image, QStringLiteral("Image2"), i, {},
                                           postoLeft(false, i) + 540, 3480, 1560, 795);
            arco.stretch = true;
            arco.picture = freccia;
            t.push_back(arco);
        }
    }
    // Standing in its circle, or above the arrows.
    Control bambino = design::control(Kind::Image, QStringLiteral("Image1"), -1, {},
                                      postoLeft(r.cerchi, r.avanti ? 0 : via::Posti - 1),
                                      r.cerchi ? 2740 : 2160, kNumero, 1300);
    bambino.stretch = true;
    t.push_back(bambino);
    Control dato = design::control(Kind::Label, QStringLiteral("Label3"), -1, {},
                                   postoLeft(r.cerchi, r.avanti ? 0 : via::Posti - 1), kNumeriTop,
                                   kNumero, 945, QStringLiteral("1"), grande);
    dato.alignment = 2;
    dato.backColor = 0xFFFFFF;
    dato.border = true;
    t.push_back(dato);
    const int caselle = r.avanti ? via::PassiMassimi : via::Posti;
    for (int i = 0; i < caselle; ++i)
        t.push_back(design::control(Kind::TextBox, QStringLiteral("Text1"), i, {},
                                    postoLeft(r.cerchi, r.avanti ? i + 1 : i), kNumeriTop, kNumero,
                                    kNumero, QStringLiteral("Text1"), grande));
    return t;
}

void FormVia::collegaEsercizio(FormWidget *w)
{
    impostaPuntatore(w->control(QStringLiteral("Label3")));
    auto *filtro = new SoloCifre(w);
    for (QObject *c : w->members(QStringLiteral("Text1"))) {
        auto *casella = qobject_cast<QLineEdit *>(c);
        filtro->sorveglia(casella);
        // A right box keeps its digit readable.
        QPalette p = casella->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
        casella->setPalette(p);
        const int i = vbctl::index(casella);
        connect(new KeyWatcher(casella), &KeyWatcher::keyUp, this, [this, i] { Text1_KeyUp(i); });
    }
    m_inCorso = false;
}

QLineEdit *FormVia::casella(int i) const
{
    return ctl<QLineEdit>(QStringLiteral("Text1"), i);
}

void FormVia::NuovoEsercizio()
{
    for (QObject *c : widget()->members(QStringLiteral("Text1"))) {
        qobject_cast<QLineEdit *>(c)->clear();
        vbctl::setVisible(c, false);
        vbctl::setEnabled(c, false);
    }
    const via::Regola &r = m_via.regola();
    for (QObject *c :
         widget()->members(r.cerchi ? QStringLiteral("Shape1") : QStringLiteral("Image2")))
        vbctl::setVisible(c, false);
    m_via.nuova(m_app.random());
    m_inCorso = true;
    mostraFigura(ctl(QStringLiteral("Image1")), m_via.figura(), true);
    vbctl::setCaption(ctl(QStringLiteral("Label3")), QString::number(m_via.numeroDato()));
    for (int j : m_via.cerchi())
        vbctl::setVisible(ctl(QStringLiteral("Shape1"), j), true);
    for (int i : m_via.frecce())
        vbctl::setVisible(ctl(QStringLiteral("Image2"), i), true);
    for (int i : m_via.caselle())
        vbctl::setVisible(casella(i), true);
    disponi();
    QWidget *prima = casella(m_via.attiva());
    vbctl::setEnabled(prima, true);
    prima->setFocus();
}

void FormVia::disponi()
{
    QObject *dato = ctl(QStringLiteral("Label3"));
    if (m_via.casellaDato() >= 0)
        vbctl::setMeasure(dato, vbctl::Measure::Left,
                          vbctl::measure(casella(m_via.casellaDato()), vbctl::Measure::Left));
    const auto leftDi = [](QObject *c) { return vbctl::measure(c, vbctl::Measure::Left); };
    double left = via::MargineTwips;
    if (m_via.casellaBambino() >= 0)
        left = leftDi(casella(m_via.casellaBambino()));
    else if (m_via.partenza() == via::Partenza::PrimoCerchio)
        left = leftDi(ctl(QStringLiteral("Shape1"), 0));
    else if (m_via.partenza() == via::Partenza::NumeroDato)
        left = leftDi(dato);
    vbctl::setMeasure(ctl(QStringLiteral("Image1")), vbctl::Measure::Left, left);
}

void FormVia::ridisponi()
{
    if (m_inCorso)
        disponi();
}

void FormVia::Text1_KeyUp(int i)
{
    QLineEdit *c = casella(i);
    switch (m_via.controlla(i, c->text())) {
    case via::Esito::Nessuno:
        return;
    case via::Esito::Sbagliato:
        // The box stays open with the focus, for the child to type again.
        c->clear();
        rispostaSbagliata(true);
        return;
    case via::Esito::Giusto:
        break;
    }
    vbctl::setEnabled(c, false);
    rispostaGiusta(m_via.completa());
    disponi();
    if (m_via.completa()) {
        abilitaAvanti();
        return;
    }
    // "avanti" may abandon the rest of the way, but the focus goes on to the next box.
    vbctl::setEnabled(ctl(QStringLiteral("BottoneAvanti")), true);
    QWidget *prossima = casella(m_via.attiva());
    vbctl::setEnabled(prossima, true);
    prossima->setFocus();
}

} // namespace pomarelle
