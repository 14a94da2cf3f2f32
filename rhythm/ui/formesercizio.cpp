/*
 * Lays out and drives the exercise windows. controlli builds either a row of framed cells or a
 * three-by-three table over five answer boxes. It adds the counts, the faces, "avanti" and a
 * hidden cursor frame, taking the places that vary from the Progetto for the window's number.
 * Every event handler passes the event to the Esercizio rules and then calls mostra, which
 * repaints every control from the rules' state.
 */
#include "rhythm/ui/formesercizio.h"

#include "rhythm/ui/battoloapp.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/mousewatcher.h"
#include "forms/shape.h"
#include "keycodes.h"
#include "picturefile.h"
#include "vbcolor.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace battolo {

// The places that differ between the four windows, in twips (left, top).
struct Progetto
{
    int spaziAzzera, spaziInformazioni; // blanks after the first two menu captions
    int primaCornice;                   // left of the first row box; the table has none
    QPoint icone, esatti, quantiEsatti, errati, quantiErrati, avanti;
};

namespace {

using design::Control;
using design::Kind;

// Indexed by window number minus one, after the constructor clamps the number to 1..4. The fourth
// row, the table's, has primaCornice 0 because the table builds no frames.
const Progetto kProgetti[] = {
    {8, 10, 120, {1080, 240}, {3600, 480}, {4440, 360}, {5880, 480}, {6720, 360}, {6840, 4560}},
    {9, 11, 120, {960, 240}, {3480, 480}, {4320, 360}, {5760, 480}, {6600, 360}, {6960, 4440}},
    {7, 9, 240, {1080, 240}, {3600, 480}, {4440, 360}, {5880, 480}, {6720, 360}, {7080, 4440}},
    {8, 10, 0, {7800, 360}, {7320, 1320}, {8160, 1200}, {7320, 1920}, {8160, 1800}, {7200, 4800}},
};

// The table's answer boxes and shapes stand closer than the rows'.
constexpr int kTabellaCaselle[] = {120, 1560, 3000, 4320, 5640};
// Each shape stands 240 twips right of its box and 360 below it, which centres a 735 x 375 shape
// in a 1215 x 1095 box: 1560 + 240 = 1800, 4560 + 360 = 4920.
constexpr int kTabellaForme[] = {360, 1800, 3240, 4560, 5880};

Control etichetta(const QString &nome, QPoint at, double width, double height, const QString &testo,
                  double size)
{
    Control c = design::control(Kind::Label, nome, -1, {}, at.x(), at.y(), width, height, testo,
                                design::arial(size, true));
    // Clear, so the window colour that mostra sets shows behind the text.
    c.backStyle = 0;
    return c;
}

// A label with a thin border and no caption, clear so the window shows through.
Control casella(const QString &nome, int index, double left, double top, double width,
                double height)
{
    Control c = design::control(Kind::Label, nome, index, {}, left, top, width, height);
    c.backStyle = 0;
    c.border = true;
    return c;
}

// A shape filled with solid colour in its thin border; the task sets colour and kind.
Control forma(int index, const QString &contenitore, double left, double top, double width,
              double height, const QString &nome)
{
    // With a contenitore such as "Frame1(2)", left and top are taken inside that frame, which is
    // why every row shape has the same place.
    Control c = design::control(Kind::Shape, nome, index, contenitore, left, top, width, height);
    c.backStyle = 1;
    c.fillColor = 0;
    return c;
}

// Builds the design table for one window: the rules decide between table and row and how many
// cells; the Progetto gives the places.
std::vector<Control> controlli(const Progetto &p, const BattoloApp &app, const Esercizio &regole)
{
    std::vector<Control> t;
    if (regole.tabella()) {
        for (int i = 0; i < regole.celle(); ++i) {
            // Three cells to a row, 1200 twips apart. Cell 4 is row 1, column 1, so its box is at
            // 2400, 1440 and its shape at 2640, 1800.
            const int riga = i / 3, colonna = i % 3;
            t.push_back(casella(QStringLiteral("Label4"), i, 1200 + 1200 * colonna,
                                240 + 1200 * riga, 1200, 1200));
            t.push_back(forma(i, {}, 1440 + 1200 * colonna, 600 + 1200 * riga, 735, 495,
                              QStringLiteral("Shape1")));
        }
        for (int i = 0; i < Esercizio::kCaselle; ++i) {
            t.push_back(casella(QStringLiteral("Label3"), i, kTabellaCaselle[i], 4560, 1215, 1095));
            t.push_back(forma(i, {}, kTabellaForme[i], 4920, 735, 375, QStringLiteral("Shape2")));
        }
    } else {
        for (int i = 0; i < regole.celle(); ++i) {
            // Frames step 840 twips but are 855 wide, so neighbours overlap by 15. For FormEs3,
            // frame 2 starts at 240 + 1680 = 1920.
            Control cornice = design::control(Kind::Frame, QStringLiteral("Frame1"), i, {},
                                              p.primaCornice + 840 * i, 1200, 855, 975);
            cornice.backColor = 0xFFFFFF;
            t.push_back(cornice);
            t.push_back(forma(i, QStringLiteral("Frame1(%1)").arg(i), 120, 360, 615, 375,
                              QStringLiteral("Shape1")));
        }
        for (int i = 0; i < Esercizio::kCaselle; ++i) {
            // Boxes are 1800 apart and 1695 square; each shape sits 240 right and 600 below,
            // centring 1215 x 495 in its box.
            t.push_back(casella(QStringLiteral("Label3"), i, 120 + 1800 * i, 2640, 1695, 1695));
            t.push_back(forma(i, {}, 360 + 1800 * i, 3240, 1215, 495, QStringLiteral("Shape2")));
        }
    }
    t.push_back(
        etichetta(QStringLiteral("Label1"), p.esatti, 735, 375, QStringLiteral("Esatti"), 12));
    // The caption is a placeholder; mostra writes the count on every redraw.
    t.push_back(etichetta(QStringLiteral("EtichettaEsatti"), p.quantiEsatti, 975, 615,
                          QStringLiteral("quantiesatti"), 18));
    t.push_back(
        etichetta(QStringLiteral("Label2"), p.errati, 735, 495, QStringLiteral("Errati"), 12));
    t.push_back(etichetta(QStringLiteral("EtichettaErrati"), p.quantiErrati, 855, 615,
                          QStringLiteral("quantierrati"), 18));
    // Both faces share the place p.icone; mostra shows exactly one of them, by contenta().
    const std::pair<const char *, const char *> facce[] = {{"ComandoIconaSi", "giusto.png"},
                                                           {"ComandoIconaNo", "sbagliato.png"}};
    for (const auto &[nome, figura] : facce) {
        Control c = design::control(Kind::CommandButton, QString::fromLatin1(nome), -1, {},
                                    p.icone.x(), p.icone.y(), 855, 750);
        c.picture = app.immagine(QString::fromLatin1(figura));
        t.push_back(c);
    }
    Control avanti = design::control(Kind::CommandButton, QStringLiteral("BottoneAvanti"), -1, {},
                                     p.avanti.x(), p.avanti.y(), 1905, 855,
                                     QStringLiteral("avanti"), design::arial(14.25, true));
    avanti.picture = app.immagine(QStringLiteral("avanti.png"));
    // Disabled at design time; mostra enables it when avantiAttivo() says so.
    avanti.enabled = false;
    t.push_back(avanti);
    // The switches' frame: the size of an answer box, blue and thick, over it.
    Control cursore =
        design::control(Kind::Shape, QStringLiteral("Cursore"), -1, {}, 0, 0,
                        regole.tabella() ? 1215 : 1695, regole.tabella() ? 1095 : 1695);
    cursore.borderColor = 0xFF0000;
    cursore.borderWidth = 5;
    // Hidden until mostra moves it onto the answer box the rules point at.
    cursore.visible = false;
    t.push_back(cursore);
    return t;
}

// The Elemento's forma is cast straight to Shape::Kind, so its numbers must follow that
// enumeration; colore is a VB colour converted to QColor.
void dipingi(QObject *o, const Elemento &e)
{
    auto *s = qobject_cast<Shape *>(o);
    s->setKind(static_cast<Shape::Kind>(e.forma));
    s->setFillColor(vb::toQColor(e.colore));
}

} // namespace

