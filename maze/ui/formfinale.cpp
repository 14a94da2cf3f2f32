/*
 * Builds and runs the level-completed window. controlli() describes a layout of a picture, two
 * texts, a name, two disabled buttons and a disabled scanning timer. At load the texts are filled
 * in, and a gradient as large as the widget is computed once into m_sfumatura. The event filter on
 * the client area paints that gradient, and the same filter on both buttons turns switch keys into
 * focus moves or presses. Activation starts the music and waits through m_attesa before enabling
 * the buttons. m_guardia, made at load and reset at unload, tells that wait whether the window
 * went away.
 */
#include "maze/ui/formfinale.h"

#include "maze/core/ingresso.h"
#include "maze/core/livellocompletato.h"
#include "maze/core/sfumaturafinale.h"
#include "maze/ui/mostralabirinto.h"
#include "maze/ui/trivantiapp.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/vbkeys.h"
#include "languagesupport.h"
#include "pause.h"
#include "translateform.h"
#include "vbcolor.h"
#include "vbtimer.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace trivanti {

namespace {

using design::Control;
using design::Kind;

constexpr long long kGrigio = 0xE0E0E0; // a button at rest
constexpr long long kGiallo = 0x00FFFF; // the focused button

Control controllo(Kind kind, const QString &name, double left, double top, double width,
                  double height, const design::Font &font, const QString &caption = {})
{
    return design::control(kind, name, -1, {}, left, top, width, height, caption, font);
}

std::vector<Control> controlli(const TrivantiApp &app)
{
    const QString comic = QStringLiteral("Comic Sans MS");
    std::vector<Control> t;
    Control figura = controllo(Kind::Image, QStringLiteral("Image1"), 2520, 1080, 4515, 5475, {});
    figura.picture = app.programFile(QStringLiteral("immagini/finale.png"));
    figura.stretch = true;
    t.push_back(figura);
    Control saluto = controllo(Kind::Label, QStringLiteral("Label1"), 360, 3120, 2415, 855,
                               {comic, 20.25, true}, QStringLiteral("Complimenti!"));
    saluto.backStyle = 0;
    t.push_back(saluto);
    Control messaggio = controllo(Kind::Label, QStringLiteral("Label2"), 360, 3960, 3855, 3135,
                                  {comic, 15.75, true});
    messaggio.backStyle = 0;
    t.push_back(messaggio);
    Control nome =
        controllo(Kind::Label, QStringLiteral("LabelNome"), 3000, 5760, 3375, 495, {comic, 14.25});
    nome.alignment = 2;
    nome.backStyle = 0;
    t.push_back(nome);
    Control resta = controllo(Kind::CommandButton, QStringLiteral("Command1"), 7440, 5040, 1935,
                              735, {comic, 12, true}, QStringLiteral("Resta a questo livello"));
    resta.enabled = false;
    resta.backColor = kGrigio;
    t.push_back(resta);
    Control avanti = controllo(Kind::CommandButton, QStringLiteral("Command2"), 7440, 5880, 1935,
                               735, {comic, 12, true}, QStringLiteral("Vai al prossimo livello"));
    avanti.enabled = false;
    avanti.backColor = kGrigio;
    t.push_back(avanti);
    // Moves the focus between the buttons in automatic scanning.
    Control scansione =
        design::control(Kind::Timer, QStringLiteral("TimerScansione"), -1, {}, 0, 0, 0, 0);
    scansione.enabled = false;
    t.push_back(scansione);
    return t;
}

// Turns a colour held as a long long, in the layout the parameter name gives, into a QRgb via
// vb::toQColor, so pixels can be written straight into the image.
QRgb rgb(long long bbggrr)
{
    return vb::toQColor(bbggrr).rgb();
}

} // namespace

FormFinale::FormFinale(TrivantiApp &app)
    : Form(QStringLiteral("FormFinale")), m_app(app), m_attesa(&Pause)
{
}

FormFinale::~FormFinale() = default;

