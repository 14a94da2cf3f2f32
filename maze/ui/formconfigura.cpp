/*
 * Builds the settings window and keeps its controls in step with the shared settings in
 * m_app.stato. Handlers write one setting each and, where other controls depend on it, call
 * ImpostaConfigurazioni, which redraws the window from the settings: samples, colours,
 * visibilities and check marks. The tab strip only chooses which of four frame pages shows. On the
 * user page the settings can follow another profile: picking from the list loads it, while typing
 * a name rebinds the settings to that user, with a snapshot keeping the settings from before.
 * Leaving through the menu saves the profile and shows FormMenu.
 */
#include "maze/ui/formconfigura.h"

#include "clsresize.h"
#include "colordialog.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/line.h"
#include "forms/shape.h"
#include "maze/core/cartelle.h"
#include "maze/core/utenti.h"
#include "maze/ui/campionispessore.h"
#include "maze/ui/formconfiguradesign.h"
#include "maze/ui/formmenu.h"
#include "maze/ui/trivantiapp.h"
#include "translateform.h"
#include "twips.h"
#include "vbcolor.h"
#include "vbmath.h"
#include "windowhelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <cmath>

namespace trivanti {

namespace {

// kPagine is indexed like the tabs: tab i shows kPagine[i], so the tab captions and this order
// have to correspond.
const QString kFrameUtente = QStringLiteral("FrameUtente");
const QString kPagine[4] = {kFrameUtente, QStringLiteral("FramePuzzle"),
                            QStringLiteral("FrameCaratteri"), QStringLiteral("FramePunt")};

// The colour buttons: the carrier picture box the dialog writes into, and the setting.
struct PulsanteColore
{
    // pulsante is matched against the clicked button's name; vettore is the picture box handed to
    // the colour dialog, whose fore colour is read back when it closes; colore points at the
    // setting written.
    QString pulsante;
    QString vettore;
    double Trivanti::*colore;
};

// Picture2 and PictureColori each carry several colours; each colour is read from its carrier
// right after its own dialog closes, so sharing a carrier does not mix the settings.
const PulsanteColore kColori[] = {
    {QStringLiteral("Command1"), QStringLiteral("Picture2"), &Trivanti::ColoreSfondo},
    {QStringLiteral("CommandSceltaColoreLinea"), QStringLiteral("PictureColori"),
     &Trivanti::ColoreMuri},
    {QStringLiteral("Command3"), QStringLiteral("Picture2"), &Trivanti::ColoreSimbolo},
    {QStringLiteral("CommandSceltaColoreLineaSelezione"), QStringLiteral("PictureColori"),
     &Trivanti::ColorePercorso},
    {QStringLiteral("Command2"), QStringLiteral("Picture2"), &Trivanti::ColoreRitorno},
    {QStringLiteral("CommandScansione"), QStringLiteral("PictureScansione"),
     &Trivanti::ColoreScansione},
};

// The check boxes that only write their setting.
struct Spunta
{
    QString nome;
    bool Trivanti::*valore;
};

// CheckSuoni is absent because it also enables CheckSuoni2, so it has its own handler.
const Spunta kSpunte[] = {
    {QStringLiteral("Check1"), &Trivanti::PuntatoreSistema},
    {QStringLiteral("CheckMaiuscolo"), &Trivanti::Maiuscolo},
    {QStringLiteral("CheckMuri"), &Trivanti::LineeNeiPrimiLivelli},
    {QStringLiteral("CheckSuoni2"), &Trivanti::SuonoPasso},
    {QStringLiteral("CheckRetrocedi"), &Trivanti::CambiaColoreRitorno},
};

// Settings keep colours as doubles; rounding gives the integer colour value the controls take, so
// 255.4 becomes 255.
long long colore(double c)
{
    return static_cast<long long>(vb::round(c));
}

} // namespace

FormConfigura::FormConfigura(TrivantiApp &app) : Form(QStringLiteral("FormConfigura")), m_app(app)
{
}

FormConfigura::~FormConfigura() = default;

// Controls are built in passes: the sub-tab controls, the tab strip, the frame pages, then the
// menu; collega runs last because it looks each control up by name.
FormWidget *FormConfigura::createWidget()
{
    auto *w = new FormWidget(name());
    w->setBorderless(true);
    design::buildControls(w, formconfigura::sottoSchede());
    const formconfigura::Schede s = formconfigura::schede();
    // The tab pages stay empty; the contents live in the four frame controls that TabStrip1_Click
    // shows and raises.
    auto *schede = new QTabWidget(w->clientArea());
    for (const QString &testo : s.captions)
        schede->addTab(new QWidget, testo);
    // The tabs follow the language file like every other text of the window.
    schede->setProperty("Tabs", static_cast<int>(s.captions.size()));
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSizeF(12);
    schede->setFont(carattere);
    vbctl::setName(schede, QStringLiteral("TabStrip1"));
    vbctl::setMeasure(schede, vbctl::Measure::Left, s.left);
    vbctl::setMeasure(schede, vbctl::Measure::Top, s.top);
    vbctl::setMeasure(schede, vbctl::Measure::Width, s.width);
    vbctl::setMeasure(schede, vbctl::Measure::Height, s.height);
    w->addControl(schede);
    design::buildControls(w, formconfigura::pagine());
    design::buildMenus(w, {{QStringLiteral("mnuEsci"), -1, QStringLiteral("&Esci")}});
    if (auto *nome = qobject_cast<QLabel *>(w->control(QStringLiteral("Label4"))))
        nome->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A name longer than this could not be a file's.
    if (auto *nuovo = qobject_cast<QLineEdit *>(w->control(QStringLiteral("TextNuovoUtente"))))
        nuovo->setMaxLength(60);
    windowhelpers::setDesignArea(w, formconfigura::larghezza, formconfigura::altezza);
    collega(w);
    return w;
}

// Wires each control to its handler; the lambdas capture a name or an index so that one handler
// serves a whole group of check boxes, options or colour buttons.
void FormConfigura::collega(FormWidget *w)
{
    connect(w, &FormWidget::resized, this, &FormConfigura::Form_Resize);
    connect(qobject_cast<QTabWidget *>(w->control(QStringLiteral("TabStrip1"))),
            &QTabWidget::currentChanged, this, &FormConfigura::TabStrip1_Click);
    for (const Spunta &s : kSpunte) {
        const QString nome = s.nome;
        connect(qobject_cast<QCheckBox *>(w->control(nome)), &QCheckBox::clicked, this,
                [this, nome] { Check_Click(nome); });
    }
    connect(qobject_cast<QCheckBox *>(w->control(QStringLiteral("CheckSuoni"))),
            &QCheckBox::clicked, this, &FormConfigura::CheckSuoni_Click);
    // Seven thickness options whose index is the Spessore value; the three input modes below
    // likewise map index to ModalitaInput.
    for (int i = 0; i < 7; ++i) {
        connect(qobject_cast<QRadioButton *>(w->control(QStringLiteral("Option1"), i)),
                &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    for (int i = 0; i < 3; ++i) {
        connect(qobject_cast<QRadioButton *>(w->control(QStringLiteral("Option4"), i)),
                &QRadioButton::clicked, this, [this, i] { Option4_Click(i); });
        connect(qobject_cast<QRadioButton *>(w->control(QStringLiteral("OptionUtente"), i)),
                &QRadioButton::clicked, this, &FormConfigura::OptionUtente_Click);
    }
    connect(qobject_cast<QScrollBar *>(w->control(QStringLiteral("HScroll3"))),
            &QScrollBar::valueChanged, this, &FormConfigura::HScroll3_Change);
    for (const PulsanteColore &p : kColori) {
        const QString nome = p.pulsante;
        connect(qobject_cast<QAbstractButton *>(w->control(nome)), &QAbstractButton::clicked, this,
                [this, nome] { Colore_Click(nome); });
    }
    connect(qobject_cast<QListWidget *>(w->control(QStringLiteral("ListModificaUtente"))),
            &QListWidget::currentRowChanged, this, &FormConfigura::ListModificaUtente_Click);
    connect(qobject_cast<QLineEdit *>(w->control(QStringLiteral("TextNuovoUtente"))),
            &QLineEdit::textChanged, this, &FormConfigura::TextNuovoUtente_Change);
    connect(qobject_cast<QAction *>(w->control(QStringLiteral("mnuEsci"))), &QAction::triggered,
            this, &FormConfigura::mnuEsci_Click);
}

// The window is fitted to 75 % of the screen only once loading has succeeded; until then m_resizer
// stays empty and Form_Resize does nothing.
void FormConfigura::onLoad()
{
    TranslateForm(widget());
    if (isLoaded())
        m_resizer = windowhelpers::sizeToScreen(widget(), 75);
}

void FormConfigura::Form_Resize()
{
    if (m_resizer)
        m_resizer->ResizeControls();
}

// Each activation redraws the settings and opens on the user page, whatever tab was chosen last.
void FormConfigura::onActivate()
{
    widget()->fillScreen();
    mostraPuntatoreEInput();
    vbctl::setCaption(ctl(QStringLiteral("Label4")), m_app.stato.NomeUtente);
    NascondiFrame();
    ImpostaConfigurazioni();
    vbctl::setVisible(ctl(kFrameUtente), true);
    if (auto *pagina = ctl<QWidget>(kFrameUtente))
        pagina->raise();
}

void FormConfigura::mostraPuntatoreEInput()
{
    // An input mode without its option selects none.
    auto *modo = ctl<QRadioButton>(QStringLiteral("Option4"), m_app.stato.ModalitaInput);
    if (modo)
        modo->setChecked(true);
    vbctl::setChecked(ctl(QStringLiteral("Check1")), m_app.stato.PuntatoreSistema);
}

void FormConfigura::NascondiFrame()
{
    for (const QString &pagina : kPagine)
        vbctl::setVisible(ctl(pagina), false);
}

// An index outside 0..3, such as -1 from a strip with no tabs, leaves every page hidden.
void FormConfigura::TabStrip1_Click(int index)
{
    NascondiFrame();
    if (index < 0 || index >= 4)
        return;
    vbctl::setVisible(ctl(kPagine[index]), true);
    if (auto *pagina = ctl<QWidget>(kPagine[index]))
        pagina->raise();
}

void FormConfigura::imposta(const QString &nome, bool valore, int index)
{
    vbctl::setChecked(ctl(nome, index), valore);
}

// Rewrites the controls from m_app.stato; handlers call it after a change so that controls
// depending on several settings follow at once. Does nothing before the window is loaded.
void FormConfigura::ImpostaConfigurazioni()
{
    if (!isLoaded())
        return;
    Trivanti &s = m_app.stato;
    // The reference line scales with the window, and the samples with it.
    QObject *riferimento = ctl(QStringLiteral("Line4"));
    const double alto = vbctl::measure(riferimento, vbctl::Measure::Height) -
                        vbctl::measure(riferimento, vbctl::Measure::Top);
    // The samples take their thickness from the reference line's pixel extent: with 450 twips and
    // 15 twips per pixel, n is 30, passed with Spessore to spessoriCampione.
    const int n = static_cast<int>(std::floor(vb::round(std::abs(alto)) / twips::perPixel()));
    const SpessoriCampione campione = spessoriCampione(n, s.Spessore);
    const auto spessore = [this](const QString &nome, int px) {
        if (auto *l = ctl<Line>(nome))
            l->setBorderWidth(px);
    };
    spessore(QStringLiteral("LineaSelezione"), campione.percorso);
    spessore(QStringLiteral("LineaPareti1"), campione.muri);
    spessore(QStringLiteral("LineaPareti2"), campione.muri);

    // The background colour also goes behind the thickness options, the puzzle frame and the sound
    // and wall check boxes.
    const long long sfondo = colore(s.ColoreSfondo);
    for (QObject *o : widget()->members(QStringLiteral("Option1")))
        vbctl::setBackColor(o, sfondo);
    imposta(QStringLiteral("Option1"), true, s.Spessore);

    const auto tinta = [this](const QString &nome, double c) {
        if (auto *l = ctl<Line>(nome))
            l->setBorderColor(vb::toQColor(colore(c)));
    };
    vbctl::setBackColor(ctl(QStringLiteral("FramePuzzle")), sfondo);
    tinta(QStringLiteral("LineaSelezione"), s.ColorePercorso);
    tinta(QStringLiteral("LineaPareti1"), s.ColoreMuri);
    tinta(QStringLiteral("LineaPareti2"), s.ColoreMuri);
    tinta(QStringLiteral("Line1"), s.ColorePercorso);
    tinta(QStringLiteral("Line2"), s.ColoreRitorno);
    if (auto *simbolo = ctl<Shape>(QStringLiteral("Shape1"))) {
        simbolo->setOpaque(true);
        simbolo->setBackColor(vb::toQColor(colore(s.ColoreSimbolo)));
    }
    for (const char *nome : {"CheckSuoni", "CheckSuoni2", "CheckRetrocedi", "CheckMuri"})
        vbctl::setBackColor(ctl(QString::fromLatin1(nome)), sfondo);

    imposta(QStringLiteral("CheckMuri"), s.LineeNeiPrimiLivelli);
    imposta(QStringLiteral("CheckRetrocedi"), s.CambiaColoreRitorno);
    // The return-colour button and its sample line show only while going back changes colour,
    // which is why Check_Click reruns this method for CheckRetrocedi.
    vbctl::setVisible(ctl(QStringLiteral("Command2")), s.CambiaColoreRitorno);
    vbctl::setVisible(ctl(QStringLiteral("Line2")), s.CambiaColoreRitorno);

    QObject *scansione = ctl(QStringLiteral("CommandScansione"));
    QObject *barra = ctl(QStringLiteral("HScroll3"));
    QObject *velocita = ctl(QStringLiteral("Label7"));
    // Mode 0 hides the scan colour button; modes 1 and 2 show it, and only mode 2 adds the speed
    // bar and its label.
    vbctl::setVisible(scansione, s.ModalitaInput != 0);
    if (s.ModalitaInput != 0)
        vbctl::setBackColor(scansione, colore(s.ColoreScansione));
    vbctl::setVisible(barra, s.ModalitaInput == 2);
    vbctl::setVisible(velocita, s.ModalitaInput == 2);
    if (s.ModalitaInput == 2) {
        if (auto *b = qobject_cast<QScrollBar *>(barra)) {
            // Blocked so that setting the bar does not call HScroll3_Change and rewrite the
            // setting it came from.
            const QSignalBlocker blocco(b);
            b->setValue(s.VelocitaScansione);
        }
        vbctl::setCaption(velocita, testoVelocita(s.VelocitaScansione));
    }

    imposta(QStringLiteral("CheckMaiuscolo"), s.Maiuscolo);
    imposta(QStringLiteral("CheckSuoni"), s.SuoniAttivi);
    vbctl::setEnabled(ctl(QStringLiteral("CheckSuoni2")), s.SuoniAttivi);
    imposta(QStringLiteral("CheckSuoni2"), s.SuonoPasso);
}

// Writes the setting paired with the clicked box; only CheckRetrocedi changes what else is
// visible, so only it refreshes the window.
void FormConfigura::Check_Click(const QString &nome)
{
    for (const Spunta &s : kSpunte) {
        if (s.nome == nome)
            m_app.stato.*s.valore = vbctl::checked(ctl(nome));
    }
    if (nome == QLatin1String("CheckRetrocedi"))
        ImpostaConfigurazioni();
}

void FormConfigura::CheckSuoni_Click()
{
    // The step sound keeps its own setting while sounds are off.
    m_app.stato.SuoniAttivi = vbctl::checked(ctl(QStringLiteral("CheckSuoni")));
    vbctl::setEnabled(ctl(QStringLiteral("CheckSuoni2")), m_app.stato.SuoniAttivi);
}

// The option's index is the thickness: index 2 sets Spessore to 2 and redraws the samples.
void FormConfigura::Option1_Click(int index)
{
    m_app.stato.Spessore = index;
    ImpostaConfigurazioni();
}

void FormConfigura::Option4_Click(int index)
{
    m_app.stato.ModalitaInput = index;
    ImpostaConfigurazioni();
}

// value counts quarter seconds: 6 shows 1,50 secondi in Italian and 1.50 in English.
void FormConfigura::HScroll3_Change(int value)
{
    m_app.stato.VelocitaScansione = value;
    vbctl::setCaption(ctl(QStringLiteral("Label7")), testoVelocita(value));
}

// Only the matching entry opens a dialog; the setting changes only when the dialog reports a
// choice, but the window is refreshed either way.
void FormConfigura::Colore_Click(const QString &pulsante)
{
    for (const PulsanteColore &p : kColori) {
        if (p.pulsante != pulsante)
            continue;
        QObject *vettore = ctl(p.vettore);
        if (ShowColorDialog(widget(), vettore))
            m_app.stato.*p.colore = static_cast<double>(vbctl::foreColor(vettore));
    }
    ImpostaConfigurazioni();
}

// Option 0 returns to the default user and its file; option 1 fills the list of profiles to pick
// from; option 2 remembers the current user and file, drops any stored snapshot and waits for a
// typed name.
void FormConfigura::OptionUtente_Click()
{
    Trivanti &s = m_app.stato;
    auto *elenco = ctl<QListWidget>(QStringLiteral("ListModificaUtente"));
    auto *nuovo = ctl<QLineEdit>(QStringLiteral("TextNuovoUtente"));
    QObject *avviso = ctl(QStringLiteral("LabelNomeNonValido"));
    if (!elenco || !nuovo)
        return;
    vbctl::setVisible(avviso, false);
    vbctl::setVisible(ctl(QStringLiteral("LabelUtenteEsistente")), false);
    if (vbctl::checked(ctl(QStringLiteral("OptionUtente"), 0))) {
        s.NomeUtente = cartelle::nomePredefinito();
        vbctl::setCaption(ctl(QStringLiteral("Label4")), s.NomeUtente);
        s.FileProfilo = cartelle::fileProfiloPredefinito();
        nuovo->hide();
        elenco->hide();
    } else if (vbctl::checked(ctl(QStringLiteral("OptionUtente"), 1))) {
        elenco->show();
        {
            // Blocked so that clearing and refilling the list does not fire
            // ListModificaUtente_Click and load a profile nobody picked.
            const QSignalBlocker blocco(elenco);
            elenco->clear();
            elenco->addItems(utenti::daModificare(cartelle::profili()));
        }
        nuovo->hide();
    } else if (vbctl::checked(ctl(QStringLiteral("OptionUtente"), 2))) {
        m_nomePrima = s.NomeUtente;
        m_filePrima = s.FileProfilo;
        m_impostazioniPrima.reset();
        nuovo->clear();
        nuovo->show();
        nuovo->setFocus();
        elenco->hide();
    }
}

// Switches to the picked user: the file is set before LoadProfile reads it, and a name with no
// valid profile path changes nothing.
void FormConfigura::ListModificaUtente_Click()
{
    auto *elenco = ctl<QListWidget>(QStringLiteral("ListModificaUtente"));
    if (!elenco || !elenco->currentItem())
        return;
    const QString nome = elenco->currentItem()->text();
    const std::optional<QString> file = utenti::percorsoProfilo(cartelle::profili(), nome);
    if (!file)
        return;
    Trivanti &s = m_app.stato;
    s.FileProfilo = *file;
    s.NomeUtente = nome;
    vbctl::setCaption(ctl(QStringLiteral("Label4")), s.NomeUtente);
    s.LoadProfile();
    ImpostaConfigurazioni();
    // Every control shows the chosen user's settings, the pointer and input mode too.
    mostraPuntatoreEInput();
}

// Follows each keystroke: blank text hides the warning and changes nothing; an invalid name
// returns to the user from before; an existing name loads that user; any other name becomes a new
// user.
void FormConfigura::TextNuovoUtente_Change()
{
    auto *nuovo = ctl<QLineEdit>(QStringLiteral("TextNuovoUtente"));
    if (!nuovo)
        return;
    const QString testo = nuovo->text();
    QObject *avviso = ctl(QStringLiteral("LabelNomeNonValido"));
    if (testo.trimmed().isEmpty()) {
        vbctl::setVisible(avviso, false);
        return;
    }
    // A name that would put the profile outside its folder, or that shows nothing, is
    // refused, and said so; the user from before stays.
    const QString cartella = cartelle::profili();
    const std::optional<QString> file = utenti::percorsoProfilo(cartella, testo);
    vbctl::setVisible(avviso, !file);
    if (!file) {
        // With no remembered file, the current user stays as it is.
        if (!m_filePrima.isEmpty())
            diventaUtente(m_nomePrima, m_filePrima, false);
        return;
    }
    // An existing profile is never written over with another user's settings.
    if (const std::optional<QString> esistente = utenti::utenteEsistente(cartella, testo))
        diventaUtente(*esistente, *utenti::percorsoProfilo(cartella, *esistente), true);
    else
        diventaUtente(testo, *file, false);
}

// Rebinds the settings to another user. Typing Lu, Luca, Lucas with only Luca existing: Lu only
// renames and returns; Luca stores a snapshot of the settings, then loads Luca's profile; Lucas
// restores that snapshot, so the new user starts from the settings in place before the existing
// match.
void FormConfigura::diventaUtente(const QString &nome, const QString &file, bool esistente)
{
    Trivanti &s = m_app.stato;
    vbctl::setVisible(ctl(QStringLiteral("LabelUtenteEsistente")), esistente);
    // Only the Profilo part of the settings is copied, and only on the first existing match, so
    // hopping between existing names keeps the settings from before them.
    if (esistente && !m_impostazioniPrima)
        m_impostazioniPrima = static_cast<const Profilo &>(s);
    s.FileProfilo = file;
    s.NomeUtente = nome;
    vbctl::setCaption(ctl(QStringLiteral("Label4")), s.NomeUtente);
    if (esistente) {
        s.LoadProfile();
    } else if (m_impostazioniPrima) {
        // exchange empties the snapshot, so the next existing match takes a fresh one.
        static_cast<Profilo &>(s) = *std::exchange(m_impostazioniPrima, std::nullopt);
    } else {
        // A new name with no snapshot leaves the settings as they are, so nothing needs redrawing.
        return;
    }
    ImpostaConfigurazioni();
    mostraPuntatoreEInput();
}

// The profile is saved before the window unloads, so the choices made here reach the file of
// whichever user is current.
void FormConfigura::mnuEsci_Click()
{
    m_app.salvaProfilo();
    m_app.window<FormMenu>().show();
    unload();
}

} // namespace trivanti