// The window's name and the rules get the unclamped number; only the Progetto pick is clamped, so
// 0 uses the first row's places and 9 the fourth row's. m_progetto refers into the static
// kProgetti.
FormEsercizio::FormEsercizio(BattoloApp &app, int numero)
    : Finestra(QStringLiteral("FormEs%1").arg(numero), app),
      m_progetto(kProgetti[std::clamp(numero, 1, 4) - 1]), m_regole(app.stato, numero)
{
}

FormWidget *FormEsercizio::buildWindow()
{
    auto *w = new FormWidget(name());
    design::buildControls(w, controlli(m_progetto, m_app, m_regole));
    design::buildMenus(w, {design::menuItem(QStringLiteral("MenuAzzera"),
                                            QStringLiteral("Azzera conteggio") +
                                                QString(m_progetto.spaziAzzera, u' ')),
                           design::menuItem(QStringLiteral("MenuInformazioni"),
                                            QStringLiteral("Informazioni") +
                                                QString(m_progetto.spaziInformazioni, u' ')),
                           design::menuItem(QStringLiteral("mnuEsci"), QStringLiteral("Esci"))});
    vbctl::setBackColor(w, 0xFFFF00);
    w->setWindowIcon(readIcon(m_app.immagine(QStringLiteral("giusto.png"))));

    const std::pair<const char *, void (FormEsercizio::*)()> voci[] = {
        {"MenuAzzera", &FormEsercizio::MenuAzzera_Click},
        {"MenuInformazioni", &FormEsercizio::MenuInformazioni_Click},
        {"mnuEsci", &FormEsercizio::mnuEsci_Click}};
    for (const auto &[nome, voce] : voci)
        connect(qobject_cast<QAction *>(w->control(QString::fromLatin1(nome))), &QAction::triggered,
                this, voce);
    auto *avanti = qobject_cast<QPushButton *>(w->control(QStringLiteral("BottoneAvanti")));
    // Either switch goes on to the next task once "avanti" has the focus.
    avanti->setAutoDefault(true);
    connect(avanti, &QPushButton::clicked, this, &FormEsercizio::BottoneAvanti_Click);
    // The faces answer nothing and never hold the focus.
    for (const char *faccia : {"ComandoIconaSi", "ComandoIconaNo"})
        qobject_cast<QWidget *>(w->control(QString::fromLatin1(faccia)))
            ->setFocusPolicy(Qt::NoFocus);
    // Key preview sends key presses to the window's keyDown, which Form_KeyDown turns into the
    // Space and Enter moves.
    w->setKeyPreview(true);
    connect(w, &FormWidget::keyDown, this, &FormEsercizio::Form_KeyDown);
    // One watcher per answer box. The box's array index is captured by value, so each click
    // reports which box was hit.
    for (QObject *o : w->members(QStringLiteral("Label3"))) {
        const int i = vbctl::index(o);
        connect(new MouseWatcher(qobject_cast<QWidget *>(o)), &MouseWatcher::click, this,
                [this, i] { Label3_Click(i); });
    }
    return w;
}

