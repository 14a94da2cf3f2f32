/*
 * Base window of the exercises. It builds the shared controls from a Cornice: either the counts
 * panel with its faces and labels, or the two faces alone, plus the disabled avanti button and a
 * three-item menu bar. Each exercise's own controls come from controlliEsercizio, and
 * collegaEsercizio links them. Each activation resets the counts, measures and starts a new
 * exercise; avanti starts each next one. rispostaGiusta and rispostaSbagliata show a face, count
 * into m_app.stato and write the count. Esci asks before going back to the menu.
 */
#include "numbers/ui/formesercizio.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "messagebox.h"
#include "numbers/core/scena.h"
#include "numbers/ui/formmenu.h"
#include "numbers/ui/pomarelleapp.h"
#include "qttranslations.h"
#include "windowhelpers.h"

#include <QAction>
#include <QPushButton>

namespace pomarelle {
namespace {

using design::Control;
using design::Kind;

// The faces' side inside the counts panel.
constexpr double kFaccia = 735;

// Both faces share one place; mostraFaccia keeps exactly one of them visible.
Control faccia(const QString &nome, const QString &contenitore, double left, double top,
               double larghezza, double altezza, const QString &figura, bool visibile)
{
    Control c = design::control(Kind::Image, nome, -1, contenitore, left, top, larghezza, altezza);
    c.stretch = true;
    c.picture = figura;
    c.visible = visibile;
    return c;
}

// Every label lies inside the panel PicturesattiErrati, so its left and top are measured within
// the panel.
Control etichetta(const QString &nome, double left, double top, double larghezza, double altezza,
                  const QString &testo, double dimensione)
{
    Control c = design::control(Kind::Label, nome, -1, QStringLiteral("PicturesattiErrati"), left,
                                top, larghezza, altezza, testo, design::arial(dimensione, true));
    c.alignment = 1;
    c.backStyle = 0;
    return c;
}

// buildWindow looks these item names up to connect their actions.
std::vector<design::Menu> menu()
{
    return {
        design::menuItem(QStringLiteral("MenuAzzera"), QStringLiteral("Azzera conteggio       ")),
        design::menuItem(QStringLiteral("MenuInformazioni"),
                         QStringLiteral("Informazioni          ")),
        design::menuItem(QStringLiteral("mnuEsci"), QStringLiteral("Esci")),
    };
}

} // namespace

// The base is built from cornice.nome before m_cornice takes the Cornice by move, since bases are
// initialised before members.
FormEsercizio::FormEsercizio(PomarelleApp &app, Cornice cornice)
    : ProgramWindow(cornice.nome), m_app(app), m_cornice(std::move(cornice))
{
}

FormEsercizio::~FormEsercizio() = default;

void FormEsercizio::impostaPuntatore(QObject *controllo) const
{
    m_app.impostaPuntatore(qobject_cast<QWidget *>(controllo));
}

FormWidget *FormEsercizio::buildWindow()
{
    const QString si = m_app.programFile(QStringLiteral("immagini/giusto.png"));
    const QString no = m_app.programFile(QStringLiteral("immagini/sbagliato.png"));
    std::vector<Control> t;
    // With a panel, the faces and four labels go at fixed places inside it. Without one, only the
    // two faces, larger at 1095 by 975, stand at the Cornice's icon place.
    if (m_cornice.pannello) {
        Control pannello =
            design::control(Kind::PictureBox, QStringLiteral("PicturesattiErrati"), -1, {},
                            m_cornice.pannelloLeft, m_cornice.pannelloTop, 5775, 975);
        pannello.backColor = 0xFFFFFF;
        t.push_back(pannello);
        const QString p = QStringLiteral("PicturesattiErrati");
        t.push_back(
            faccia(QStringLiteral("ComandoIconaSi"), p, 120, 120, kFaccia, kFaccia, si, true));
        t.push_back(
            faccia(QStringLiteral("ComandoIconaNo"), p, 120, 120, kFaccia, kFaccia, no, false));
        t.push_back(etichetta(QStringLiteral("LabelEst"), 840, 330, 1215, 375,
                              QStringLiteral("Esatti"), 12));
        t.push_back(etichetta(QStringLiteral("EtichettaEsatti"), 2055, 180, 840, 615,
                              QStringLiteral("0"), 20.25));
        t.push_back(etichetta(QStringLiteral("LabelErt"), 3015, 330, 1215, 375,
                              QStringLiteral("Errati"), 12));
        t.push_back(etichetta(QStringLiteral("EtichettaErrati"), 4230, 180, 840, 615,
                              QStringLiteral("0"), 20.25));
    } else {
        t.push_back(faccia(QStringLiteral("ComandoIconaSi"), {}, m_cornice.iconeLeft,
                           m_cornice.iconeTop, 1095, 975, si, true));
        t.push_back(faccia(QStringLiteral("ComandoIconaNo"), {}, m_cornice.iconeLeft,
                           m_cornice.iconeTop, 1095, 975, no, false));
    }
    Control avanti = design::control(Kind::CommandButton, QStringLiteral("BottoneAvanti"), -1, {},
                                     m_cornice.avantiLeft, m_cornice.avantiTop, 1900, 855,
                                     QStringLiteral("avanti"), design::arial(14.25, true));
    avanti.picture = m_app.programFile(QStringLiteral("immagini/avanti.png"));
    // avanti starts disabled; abilitaAvanti enables it when a set ends, and its click disables it
    // again.
    avanti.enabled = false;
    t.push_back(avanti);
    // controlliEsercizio runs before the FormWidget exists, so it only describes controls;
    // collegaEsercizio, called at the end, links the built ones.
    for (Control &c : controlliEsercizio())
        t.push_back(std::move(c));

    auto *w = new FormWidget(name());
    design::buildControls(w, t);
    design::buildMenus(w, menu());
    vbctl::setBackColor(w, m_cornice.sfondo);
    windowhelpers::setDesignArea(w, m_cornice.larghezza, m_cornice.altezza);

    auto *b = qobject_cast<QPushButton *>(w->control(QStringLiteral("BottoneAvanti")));
    // Either switch presses it once it has the focus.
    b->setAutoDefault(true);
    m_app.impostaPuntatore(b);
    connect(b, &QPushButton::clicked, this, &FormEsercizio::BottoneAvanti_Click);
    const auto voce = [w](const char *nome) {
        return qobject_cast<QAction *>(w->control(QString::fromLatin1(nome)));
    };
    connect(voce("MenuAzzera"), &QAction::triggered, this, &FormEsercizio::MenuAzzera_Click);
    connect(voce("MenuInformazioni"), &QAction::triggered, this,
            [this] { m_app.MostraInformazioni(); });
    connect(voce("mnuEsci"), &QAction::triggered, this, &FormEsercizio::mnuEsci_Click);
    collegaEsercizio(w);
    return w;
}

void FormEsercizio::onLoad()
{
    // Without translateToScreen the resize link and the count reset are skipped.
    if (!translateToScreen())
        return;
    // After the resizer's own rescaling, which puts every control back to its design place.
    connect(widget(), &FormWidget::resized, this, &FormEsercizio::ridisponi);
    m_app.stato.NumeroEsatti = 0;
    m_app.stato.NumeroErrati = 0;
    scriviConteggi();
}

void FormEsercizio::onActivate()
{
    // Each activation starts at zero counts and rewrites the captions read at start.
    activateFullScreen();
    m_app.stato.NumeroEsatti = 0;
    m_app.stato.NumeroErrati = 0;
    vbctl::setCaption(ctl(QStringLiteral("LabelEst")), m_app.stato.TestoEsatti);
    vbctl::setCaption(ctl(QStringLiteral("LabelErt")), m_app.stato.TestoErrati);
    // misura must come before NuovoEsercizio, which lays the queue out on the measured places.
    misura();
    NuovoEsercizio();
}

void FormEsercizio::BottoneAvanti_Click()
{
    // Disabled before the next exercise, so a second press cannot start another one.
    vbctl::setEnabled(ctl(QStringLiteral("BottoneAvanti")), false);
    NuovoEsercizio();
}

void FormEsercizio::abilitaAvanti()
{
    auto *b = ctl<QWidget>(QStringLiteral("BottoneAvanti"));
    vbctl::setEnabled(b, true);
    // The focus moves to avanti, so a switch presses it through autoDefault.
    b->setFocus();
}

void FormEsercizio::MenuAzzera_Click()
{
    m_app.stato.NumeroEsatti = 0;
    m_app.stato.NumeroErrati = 0;
    scriviConteggi();
}

void FormEsercizio::mnuEsci_Click()
{
    // The question was read at start, in the language of that moment, which the menu may have
    // changed since: its buttons speak the question's language.
    if (vb::MsgBoxIn(m_app.stato.TestoTornaMenu, 36, Pomarelle::Titolo,
                     localeOfLanguage(m_app.stato.LinguaAvvio)) != vb::vbYes)
        return;
    // Only after a yes: the menu shows, this window unloads and both counts reset.
    m_app.window<FormMenu>().show();
    unload();
    m_app.stato.NumeroEsatti = 0;
    m_app.stato.NumeroErrati = 0;
}

// "0" without a blank, whichever way the window writes its counts.
void FormEsercizio::scriviConteggi()
{
    vbctl::setCaption(ctl(QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
    vbctl::setCaption(ctl(QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
}

void FormEsercizio::mostraFaccia(bool giusta)
{
    vbctl::setVisible(ctl(QStringLiteral("ComandoIconaSi")), giusta);
    vbctl::setVisible(ctl(QStringLiteral("ComandoIconaNo")), !giusta);
}

// scena::conta raises the count and scena::testoConteggio writes it, passing the Cornice's spazio;
// the sound plays only when suono is true.
void FormEsercizio::rispostaGiusta(bool suono)
{
    mostraFaccia(true);
    scena::conta(m_app.stato.NumeroEsatti);
    vbctl::setCaption(ctl(QStringLiteral("EtichettaEsatti")),
                      scena::testoConteggio(m_app.stato.NumeroEsatti, m_cornice.spazio));
    if (suono)
        m_app.coloriSuoni().PlayRightSound();
}

// Same steps as a right answer, but the sound plays before the count is written.
void FormEsercizio::rispostaSbagliata(bool suono)
{
    mostraFaccia(false);
    scena::conta(m_app.stato.NumeroErrati);
    if (suono)
        m_app.coloriSuoni().PlayWrongSound();
    vbctl::setCaption(ctl(QStringLiteral("EtichettaErrati")),
                      scena::testoConteggio(m_app.stato.NumeroErrati, m_cornice.spazio));
}

// The file is gif/<n>.gif, or gif/<n>p.gif on a circle: n = 3 on a circle gives gif/3p.gif.
// Controls that are not ImageBox are left alone.
void FormEsercizio::mostraFigura(QObject *immagine, int n, bool sulCerchio)
{
    if (auto *i = qobject_cast<ImageBox *>(immagine))
        m_app.figure().show(
            i, m_app.programFile(QStringLiteral("gif/%1%2.gif")
                                     .arg(n)
                                     .arg(sulCerchio ? QStringLiteral("p") : QString())));
}

void FormEsercizio::togliFigura(QObject *immagine)
{
    // Only an ImageBox is cleared; other controls are left as they are.
    if (auto *i = qobject_cast<ImageBox *>(immagine))
        m_app.figure().clear(i);
}

} // namespace pomarelle
