/*
 * Connects the exercise window's controls and menus to an Esercizio that holds the exercise's
 * state. Every click, menu choice and handled key calls into the exercise and then mostra, which
 * copies the exercise's view onto the controls. The exercise calls back through the services built
 * here for sounds, messages, mode changes and a failed preparation. Button fonts are kept as
 * chosen and shrunk per word only on the controls.
 */
#include "gapfill/ui/formlacunetto.h"

#include "gapfill/core/avvio.h"
#include "gapfill/core/scheda.h"
#include "gapfill/ui/commdlgs.h"
#include "gapfill/ui/forminfo.h"
#include "gapfill/ui/formstampa.h"
#include "gapfill/ui/lacunettoapp.h"
#include "gapfill/ui/progetti.h"

#include "clsresize.h"
#include "fileprobe.h"
#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/multilinetextbox.h"
#include "forms/statusbar.h"
#include "languagemenu.h"
#include "languagesupport.h"
#include "messagebox.h"
#include "navigate.h"
#include "translateform.h"
#include "twips.h"
#include "vbtimer.h"
#include "windowhelpers.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace lacunetto {

namespace {

const QString kTitolo = QStringLiteral("Lacunetto");

// The character code a key press gives: Enter 13, Ctrl+A to Ctrl+Z 1 to 26, a typed
// character its code, 0 for keys that type nothing.
int codiceCarattere(const QKeyEvent *e)
{
    // Enter is tested before the modifiers, so Ctrl+Enter also gives 13. Example: Ctrl+C gives
    // Key_C - Key_A + 1 = 3, whatever text the key carries.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return 13;
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    // Only the first UTF-16 unit of the typed text counts.
    return e->text().isEmpty() ? 0 : e->text().front().unicode();
}

// Collects what the exercise needs from the program. The lambdas hold app by reference, so the app
// must outlive the exercise.
ServiziEsercizio servizi(LacunettoApp &app, std::function<void()> mostraModalita,
                         std::function<void()> fallita)
{
    ServiziEsercizio s;
    s.random = &app.random();
    s.GetLangString = &GetLangString;
    s.suono = [&app](Suono suono) {
        if (suono == Suono::Giusto)
            app.coloriSuoni().PlayRightSound();
        else
            app.coloriSuoni().PlayWrongSound();
    };
    s.messaggioNonInLista = [](const QString &testo) { vb::MsgBox(testo, 16, kTitolo); };
    s.mostraModalita = std::move(mostraModalita);
    s.preparazioneFallita = std::move(fallita);
    return s;
}

} // namespace

// m_app is declared before m_esercizio, so it is set when the exercise is built. Both callbacks
// capture this and check widget() before touching controls.
FormLacunetto::FormLacunetto(LacunettoApp &app)
    : Form(QStringLiteral("FormLacunetto")), m_app(app),
      m_esercizio(app.stato,
                  servizi(
                      app, [this] { mostraModalita(); }, [this] { preparazioneFallita(); }))
{
}

FormLacunetto::~FormLacunetto() = default;

QAction *FormLacunetto::menu(const QString &nome) const
{
    return ctl<QAction>(nome);
}

// Connects the design's menu item of that name; the connection ends with this form.
void FormLacunetto::suMenu(FormWidget *w, const char *nome, std::function<void()> azione)
{
    connect(qobject_cast<QAction *>(w->control(QString::fromLatin1(nome))), &QAction::triggered,
            this, std::move(azione));
}