FormWidget *FormFinale::createWidget()
{
    auto *w = new FormWidget(name());
    w->setBorderless(true);
    w->setOpenMaximized(true);
    // The whole screen from the start: the gradient is drawn at load for this size.
    w->fillScreen();
    vbctl::setBackColor(w, 0x0000FF);
    design::buildControls(w, controlli(m_app));
    // This filter is what draws the gradient. Without it, the image would be computed but never
    // painted.
    w->clientArea()->installEventFilter(this);
    const auto bottone = [w](const char *nome) {
        return qobject_cast<QPushButton *>(w->control(QString::fromLatin1(nome)));
    };
    connect(bottone("Command1"), &QPushButton::clicked, this, &FormFinale::Command1_Click);
    connect(bottone("Command2"), &QPushButton::clicked, this, &FormFinale::Command2_Click);
    // The switch keys act here, not as a button's own Space.
    bottone("Command1")->installEventFilter(this);
    bottone("Command2")->installEventFilter(this);
    // Each timeout moves the focus to the next usable button. The timer starts disabled and only
    // onActivate enables it.
    connect(qobject_cast<VbTimer *>(w->control(QStringLiteral("TimerScansione"))),
            &VbTimer::timeout, this, &FormFinale::pulsanteSeguente);
    return w;
}

void FormFinale::onLoad()
{
    // A fresh guard is created on every load, before anything that may stop the load. onActivate's
    // wait watches it.
    m_guardia = std::make_unique<QObject>();
    TranslateForm(widget());
    // If translation has left the window unloaded, no texts or gradient are set.
    if (!isLoaded())
        return;
    const Trivanti &stato = m_app.stato;
    vbctl::setCaption(widget()->control(QStringLiteral("LabelNome")), stato.NomeGiocatore);
    // Without a language file only the number shows.
    vbctl::setCaption(widget()->control(QStringLiteral("Label2")),
                      GetLangString(QStringLiteral("0014")) + QString::number(stato.Livello + 1) +
                          GetLangString(QStringLiteral("0015")) + QStringLiteral("\r\n") +
                          GetLangString(QStringLiteral("0016")));
    // Run after the texts are set, because it also picks the tint whose text colour Label1 and
    // Label2 receive.
    disegnaSfumatura();
}

void FormFinale::disegnaSfumatura()
{
    // between() is called with 0 and NumeroTinte - 1, so the tint can change on every load.
    // tinta() reports the one drawn.
    m_tinta = m_app.random().between(0, SfumaturaFinale::NumeroTinte - 1);
    // No menu bar: the inner area is the whole window.
    const QSize dimensioni = widget()->size();
    const SfumaturaFinale sfumatura(dimensioni.width(), dimensioni.height(), m_tinta);
    m_sfumatura = QImage(dimensioni, QImage::Format_RGB32);
    // Every pixel of the widget's size is written row by row through scanLine, so the Format_RGB32
    // image needs no fill first. A 1920 by 1080 widget means about two million calls to colore().
    for (int y = 0; y < dimensioni.height(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(m_sfumatura.scanLine(y));
        for (int x = 0; x < dimensioni.width(); ++x)
            riga[x] = rgb(sfumatura.colore(x, y));
    }
    // Beyond the picture, should the window grow, the dark background shows.
    vbctl::setBackColor(widget(), SfumaturaFinale::Sfondo);
    // Label1 and Label2 take the text colour that SfumaturaFinale gives for the same tint.
    const long long testo = SfumaturaFinale::coloreTesto(m_tinta);
    vbctl::setForeColor(widget()->control(QStringLiteral("Label1")), testo);
    vbctl::setForeColor(widget()->control(QStringLiteral("Label2")), testo);
    // Repaints so that the filter draws the new image.
    widget()->clientArea()->update();
}

bool FormFinale::eventFilter(QObject *watched, QEvent *event)
{
    // The focused button stands out, so a child scanning sees which one a switch presses.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        vbctl::setBackColor(watched, event->type() == QEvent::FocusIn ? kGiallo : kGrigio);
    // A key that the input mode maps to an action is swallowed on press and on release, so the
    // button's own key handling never sees it. Only a release that is not auto-repeat acts, so
    // holding a switch down does one thing.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto *tasto = static_cast<QKeyEvent *>(event);
        const TastoFinale azione = tastoFinale(m_app.stato.ModalitaInput, vbkeys::keyCode(tasto));
        // Keys with no role in this mode go on to the base filter unchanged.
        if (azione == TastoFinale::Nulla)
            return Form::eventFilter(watched, event);
        if (event->type() == QEvent::KeyRelease && !tasto->isAutoRepeat()) {
            if (azione == TastoFinale::Avanti)
                pulsanteSeguente();
            else if (auto *b = qobject_cast<QPushButton *>(watched))
                b->click();
        }
        return true;
    }
    // Drawn only when the client area itself paints. Before the first load the image is null and
    // nothing is drawn.
    if (event->type() == QEvent::Paint && widget() && watched == widget()->clientArea() &&
        !m_sfumatura.isNull()) {
        QPainter pittore(widget()->clientArea());
        pittore.drawImage(0, 0, m_sfumatura);
    }
    return Form::eventFilter(watched, event);
}

