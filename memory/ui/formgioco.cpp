/*
 * Builds and drives the window frame that every game window shares, leaving the game's own
 * controls, rules and reactions to subclasses. buildWindow lays out the count labels, the two
 * faces, the hidden next-exercise button, the disabled display timer and the three menu items,
 * then calls aggiungiControlli before sizing the keyboard cursor on choice Image2(0). onLoad has
 * the loader hold, so the pictures of the first GeneraEsercizio wait until onActivate releases
 * them and measures SlotSpacing. From then on each display ends when Timer1 fires into the
 * subclass's Timer1_Timer. Clicks and Space/Enter both go through scegli into Image2_Click.
 */
#include "memory/ui/formgioco.h"

#include "memory/core/giochi.h"
#include "memory/ui/vascorel2app.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "forms/pictureloader.h"
#include "keycodes.h"
#include "vbmath.h"
#include "vbnumbers.h"
#include "vbtimer.h"
#include "windowhelpers.h"

#include <QAction>
#include <QPushButton>

namespace vascorel2 {

namespace {

using design::Control;
using design::Kind;

// A bold Arial label with index -1, so it belongs to no control array; backStyle 0 is the
// transparent style in the VB BackStyle scheme these controls follow.
Control etichetta(const QString &nome, double left, double top, double width, double height,
                  const QString &testo, double size)
{
    Control c = design::control(Kind::Label, nome, -1, {}, left, top, width, height, testo,
                                design::arial(size, true));
    c.backStyle = 0;
    return c;
}

} // namespace

// Only stores the two positions; no control exists until buildWindow runs.
FormGioco::FormGioco(const QString &name, Vascorel2App &app, int iconaTop, int primoPosto)
    : Finestra(name, app), m_iconaTop(iconaTop), m_primoPosto(primoPosto)
{
}

FormWidget *FormGioco::buildWindow()
{
    auto *w = new FormWidget(name());
    // The loader is a child of the window, so it goes with it, and the QPointer then reads null.
    m_immagini = new PictureLoader(w);
    std::vector<Control> t;
    t.push_back(
        etichetta(QStringLiteral("Label3"), 1680, 360, 855, 375, QStringLiteral("Esatti"), 12));
    t.push_back(etichetta(QStringLiteral("EtichettaEsatti"), 2400, 240, 1215, 495,
                          QStringLiteral("quantiesatti"), 18));
    t.push_back(
        etichetta(QStringLiteral("Label1"), 3720, 360, 855, 375, QStringLiteral("Errati"), 12));
    t.push_back(etichetta(QStringLiteral("EtichettaErrati"), 4560, 240, 1215, 495,
                          QStringLiteral("quantierrati"), 18));
    const std::pair<QString, QString> icone[] = {
        {QStringLiteral("ComandoIconaSi"), QStringLiteral("giusto.png")},
        {QStringLiteral("ComandoIconaNo"), QStringLiteral("sbagliato.png")}};
    for (const auto &[nome, figura] : icone) {
        // Both faces take the same rectangle at m_iconaTop; onLoad and mostraEsito keep exactly
        // one of them visible.
        Control c = design::control(Kind::Image, nome, -1, {}, 525, m_iconaTop, 975, 855);
        c.stretch = true;
        c.picture = m_app.immagine(figura);
        t.push_back(c);
    }
    Control avanti = design::control(Kind::CommandButton, QStringLiteral("Command1"), -1, {}, 7920,
                                     5760, 1335, 855);
    avanti.picture = m_app.immagine(QStringLiteral("avanti.png"));
    // Stays hidden until mostraAvanti, after an exercise is answered.
    avanti.visible = false;
    t.push_back(avanti);
    Control timer = design::control(Kind::Timer, QStringLiteral("Timer1"), -1, {}, 0, 0, 0, 0);
    // Starts off: avviaVisualizzazione turns it on only once the display is drawn.
    timer.enabled = false;
    t.push_back(timer);
    design::buildControls(w, t);
    design::buildMenus(
        w, {design::menuItem(QStringLiteral("mnuAzzera"),
                             QStringLiteral("Azzera conteggio          ")),
            design::menuItem(QStringLiteral("mnuInforma"), QStringLiteral("Informazioni         ")),
            design::menuItem(QStringLiteral("mnuEsci"), QStringLiteral("Torna al menù"))});
    // The subclass's controls must include Image2 index 0 here, because the cursor below takes its
    // width and height from that choice.
    aggiungiControlli(w);
    // The switch cursor, over the choices: the size of a choice, blue, thick.
    QObject *scelta0 = w->control(QStringLiteral("Image2"), 0);
    Control cursore = design::control(Kind::Shape, QStringLiteral("Cursore"), -1, {}, 0, 0,
                                      vbctl::measure(scelta0, vbctl::Measure::Width),
                                      vbctl::measure(scelta0, vbctl::Measure::Height));
    cursore.borderColor = 0xFF0000;
    cursore.borderWidth = 5;
    cursore.visible = false;
    design::buildControls(w, {cursore});
    vbctl::setBackColor(w, 0xFFFFFF);
    const QSizeF area = areaProgetto();
    windowhelpers::setDesignArea(w, area.width(), area.height());

    // Each menu item's triggered signal goes to its member handler, found by control name.
    const std::pair<const char *, void (FormGioco::*)()> voci[] = {
        {"mnuAzzera", &FormGioco::mnuAzzera_Click},
        {"mnuInforma", &FormGioco::mnuInforma_Click},
        {"mnuEsci", &FormGioco::mnuEsci_Click}};
    for (const auto &[nome, voce] : voci)
        connect(qobject_cast<QAction *>(w->control(QString::fromLatin1(nome))), &QAction::triggered,
                this, voce);
    auto *pulsante = qobject_cast<QPushButton *>(w->control(QStringLiteral("Command1")));
    // Either switch goes on to the next exercise.
    pulsante->setAutoDefault(true);
    windowhelpers::setPointer(pulsante, m_app.puntatore(), false);
    // The button's click is the subclass's own Command1_Click.
    connect(pulsante, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(qobject_cast<VbTimer *>(w->control(QStringLiteral("Timer1"))), &VbTimer::timeout, this,
            [this] {
                // The framed slot is forgotten before the subclass ends the display and the slots
                // are shuffled, so no slot from the old layout carries over to the new one.
                m_postoCursore = -1;
                Timer1_Timer();
            });
    // With key preview the window's keyDown sees Space and Enter even while a choice or button has
    // the focus.
    w->setKeyPreview(true);
    connect(w, &FormWidget::keyDown, this, &FormGioco::Form_KeyDown);
    for (QObject *o : w->members(QStringLiteral("Image2"))) {
        auto *scelta = qobject_cast<ImageBox *>(o);
        const int i = vbctl::index(o);
        windowhelpers::setPointer(scelta, m_app.puntatore(), false);
        // Each choice reports the control-array index it was built with, not its place in the
        // members list.
        connect(scelta, &ImageBox::clicked, this, [this, i] { scegli(i); });
    }
    return w;
}

// Order matters: hold() must come before GeneraEsercizio so its picture requests wait for the
// window's real size.
void FormGioco::onLoad()
{
    Finestra::onLoad();
    gioco().caricamento();
    vbctl::setVisible(ctl(QStringLiteral("ComandoIconaSi")), true);
    vbctl::setVisible(ctl(QStringLiteral("ComandoIconaNo")), false);
    mostraConteggi();
    // DisplaySpeed is 1..20, so the display lasts 300 to 6000 ms.
    Timer1()->setInterval(m_app.stato.DisplaySpeed * 300);
    // The window is not at its size yet: its frames are read once the screen gives it.
    m_immagini->hold();
    GeneraEsercizio();
}

// Runs after the window has its screen size: the held reads proceed, and the slot spacing is the
// distance between the lefts of choices 1 and 0, rounded. At design size Form1's lefts 1920 and
// 5280 give 3360. Every layout shown has at least two choices.
void FormGioco::onActivate()
{
    Finestra::onActivate();
    m_immagini->release();
    m_slotSpacing = static_cast<int>(vb::round(vbctl::measure(Image2(1), vbctl::Measure::Left) -
                                               vbctl::measure(Image2(0), vbctl::Measure::Left)));
}

// Choice i is placed from the fixed first-slot left, the measured spacing and the slot the rules
// hold for it in posti()[i].
void FormGioco::ScombiccheraPosti()
{
    const Gioco &g = gioco();
    for (int i = 0; i < g.n(); ++i)
        vbctl::setMeasure(Image2(i), vbctl::Measure::Left,
                          slotLeft(m_primoPosto, m_slotSpacing, g.posti()[i]));
}

// Both captions come from the shared app state, so they show totals kept outside this window.
void FormGioco::mostraConteggi()
{
    vbctl::setCaption(ctl(QStringLiteral("EtichettaErrati")), vb::str(m_app.stato.WrongCount));
    vbctl::setCaption(ctl(QStringLiteral("EtichettaEsatti")), vb::str(m_app.stato.RightCount));
}

void FormGioco::mostraEsito(bool giusto)
{
    vbctl::setVisible(ctl(QStringLiteral("ComandoIconaSi")), giusto);
    vbctl::setVisible(ctl(QStringLiteral("ComandoIconaNo")), !giusto);
    mostraConteggi();
}

// With the focus and autoDefault, Space or Enter presses it.
void FormGioco::mostraAvanti()
{
    auto *avanti = ctl<QWidget>(QStringLiteral("Command1"));
    vbctl::setVisible(avanti, true);
    avanti->setFocus();
}

void FormGioco::nascondiAvanti()
{
    vbctl::setVisible(ctl(QStringLiteral("Command1")), false);
    // The switches' keys go to the window at every exercise, the first one included: a hidden
    // button left with the focus would take them and start exercise after exercise.
    widget()->setFocus();
}

// m_postoCursore holds a slot, not a choice index. Space asks the rules for the choice after that
// slot; a negative answer leaves the cursor as it is. Otherwise the cursor copies that choice's
// Left and Top. Enter acts only while the cursor shows, and it maps the slot back to the choice
// with indexOf. Shift is ignored.
void FormGioco::Form_KeyDown(int KeyCode, int)
{
    if (KeyCode == vbkeys::vbKeySpace) {
        const int i = gioco().sceltaDopo(m_postoCursore);
        if (i < 0)
            return;
        m_postoCursore = gioco().posti()[i];
        QWidget *c = cursore();
        for (const auto m : {vbctl::Measure::Left, vbctl::Measure::Top})
            vbctl::setMeasure(c, m, vbctl::measure(Image2(i), m));
        vbctl::setVisible(c, true);
    } else if (KeyCode == vbkeys::vbKeyReturn && cursore()->isVisible()) {
        scegli(static_cast<int>(gioco().posti().indexOf(m_postoCursore)));
    }
}

// The cursor is hidden before the answer is taken, whether the choice came by click or Enter.
void FormGioco::scegli(int index)
{
    vbctl::setVisible(cursore(), false);
    Image2_Click(index);
}

QWidget *FormGioco::cursore() const
{
    return ctl<QWidget>(QStringLiteral("Cursore"));
}

// The file path comes from the app state for this archive and picture.
void FormGioco::caricaImmagine(ImageBox *box, int archive, int picture)
{
    m_immagini->show(box, m_app.stato.picturePath(archive, picture));
}

void FormGioco::svuota(ImageBox *box)
{
    m_immagini->clear(box);
}

// Drops what the loader holds, so later caricaImmagine calls read again.
void FormGioco::nuovoEsercizio()
{
    m_immagini->forget();
}

void FormGioco::avviaVisualizzazione(const QList<ImageBox *> &display)
{
    // A display counted from the timer alone would end early by however long its pictures
    // took to read and draw: on a busy machine, before the child saw them.
    m_immagini->whenDrawn(display, [this] { Timer1()->setEnabled(true); });
}

VbTimer *FormGioco::Timer1() const
{
    return ctl<VbTimer>(QStringLiteral("Timer1"));
}

ImageBox *FormGioco::Image2(int index) const
{
    return ctl<ImageBox>(QStringLiteral("Image2"), index);
}

// The rules clear the counts, then the right face is shown and both captions are refreshed to the
// new values.
void FormGioco::mnuAzzera_Click()
{
    gioco().azzeraConteggi();
    mostraEsito(true);
}

void FormGioco::mnuInforma_Click()
{
    ShowCredits();
}

// Closing the window takes the same path.
void FormGioco::mnuEsci_Click()
{
    tornaAlMenu();
}

} // namespace vascorel2