FormWidget *FormLacunetto::createWidget()
{
    auto *w = new FormWidget(name());
    m_app.preparaFinestra(w);
    design::buildControls(w, progetti::FormLacunetto());
    design::buildMenus(w, progetti::menuFormLacunetto());
    windowhelpers::setDesignArea(w, progetti::kLacunettoLarghezza, progetti::kLacunettoAltezza);
    // Scaling the controls changes button widths, so the words are fitted again after it.
    connect(w, &FormWidget::resized, this, [this] {
        if (m_resizer)
            m_resizer->ResizeControls();
        adattaBottoni();
    });

    // The panels lie on the system's plain bar, not on the random background: their text must
    // read on every colour of the table.
    auto *barra = qobject_cast<StatusBar *>(w->control(QStringLiteral("StatusBar1")));
    // Only these two roles are replaced; the bar keeps the rest of its palette.
    QPalette colori = barra->palette();
    for (const QPalette::ColorRole ruolo : {QPalette::Window, QPalette::WindowText})
        colori.setColor(ruolo, QApplication::palette().color(ruolo));
    barra->setPalette(colori);

    // Filters go on both the box and its viewport: focus reaches the box, mouse and drop events
    // its viewport, and eventFilter accepts either.
    m_testo = qobject_cast<MultiLineTextBox *>(w->control(QStringLiteral("Text1")));
    // The text is only read: nothing may type, paste, drop or cut into it.
    m_testo->setReadOnly(true);
    m_testo->setUndoRedoEnabled(false);
    m_testo->setContextMenuPolicy(Qt::NoContextMenu);
    m_testo->setAcceptDrops(false);
    m_testo->viewport()->setAcceptDrops(false);
    m_testo->installEventFilter(this);
    m_testo->viewport()->installEventFilter(this);

    // Each word button k sends its index to the exercise and then redraws the view.
    for (int k = 0; k < progetti::kBottoni; ++k) {
        auto *b = qobject_cast<QPushButton *>(w->control(QStringLiteral("Command1"), k));
        // A focused button answers Enter as it answers Space.
        b->setAutoDefault(true);
        // The filter sees the buttons' keys, so navigation keys work while a button has focus.
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, k] {
            m_esercizio.Command1_Click(k);
            mostra();
        });
    }
    for (const char *nome : {"ALeft", "ARight", "Ricomincia"}) {
        auto *b = qobject_cast<QPushButton *>(w->control(QString::fromLatin1(nome)));
        b->setAutoDefault(true);
        b->installEventFilter(this);
    }
    connect(qobject_cast<QPushButton *>(w->control(QStringLiteral("ALeft"))), &QPushButton::clicked,
            this, [this] {
                m_esercizio.PreviousHole();
                mostra();
            });
    connect(qobject_cast<QPushButton *>(w->control(QStringLiteral("ARight"))),
            &QPushButton::clicked, this, [this] {
                m_esercizio.NextHole();
                mostra();
            });
    connect(qobject_cast<QPushButton *>(w->control(QStringLiteral("Ricomincia"))),
            &QPushButton::clicked, this, &FormLacunetto::Ricomincia_Click);
    auto *inserisci = qobject_cast<QLineEdit *>(w->control(QStringLiteral("Inserisci")));
    inserisci->installEventFilter(this);
    // textEdited fires only for the user's edits, not for setText, so mostra writing the box does
    // not echo back into the exercise.
    connect(inserisci, &QLineEdit::textEdited, this,
            [this](const QString &testo) { m_esercizio.setTestoInserisci(testo); });
    connect(qobject_cast<VbTimer *>(w->control(QStringLiteral("Timer1"))), &VbTimer::timeout, this,
            &FormLacunetto::Timer1_Timer);

    suMenu(w, "suonisi", [this] { suonisi_Click(); });
    suMenu(w, "suonino", [this] { suonino_Click(); });
    suMenu(w, "mnuNormale", [this] { mnuNormale_Click(); });
    suMenu(w, "mnuVerifica", [this] { mnuVerifica_Click(); });
    suMenu(w, "mnuBottoni", [this] { modalita(ModoInput::Pulsanti); });
    suMenu(w, "mnuModtesto", [this] { modalita(ModoInput::ConLista); });
    suMenu(w, "mnunolista", [this] { modalita(ModoInput::SenzaLista); });
    suMenu(w, "mnuMaiuscole", [this] { mnuMaiuscole_Click(); });
    suMenu(w, "mnufonttesto", [this] { mnufonttesto_Click(); });
    suMenu(w, "mnufontbottoni", [this] { mnufontbottoni_Click(); });
    suMenu(w, "mnuApri", [this] { mnuApri_Click(); });
    suMenu(w, "MenuAzzera", [this] { MenuAzzera_Click(); });
    suMenu(w, "mnutesto", [this] { mnutesto_Click(); });
    suMenu(w, "mnuStampa", [this] { mnuStampa_Click(); });
    suMenu(w, "mnuEsci", [this] { mnuEsci_Click(); });
    suMenu(w, "mnuabout", [this] { mnuabout_Click(); });
    suMenu(w, "mnuDoc", [this] { mnuDoc_Click(); });
    // Only the first language item is connected here; the others are connected by
    // MLSFillMenuLanguages in onLoad.
    connect(qobject_cast<QAction *>(w->control(QStringLiteral("mnuLanguage"), 0)),
            &QAction::triggered, this, [this] { mnuLanguage_Click(0); });
    return w;
}