void FormFinale::onActivate()
{
    m_app.suoni().PlayMusic(m_app.suoni().percorsoSuono(QStringLiteral("coppa.mid")));
    // The buttons wait a second, so a key or click meant for the maze does not press them.
    const QPointer<QObject> guardia = m_guardia.get();
    // It stops if the wait returns false, if the guard was destroyed meanwhile (reset by
    // onUnload), or if the window is no longer loaded. In every such case the buttons stay
    // disabled.
    if (!m_attesa(1, guardia) || !guardia || !isLoaded())
        return;
    vbctl::setEnabled(widget()->control(QStringLiteral("Command1")), true);
    vbctl::setEnabled(widget()->control(QStringLiteral("Command2")), true);
    // At or beyond UltimoLivello there is no next level, so only "Resta a questo livello" stays.
    if (m_app.stato.Livello >= UltimoLivello)
        vbctl::setVisible(widget()->control(QStringLiteral("Command2")), false);
    // The first button takes the focus, so the switch keys reach it.
    if (auto *primo = qobject_cast<QWidget *>(widget()->control(QStringLiteral("Command1"))))
        primo->setFocus();
    if (auto *t = qobject_cast<VbTimer *>(widget()->control(QStringLiteral("TimerScansione")))) {
        t->setInterval(IngressoLabirinto::intervalloScansione(m_app.stato.VelocitaScansione));
        // The interval comes from the scanning speed, but the timer runs only when the input mode
        // is 2.
        t->setEnabled(m_app.stato.ModalitaInput == 2);
    }
}

void FormFinale::pulsanteSeguente()
{
    // Walks the focus chain from the focused widget, skipping anything that is not a visible,
    // enabled push button. The walk stops on wrapping back to the start, so it ends even when no
    // other button qualifies; focus then stays where it was. With Command2 hidden, Command1
    // refocuses itself.
    QWidget *prima = widget() ? widget()->focusWidget() : nullptr;
    QWidget *dopo = prima ? prima->nextInFocusChain() : nullptr;
    while (dopo && dopo != prima &&
           !(qobject_cast<QPushButton *>(dopo) && dopo->isVisible() && dopo->isEnabled()))
        dopo = dopo->nextInFocusChain();
    if (dopo)
        dopo->setFocus();
}

void FormFinale::Command1_Click()
{
    // A new series at the same level. The maze is shown before this window unloads.
    mostraLabirinto(m_app, m_app.stato.Livello);
    unload();
}

void FormFinale::Command2_Click()
{
    // If VaiAlProssimoLivello returns false, the window stays as it is.
    if (!VaiAlProssimoLivello(m_app.stato))
        return;
    mostraLabirinto(m_app, m_app.stato.Livello);
    unload();
}

void FormFinale::onUnload()
{
    // Resetting the guard makes a wait still pending in onActivate end without touching the
    // buttons.
    m_guardia.reset();
    m_app.suoni().CloseMusic();
}

} // namespace trivanti