// The rules load first, so the first drawing shows their loaded state.
void FormEsercizio::onLoad()
{
    m_regole.carica();
    mostra();
}

void FormEsercizio::onActivate()
{
    m_regole.attivazione();
    mostra();
}

// The one redraw: each handler here that hands an event to the rules ends by calling this.
void FormEsercizio::mostra()
{
    vbctl::setBackColor(widget(), m_regole.sfondo());
    for (int i = 0; i < m_regole.celle(); ++i) {
        QObject *cella = ctl(QStringLiteral("Shape1"), i);
        dipingi(cella, m_regole.cella(i));
        vbctl::setVisible(cella, m_regole.cellaVisibile(i));
    }
    for (int i = 0; i < Esercizio::kCaselle; ++i) {
        dipingi(ctl(QStringLiteral("Shape2"), i), m_regole.casella(i));
        vbctl::setEnabled(ctl(QStringLiteral("Label3"), i), m_regole.caselleAttive());
    }
    // Exactly one face shows: the "yes" face when contenta(), the "no" face otherwise.
    vbctl::setVisible(ctl(QStringLiteral("ComandoIconaSi")), m_regole.contenta());
    vbctl::setVisible(ctl(QStringLiteral("ComandoIconaNo")), !m_regole.contenta());
    const std::pair<const char *, QString> conteggi[] = {
        {"EtichettaEsatti", m_regole.testoEsatti()}, {"EtichettaErrati", m_regole.testoErrati()}};
    // Up to " 32767", wider than the design places them.
    for (const auto &[nome, testo] : conteggi) {
        auto *etichetta = ctl<QLabel>(QString::fromLatin1(nome));
        vbctl::setCaption(etichetta, testo);
        suUnaRiga(etichetta);
    }
    QObject *cursore = ctl(QStringLiteral("Cursore"));
    // A negative cursore() means no box is framed. Otherwise the frame takes that box's left and
    // top, since its size already matches the box.
    if (m_regole.cursore() >= 0) {
        QObject *casella = ctl(QStringLiteral("Label3"), m_regole.cursore());
        for (const auto m : {vbctl::Measure::Left, vbctl::Measure::Top})
            vbctl::setMeasure(cursore, m, vbctl::measure(casella, m));
    }
    vbctl::setVisible(cursore, m_regole.cursore() >= 0);
    auto *avanti = ctl<QWidget>(QStringLiteral("BottoneAvanti"));
    avanti->setEnabled(m_regole.avantiAttivo());
    // Taking the focus here is what hands Space and Enter to avanti.
    if (avanti->isEnabled())
        avanti->setFocus();
}

void FormEsercizio::Label3_Click(int index)
{
    m_regole.Label3_Click(index);
    mostra();
}

// Shift is ignored; any key but Space or Enter returns without redrawing.
void FormEsercizio::Form_KeyDown(int KeyCode, int)
{
    if (KeyCode == vbkeys::vbKeySpace)
        m_regole.Space();
    else if (KeyCode == vbkeys::vbKeyReturn)
        m_regole.Enter();
    else
        return;
    mostra();
}

void FormEsercizio::BottoneAvanti_Click()
{
    m_regole.BottoneAvanti_Click();
    mostra();
}

void FormEsercizio::MenuAzzera_Click()
{
    m_regole.MenuAzzera_Click();
    mostra();
}

// Only shows the credits: the rules are untouched, so there is no redraw.
void FormEsercizio::MenuInformazioni_Click()
{
    ShowCredits();
}

void FormEsercizio::mnuEsci_Click()
{
    ConfirmBackToMenu(m_app);
}

} // namespace battolo