void FormLacunetto::onLoad()
{
    // Each step may leave the window unloaded; the checks stop the load there.
    MLSFillMenuLanguages(widget(), [this](int k) { mnuLanguage_Click(k); });
    if (!isLoaded())
        return;
    TranslateForm(widget());
    if (!isLoaded())
        return;
    m_esercizio.AzzeraEsercizio();
    AzzeraTestoCompleto();
    m_resizer = windowhelpers::sizeToScreen(widget(), 75);
    vbctl::setBackColor(widget(), m_app.coloriSuoni().RandomBackColor());
    m_esercizio.AzzeraBuchi(true);
    m_esercizio.ImpostaModalita();
    vbctl::setVisible(menu(QStringLiteral("mnutesto")), false);
    widget()->fillScreen();

    const Lacunetto &s = m_app.stato;
    // Text and title take the saved text font, family and whole point size only.
    for (const char *nome : {"Text1", "Label1"}) {
        auto *c = ctl<QWidget>(QString::fromLatin1(nome));
        QFont f = c->font();
        f.setFamily(s.TextFontName);
        f.setPointSize(s.TextFontSize);
        c->setFont(f);
    }
    for (int k = 0; k < progetti::kBottoni; ++k) {
        auto *b = ctl<QWidget>(QStringLiteral("Command1"), k);
        // Button fonts are only stored here; adattaBottoni, run from mostra, puts them on the
        // buttons, shrunk per word.
        QFont &f = m_fontBottoni.at(k);
        f = b->font();
        f.setFamily(s.ButtonFontName);
        f.setPointSize(s.ButtonFontSize);
        windowhelpers::setPointer(b, m_app.immagine(QStringLiteral("mano.png")), false);
    }
    mostra();
}

void FormLacunetto::onActivate()
{
    // Menu ticks and button input are set on the first activation only, so later activations keep
    // the choices made since.
    if (m_primaAttivazione) {
        m_primaAttivazione = false;
        spunta({{"mnuNormale", true},
                {"mnuBottoni", true},
                {"mnuVerifica", false},
                {"mnuModtesto", false}});
        m_esercizio.setModoInput(ModoInput::Pulsanti);
    }
    spunta({{"suonisi", m_app.stato.SoundOn}, {"suonino", !m_app.stato.SoundOn}});
    Lacunetto &s = m_app.stato;
    // A start text is used once: it is cleared after loading, so a later activation does not
    // reload it; the clock restarts before the exercise is prepared.
    if (!s.StartText.isEmpty() && FileExists(s.StartText)) {
        m_esercizio.setCurrentFile(s.StartText);
        s.StartText.clear();
        m_app.orologio.riparti();
        m_esercizio.PreparaLacunetto(true);
    }
    m_esercizio.mostraConteggi("0014", "0015");
    // With no name typed, the language file's default name is shown in panel 3.
    if (s.ChildName.isEmpty())
        s.ChildName = GetLangString(QStringLiteral("0016"));
    auto *barra = ctl<StatusBar>(QStringLiteral("StatusBar1"));
    barra->setPanelText(3, s.ChildName);
    barra->setBarHeight(twips::toPixelsRounded(500));
    mostra();
}

void FormLacunetto::spunta(std::initializer_list<std::pair<const char *, bool>> voci)
{
    for (const auto &[nome, acceso] : voci)
        vbctl::setChecked(menu(QString::fromLatin1(nome)), acceso);
}

