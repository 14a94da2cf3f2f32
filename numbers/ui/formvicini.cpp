#include "formvicini.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "forms/mousewatcher.h"
#include "pomarelleapp.h"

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

const Riga &riga(Finestra f)
{
    return kRighe[static_cast<int>(f)];
}

Cornice cornice(Finestra f)
{
    const Riga &r = riga(f);
    Cornice c;
    c.nome = QString::fromLatin1(r.nome);
    c.sfondo = r.sfondo;
    c.pannelloLeft = r.pannelloLeft;
    c.spazio = r.spazio;
    return c;
}

constexpr int N = scena::Bambini;

} // namespace

FormVicini::FormVicini(PomarelleApp &app, vicini::Finestra finestra)
    : FormEsercizio(app, cornice(finestra)), m_finestra(finestra),
      m_regola(vicini::regola(finestra))
{
}

std::vector<Control> FormVicini::controlliEsercizio() const
{
    const Riga &r = riga(m_finestra);
    const design::Font grande = design::arial(36, true);
    std::vector<Control> t;
    for (int i = 0; i < N; ++i) {
        Control cerchio = design::control(Kind::Shape, QStringLiteral("Shape1"), i, {},
                                          240 + 960 * i, 2280, 900, 900);
        cerchio.shape = 3;
        cerchio.borderWidth = 5;
        cerchio.borderColor = 0x404080;
        t.push_back(cerchio);
    }
    for (int i = 0; i < N; ++i) {
        Control numero =
            design::control(Kind::Label, QStringLiteral("Label3"), i, {}, 240 + 960 * i, 2400, 900,
                            735, QStringLiteral("1"), grande);
        numero.alignment = 2;
        numero.backStyle = 0;
        t.push_back(numero);
    }
    for (int i = 0; i < N; ++i) {
        Control posto = design::control(Kind::Image, QStringLiteral("Image2"), i, {},
                                        r.postiLeft + 960 * i, r.postiTop, 855, 1005);
        posto.stretch = true;
        t.push_back(posto);
    }
    for (int i = 0; i < N; ++i) {
        Control bambino = design::control(Kind::Image, QStringLiteral("Image1"), i, {},
                                          360 + 960 * i, 3480, 855, 1335);
        bambino.stretch = true;
        t.push_back(bambino);
    }
    for (int i = 0; i < N; ++i) {
        Control cartellino =
            design::control(Kind::Label, QStringLiteral("Label4"), i, {}, 480 + 960 * i, 4080, 615,
                            615, QString::number(i + 1), grande);
        cartellino.alignment = 2;
        cartellino.backStyle = 0;
        t.push_back(cartellino);
    }
    Control istruzione = design::control(Kind::Label, QStringLiteral("Label5"), -1, {},
                                         r.istruzioneLeft, r.istruzioneTop, 6000, 495,
                                         QString::fromUtf8(r.istruzione), design::arial(12, true));
    istruzione.backStyle = 0;
    t.push_back(istruzione);
    return t;
}

void FormVicini::collegaEsercizio(FormWidget *w)
{
    for (int i = 0; i < N; ++i) {
        // The circle numbers take no clicks; they stay black to be read.
        qobject_cast<QWidget *>(w->control(QStringLiteral("Label3"), i))
            ->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *bambino = qobject_cast<ImageBox *>(w->control(QStringLiteral("Image1"), i));
        impostaPuntatore(bambino);
        connect(bambino, &ImageBox::clicked, this, [this, i] { bambino_Click(i); });
        auto *cartellino = qobject_cast<QWidget *>(w->control(QStringLiteral("Label4"), i));
        impostaPuntatore(cartellino);
        connect(new MouseWatcher(cartellino), &MouseWatcher::click, this,
                [this, i] { bambino_Click(i); });
    }
    m_inCorso = false;
}

void FormVicini::misura()
{
    const double primo = vbctl::measure(ctl(QStringLiteral("Image1"), 0), vbctl::Measure::Left);
    const double secondo = vbctl::measure(ctl(QStringLiteral("Image1"), 1), vbctl::Measure::Left);
    m_primoPosto = std::nearbyint(primo);
    m_passo = std::nearbyint(secondo - primo);
}

void FormVicini::NuovoEsercizio()
{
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
    m_esercizio.inizia(vicini::nuovaDomanda(m_regola, m_app.random()));
    m_inCorso = true;
    const vicini::Domanda &d = m_esercizio.domanda();
    disponiFila();
    for (int i = 0; i < N; ++i) {
        mostraFigura(ctl(QStringLiteral("Image1"), i), d.fila.figura[static_cast<std::size_t>(i)],
                     false);
        vbctl::setCaption(ctl(QStringLiteral("Label4"), i), QString::number(i + 1));
    }
    for (int g : d.dati) {
        vbctl::setVisible(ctl(QStringLiteral("Image1"), g), false);
        vbctl::setVisible(ctl(QStringLiteral("Label4"), g), false);
        mostraFigura(ctl(QStringLiteral("Image2"), g), d.fila.figura[static_cast<std::size_t>(g)],
                     true);
    }
    for (int g : d.numeriScritti)
        vbctl::setCaption(ctl(QStringLiteral("Label3"), g), QString::number(g + 1));
}

void FormVicini::disponiFila()
{
    const vicini::Domanda &d = m_esercizio.domanda();
    for (int a = 0; a < N; ++a) {
        QObject *bambino = ctl(QStringLiteral("Image1"), a);
        QObject *cartellino = ctl(QStringLiteral("Label4"), a);
        const double left = m_primoPosto + d.fila.posto[static_cast<std::size_t>(a)] * m_passo;
        vbctl::setMeasure(bambino, vbctl::Measure::Left, left);
        vbctl::setMeasure(cartellino, vbctl::Measure::Left,
                          left + (vbctl::measure(bambino, vbctl::Measure::Width) -
                                  vbctl::measure(cartellino, vbctl::Measure::Width)) /
                                     2);
        qobject_cast<QWidget *>(cartellino)->raise();
    }
}

void FormVicini::ridisponi()
{
    if (!m_inCorso)
        return;
    // The resize put the children back in card order: measure anew and lay the queue out.
    misura();
    disponiFila();
}

void FormVicini::bambino_Click(int i)
{
    switch (m_esercizio.rispondi(i)) {
    case vicini::Esito::Nessuno:
        return;
    case vicini::Esito::Sbagliato:
        rispostaSbagliata(true);
        return;
    case vicini::Esito::Giusto:
        break;
    }
    for (int k = 0; k < N; ++k) {
        vbctl::setEnabled(ctl(QStringLiteral("Image1"), k), false);
        vbctl::setEnabled(ctl(QStringLiteral("Label4"), k), false);
    }
    mostraFigura(ctl(QStringLiteral("Image2"), i),
                 m_esercizio.domanda().fila.figura[static_cast<std::size_t>(i)], true);
    togliFigura(ctl(QStringLiteral("Image1"), i));
    vbctl::setCaption(ctl(QStringLiteral("Label4"), i), QString());
    vbctl::setCaption(ctl(QStringLiteral("Label3"), i), QString::number(i + 1));
    rispostaGiusta(true);
    abilitaAvanti();
}

} // namespace pomarelle