// Returning true stops the event: the text box keeps every key it gets, while other widgets get
// theirs after the exercise has seen them.
bool FormLacunetto::eventFilter(QObject *watched, QEvent *event)
{
    const bool testo = watched == m_testo || (m_testo && watched == m_testo->viewport());
    if (testo && event->type() == QEvent::FocusIn) {
        // The text is never where the child works: the focus goes on to the input.
        m_esercizio.fuocoDaTesto();
        mostra();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    if (event->type() == QEvent::KeyRelease)
        return testo;
    const int codice = codiceCarattere(static_cast<QKeyEvent *>(event));
    // The input box hands its keys to the exercise, which says whether it used them; a used key
    // never reaches the box itself.
    if (watched == ctl(QStringLiteral("Inserisci"))) {
        const bool consumato = m_esercizio.InserisciKeyPress(codice);
        if (consumato)
            mostra();
        return consumato;
    }
    // Navigation keys move the exercise from any other watched control, the text box included.
    if (Esercizio::TastoDiNavigazione(codice)) {
        m_esercizio.NavigaConTasto(codice);
        mostra();
    }
    // Text1 takes no key; the buttons pass theirs on.
    return testo;
}

// Captions are set before adattaBottoni measures them, and focus is moved last, once visibility
// and enabled states are final.
void FormLacunetto::mostra()
{
    if (!widget())
        return;
    const VistaEsercizio &v = m_esercizio.vista();
    vbctl::setCaption(ctl(QStringLiteral("Label1")), v.titolo);
    mostraTesto(v.testo);
    // The selection is applied after the text, whose replacement in mostraTesto moves it.
    m_testo->setSelStart(v.selezioneInizio);
    m_testo->setSelLength(v.selezioneLunghezza);
    for (int k = 0; k < kBottoniParola; ++k) {
        QObject *b = ctl(QStringLiteral("Command1"), k);
        const BottoneParola &dato = v.bottoni.at(k);
        vbctl::setCaption(b, dato.caption);
        vbctl::setEnabled(b, dato.enabled);
        vbctl::setVisible(b, dato.visible);
    }
    adattaBottoni();
    auto *inserisci = ctl<QLineEdit>(QStringLiteral("Inserisci"));
    // Writing the same text again would reset the cursor, so the box is written only on a change.
    if (inserisci->text() != v.inserisci.testo)
        inserisci->setText(v.inserisci.testo);
    if (v.inserisci.selezionato)
        inserisci->selectAll();
    inserisci->setEnabled(v.inserisci.enabled);
    inserisci->setVisible(v.inserisci.visible);
    auto *barra = ctl<StatusBar>(QStringLiteral("StatusBar1"));
    for (int p = 0; p < 2; ++p) {
        barra->setPanelText(p + 1, v.pannelli.at(p).testo);
        barra->setPanelVisible(p + 1, v.pannelli.at(p).visible);
    }
    vbctl::setChecked(menu(QStringLiteral("mnuMaiuscole")), m_esercizio.IgnoreCase());

    QWidget *fuoco = nullptr;
    switch (v.fuoco) {
    case Fuoco::Nessuno:
        break;
    case Fuoco::Bottone:
        fuoco = ctl<QWidget>(QStringLiteral("Command1"), v.bottoneFuoco);
        break;
    case Fuoco::ARight:
        fuoco = ctl<QWidget>(QStringLiteral("ARight"));
        break;
    case Fuoco::Inserisci:
        fuoco = inserisci;
        break;
    }
    // Focus moves only to a control that is shown and enabled; otherwise it stays where it is.
    if (fuoco && fuoco->isVisible() && fuoco->isEnabled())
        fuoco->setFocus();
}

void FormLacunetto::adattaBottoni()
{
    if (!widget())
        return;
    // Each pass starts from the stored font, so a button that shrank for a long word grows back
    // for a shorter one. Example: a 12-point word too wide tries 11.5, then 11, and so on, never
    // below 6.
    for (int k = 0; k < kBottoniParola; ++k) {
        auto *b = ctl<QWidget>(QStringLiteral("Command1"), k);
        QFont f = m_fontBottoni.at(k);
        const QString parola = vbctl::caption(b);
        // Sizes do not scale text widths exactly: step down until the word fits. A hidden
        // button is fitted when it is shown.
        while (vbctl::visible(b) && oneLineCaptionWidth(f, parola) > b->width() &&
               f.pointSizeF() > 6)
            f.setPointSizeF(std::max(6.0, f.pointSizeF() - 0.5));
        if (b->font() != f)
            b->setFont(f);
    }
}

// Replaces only the part between the common start and common end of the old and new text. Example:
// old "ab__cd", new "abXYZcd": start 2, end 2, so old characters 2 to 3 are selected and replaced
// by "XYZ".
void FormLacunetto::mostraTesto(const QString &testo)
{
    if (testo == m_testoMostrato)
        return;
    const QString &prima = m_testoMostrato;
    const qsizetype corto = std::min(prima.size(), testo.size());
    qsizetype inizio = 0;
    while (inizio < corto && prima.at(inizio) == testo.at(inizio))
        ++inizio;
    qsizetype fine = 0;
    // The end match is bounded by the shorter length minus the start match, so the two never
    // overlap.
    while (fine < corto - inizio &&
           prima.at(prima.size() - 1 - fine) == testo.at(testo.size() - 1 - fine))
        ++fine;
    // A line break is never cut in two: the box holds it as one character.
    if (inizio > 0 && prima.at(inizio - 1) == u'\r')
        --inizio;
    // prima.size() - fine is the first character of the common end; a line feed there pairs with
    // the carriage return before it, so it joins the changed part.
    if (fine > 0 && prima.at(prima.size() - fine) == u'\n')
        --fine;
    m_testo->setSelStart(static_cast<int>(inizio));
    m_testo->setSelLength(static_cast<int>(prima.size() - fine - inizio));
    m_testo->setSelText(testo.mid(inizio, testo.size() - fine - inizio));
    // prima refers to this member, so it is replaced only after its last use.
    m_testoMostrato = testo;
}

// Called back by the exercise when its mode is set. Verification hides read-text and reset, shows
// Ricomincia and the elapsed time, and runs the timer each second; the time caption is filled at
// once.
void FormLacunetto::mostraModalita()
{
    if (!widget())
        return;
    const bool verifica = m_esercizio.TestMode();
    vbctl::setVisible(menu(QStringLiteral("mnutesto")), !verifica);
    vbctl::setVisible(menu(QStringLiteral("MenuAzzera")), !verifica);
    vbctl::setVisible(menu(QStringLiteral("mnuStampa")), true);
    vociMutevoli();
    QObject *ricomincia = ctl(QStringLiteral("Ricomincia"));
    vbctl::setVisible(ricomincia, verifica);
    vbctl::setEnabled(ricomincia, verifica);
    auto *timer = ctl<VbTimer>(QStringLiteral("Timer1"));
    timer->setInterval(1000);
    timer->setEnabled(verifica);
    QObject *tempo = ctl(QStringLiteral("MostraTempo"));
    if (verifica)
        vbctl::setCaption(tempo, m_app.orologio.TempoTrascorsoStringa());
    vbctl::setVisible(tempo, verifica);
}

// Called back when a text could not be prepared: nothing can be read in full or printed, and reset
// stays only outside verification.
void FormLacunetto::preparazioneFallita()
{
    if (!widget())
        return;
    vbctl::setVisible(menu(QStringLiteral("mnutesto")), false);
    vbctl::setVisible(menu(QStringLiteral("mnuStampa")), false);
    vbctl::setVisible(menu(QStringLiteral("MenuAzzera")), !m_esercizio.TestMode());
}

void FormLacunetto::AzzeraTestoCompleto()
{
    m_esercizio.setFullTextShown(false);
    m_idLeggiTesto = "0013";
    vociMutevoli();
}

// Called whenever mode, full-text state or language change, since each rewrites these captions.
void FormLacunetto::vociMutevoli()
{
    vbctl::setCaption(menu(QStringLiteral("mnuStampa")),
                      GetLangString(QString::fromLatin1(m_esercizio.TestMode() ? "0009" : "0012")));
    vbctl::setCaption(menu(QStringLiteral("mnutesto")),
                      GetLangString(QString::fromLatin1(m_idLeggiTesto)));
}

void FormLacunetto::chiudiScheda()
{
    // Qualified to reach the free function of that name, not this member.
    lacunetto::chiudiScheda(m_esercizio);
    mostra();
}

void FormLacunetto::suonisi_Click()
{
    m_app.stato.SoundOn = true;
    spunta({{"suonisi", true}, {"suonino", false}});
}

void FormLacunetto::suonino_Click()
{
    m_app.stato.SoundOn = false;
    spunta({{"suonisi", false}, {"suonino", true}});
}

void FormLacunetto::mnuNormale_Click()
{
    spunta({{"mnuNormale", true}, {"mnuVerifica", false}});
    m_esercizio.impostaVerifica(false);
    mostra();
}

void FormLacunetto::mnuVerifica_Click()
{
    m_app.orologio.riparti();
    spunta({{"mnuVerifica", true}, {"mnuNormale", false}});
    m_esercizio.impostaVerifica(true);
    mostra();
}

void FormLacunetto::modalita(ModoInput modo)
{
    spunta({{"mnuBottoni", modo == ModoInput::Pulsanti},
            {"mnuModtesto", modo == ModoInput::ConLista},
            {"mnunolista", modo == ModoInput::SenzaLista}});
    m_esercizio.scegliModalita(modo);
    mostra();
}

void FormLacunetto::mnuMaiuscole_Click()
{
    m_esercizio.setIgnoreCase(!m_esercizio.IgnoreCase());
    mostra();
}

void FormLacunetto::mnufonttesto_Click()
{
    auto *testo = ctl<QWidget>(QStringLiteral("Text1"));
    // A cancelled dialog changes nothing. The dialog sets Text1's font; the title then takes only
    // its family and whole size, and the state keeps them.
    if (!ShowFontDialog(widget(), testo))
        return;
    auto *titolo = ctl<QWidget>(QStringLiteral("Label1"));
    QFont f = titolo->font();
    f.setFamily(testo->font().family());
    f.setPointSize(testo->font().pointSize());
    titolo->setFont(f);
    m_app.stato.TextFontName = testo->font().family();
    m_app.stato.TextFontSize = testo->font().pointSize();
}

void FormLacunetto::mnufontbottoni_Click()
{
    auto *primo = ctl<QWidget>(QStringLiteral("Command1"), 0);
    // The first button is given its stored, unshrunk font first, so the dialog starts from the
    // chosen size rather than a fitted one.
    primo->setFont(m_fontBottoni.at(0));
    if (!ShowFontDialog(widget(), primo))
        return;
    const QFont scelto = primo->font();
    m_fontBottoni.at(0) = scelto;
    // Buttons from 1 on copy family, weight, slant and size from the choice, keeping their other
    // attributes; adattaBottoni then refits every word.
    for (int k = 1; k < progetti::kBottoni; ++k) {
        QFont &f = m_fontBottoni.at(k);
        f.setFamily(scelto.family());
        f.setBold(scelto.bold());
        f.setItalic(scelto.italic());
        f.setPointSize(scelto.pointSize());
    }
    adattaBottoni();
    m_app.stato.ButtonFontName = scelto.family();
    m_app.stato.ButtonFontSize = scelto.pointSize();
}

void FormLacunetto::mnuApri_Click()
{
    const QString scelto =
        ShowFileDialog(widget(), QStringLiteral("Open"), m_app.stato.TextsFolder);
    if (scelto.isEmpty())
        return;
    m_esercizio.setCurrentFile(scelto);
    // The next dialog opens where this file lies.
    m_app.stato.TextsFolder = QFileInfo(scelto).absolutePath();
    m_app.orologio.riparti();
    AzzeraTestoCompleto();
    m_esercizio.PreparaLacunetto(true);
    mostra();
}

void FormLacunetto::MenuAzzera_Click()
{
    m_esercizio.MenuAzzera();
    mostra();
}

void FormLacunetto::mnutesto_Click()
{
    // Toggles between the full text and the holes, and swaps the item's caption id to match.
    const bool mostrato = !m_esercizio.FullTextShown();
    m_esercizio.setFullTextShown(mostrato);
    m_idLeggiTesto = mostrato ? "0021" : "0022";
    vociMutevoli();
    m_esercizio.PreparaLacunetto(false);
    mostra();
}

void FormLacunetto::mnuStampa_Click()
{
    // apriScheda is paired with chiudiScheda, which the print window's exit button calls.
    apriScheda(m_esercizio);
    mostra();
    m_app.window<FormStampa>().show();
}

void FormLacunetto::mnuabout_Click()
{
    m_app.window<FormInfo>().showModal();
}

void FormLacunetto::mnuEsci_Click()
{
    // The exit question and saving are left to EsciDalProgramma; its last callback tells the app
    // whether the settings were saved.
    EsciDalProgramma(m_app.stato, &messaggioItaliano, &FormManager::quit,
                     [this](bool salvate) { m_app.impostazioniSalvate(salvate); });
}

void FormLacunetto::mnuDoc_Click()
{
    Navigate(widget(), m_app.programFile(QStringLiteral("lacunetto.pdf")));
}

void FormLacunetto::mnuLanguage_Click(int indice)
{
    LanguageItemClick(widget(), indice);
    // The translation put back the design captions of the items the program words itself.
    if (isLoaded())
        vociMutevoli();
}

void FormLacunetto::Ricomincia_Click()
{
    m_esercizio.PreparaLacunetto(false);
    mostra();
}

void FormLacunetto::Timer1_Timer()
{
    if (m_esercizio.TestMode())
        vbctl::setCaption(ctl(QStringLiteral("MostraTempo")),
                          m_app.orologio.TempoTrascorsoStringa());
}

} // namespace lacunetto
