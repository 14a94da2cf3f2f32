/*
 * Runs the level menu: sixteen level options in three framed rows, a user list, two picture
 * buttons, and menus for settings, documentation, about and language. Activation focuses the
 * second button and starts a one-shot timer. The timer's tick adapts the level to the input mode,
 * applies the user's upper case and pointer, and fills the user list, selecting the current user
 * through Combo1_Click. Choosing a user saves the current profile, loads the new one and reapplies
 * mode and appearance. A level click writes Livello, and where the level has one, its grid size,
 * to the shared state. Mouse moves only recolour controls as hover highlights.
 */
#include "maze/ui/formmenu.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/mousewatcher.h"
#include "forms/shape.h"
#include "languagemenu.h"
#include "maze/core/cartelle.h"
#include "maze/core/livelli.h"
#include "maze/core/utenti.h"
#include "maze/ui/formconfigura.h"
#include "maze/ui/forminfo.h"
#include "maze/ui/mostralabirinto.h"
#include "maze/ui/trivantiapp.h"
#include "navigate.h"
#include "translateform.h"
#include "vbcolor.h"
#include "vbtimer.h"
#include "windowhelpers.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace trivanti {

namespace {

using design::Control;
using design::Kind;

constexpr long long kGrigio = 0xE0E0E0; // buttons at rest
constexpr long long kRosso = 255;       // the button under the pointer, the current level
constexpr long long kBianco = 0xFFFFFF; // level options at rest
constexpr long long kArancio = 0x80FF;  // a level option under the pointer
// The middle row's frame colour while the keyboard is the input. Scanning turns that frame white.
constexpr long long kCornice2 = 0x8080FF;
// Option1 indices 0 to 15. Each option's caption is its index + 1.
constexpr int kLivelli = 16;

const QString kOpzioni = QStringLiteral("Option1");
const QString kPulsanti = QStringLiteral("Command1");

// Row, left and top of a level option inside Frame1, and its text colour: the fixed grid,
// the running maze, the growing grid.
Control opzione(int k)
{
    int riga = 0;
    int colonna = k;
    long long colore = 0x004000;
    // k 0 to 4 fill row 0, 5 to 7 fill row 1, and 8 to 15 fill row 2. For example, k = 10 gives
    // row 2, column 2, left 240 + 2400 = 2640 and top 720 + 2160 = 2880.
    if (k >= 8) {
        riga = 2;
        colonna = k - 8;
        colore = 0x400000;
    } else if (k >= 5) {
        riga = 1;
        colonna = k - 5;
        colore = 0x000040;
    }
    Control c =
        design::control(Kind::OptionButton, kOpzioni, k, QStringLiteral("Frame1"),
                        240 + 1200 * colonna, 720 + 1080 * riga, 1000, 375, QString::number(k + 1));
    c.font = design::arial(14.25);
    c.backColor = kBianco;
    c.foreColor = colore;
    return c;
}

std::vector<Control> controlli(const TrivantiApp &app)
{
    std::vector<Control> t;
    Control frame = design::control(Kind::Frame, QStringLiteral("Frame1"), -1, {}, 120, 120, 9855,
                                    3855, QStringLiteral("Imposta il livello"));
    frame.font = design::arial(14.25);
    frame.backColor = kBianco;
    t.push_back(frame);
    const long long cornici[3] = {0x00C000, kCornice2, 0xFF0000};
    // The shapes start 1080 apart from top 480, so each row of options, at 720 + 1080 × row, sits
    // 240 inside its shape.
    for (int i = 0; i < 3; ++i) {
        Control s = design::control(Kind::Shape, QStringLiteral("Shape%1").arg(i + 1), -1,
                                    QStringLiteral("Frame1"), 120, 480 + 1080 * i, 9615, 855);
        s.borderWidth = 5;
        s.borderColor = cornici[i];
        t.push_back(s);
    }
    for (int k = 0; k < kLivelli; ++k)
        t.push_back(opzione(k));
    Control lista =
        design::control(Kind::ComboBox, QStringLiteral("Combo1"), -1, {}, 240, 5280, 3495, 330);
    lista.font = design::arial(8.25);
    lista.listOnly = true;
    t.push_back(lista);
    const QString figure[2] = {QStringLiteral("immagini/gioca.png"),
                               QStringLiteral("immagini/esci.png")};
    for (int i = 0; i < 2; ++i) {
        // Command1 index 0 carries gioca.png and index 1 carries esci.png. Command1_Click tells
        // the two apart by that index.
        Control b = design::control(Kind::CommandButton, kPulsanti, i, {}, 6360, 4080 + 1200 * i,
                                    3315, 1095);
        b.picture = app.programFile(figure[i]);
        t.push_back(b);
    }
    Control timer = design::control(Kind::Timer, QStringLiteral("Timer1"), -1, {}, 0, 0, 0, 0);
    timer.enabled = false;
    // The delay, once enabled, before Timer1_Timer does the set-up.
    timer.interval = 300;
    t.push_back(timer);
    return t;
}

std::vector<design::Menu> menu()
{
    // The Lingua menu and its single mnuLanguage item at index 0 carry the same tag. createWidget
    // connects only index 0; the callback that MLSFillMenuLanguages passes leads to
    // mnuLanguage_Click as well.
    const QString etichetta = QStringLiteral("Multi-Language Support");
    design::Menu configura{QStringLiteral("mnuConfigura"), -1, QStringLiteral("&Configurazioni")};
    design::Menu informazioni{QStringLiteral("mnuInformazioni"), -1,
                              QStringLiteral("&Informazioni")};
    informazioni.items = {
        {QStringLiteral("mnuDocumentazione"), -1, QStringLiteral("documentazione")},
        {QStringLiteral("mnuAbout"), -1, QStringLiteral("about")},
    };
    design::Menu lingue{QStringLiteral("mnuLanguages"), -1, QStringLiteral("Lingua")};
    lingue.tag = etichetta;
    design::Menu voce{QStringLiteral("mnuLanguage"), 0, QStringLiteral("mnuLanguage 0")};
    voce.tag = etichetta;
    lingue.items = {voce};
    return {configura, informazioni, lingue};
}

} // namespace

FormMenu::FormMenu(TrivantiApp &app) : Form(QStringLiteral("FormMenu")), m_app(app) {}

FormWidget *FormMenu::createWidget()
{
    auto *w = new FormWidget(name());
    w->setBorderless(true);
    w->setOpenMaximized(true);
    design::buildControls(w, controlli(m_app));
    design::buildMenus(w, menu());
    vbctl::setBackColor(w, 0xC0FFFF);
    windowhelpers::setDesignArea(w, 10200, 6630);

    connect(w, &FormWidget::resized, this, &FormMenu::Form_Resize);
    // Hovering the bare client area greys both buttons, hovering the frame also restores the
    // option colours, and hovering an option or button highlights it.
    connect(new MouseWatcher(w->clientArea()), &MouseWatcher::mouseMove, this,
            &FormMenu::Form_MouseMove);
    auto *frame = qobject_cast<QWidget *>(w->control(QStringLiteral("Frame1")));
    connect(new MouseWatcher(frame), &MouseWatcher::mouseMove, this, &FormMenu::Frame1_MouseMove);
    for (int k = 0; k < kLivelli; ++k) {
        auto *o = qobject_cast<QRadioButton *>(w->control(kOpzioni, k));
        connect(o, &QRadioButton::clicked, this, [this, k] { Option1_Click(k); });
        connect(new MouseWatcher(o), &MouseWatcher::mouseMove, this,
                [this, k] { Option1_MouseMove(k); });
    }
    // Only option 0 gets the program's pointer here. ImpostaUtente later sets the pointer on all
    // sixteen options and both buttons, following the user's choice.
    windowhelpers::setPointer(qobject_cast<QWidget *>(w->control(kOpzioni, 0)), m_app.puntatore(),
                              false);
    for (int i = 0; i < 2; ++i) {
        auto *b = qobject_cast<QPushButton *>(w->control(kPulsanti, i));
        // The pictures are drawn large; at design size they take most of the button's height.
        b->setIconSize(QSize(56, 56));
        // Either switch presses the button that has the focus: Space, and Enter too.
        b->setAutoDefault(true);
        windowhelpers::setPointer(b, m_app.puntatore(), false);
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        connect(new MouseWatcher(b), &MouseWatcher::mouseMove, this,
                [this, i] { Command1_MouseMove(i); });
    }
    connect(qobject_cast<QComboBox *>(w->control(QStringLiteral("Combo1"))), &QComboBox::activated,
            this, &FormMenu::Combo1_Click);
    connect(qobject_cast<VbTimer *>(w->control(QStringLiteral("Timer1"))), &VbTimer::timeout, this,
            &FormMenu::Timer1_Timer);
    const auto voce = [w](const QString &nome, int index = -1) {
        return qobject_cast<QAction *>(w->control(nome, index));
    };
    connect(voce(QStringLiteral("mnuConfigura")), &QAction::triggered, this,
            &FormMenu::mnuConfigura_Click);
    connect(voce(QStringLiteral("mnuDocumentazione")), &QAction::triggered, this,
            &FormMenu::mnuDocumentazione_Click);
    connect(voce(QStringLiteral("mnuAbout")), &QAction::triggered, this, &FormMenu::mnuAbout_Click);
    connect(voce(QStringLiteral("mnuLanguage"), 0), &QAction::triggered, this,
            [this] { mnuLanguage_Click(0); });
    return w;
}

void FormMenu::onLoad()
{
    // Cleared at each load, so ImpostaUtente restores neither names nor title until the timer has
    // filled them again.
    m_utenti.clear();
    m_titolo.clear();
    m_resizer.load(widget());
    MLSFillMenuLanguages();
    TranslateForm(widget());
    if (!isLoaded())
        return;
    for (int i = 0; i < 2; ++i)
        vbctl::setBackColor(ctl(kPulsanti, i), kGrigio);
    m_app.stato.LabirintoPronto = false;
}

void FormMenu::onActivate()
{
    if (auto *esci = ctl<QWidget>(kPulsanti, 1))
        esci->setFocus();
    // The set-up runs once the window has been drawn.
    vbctl::setEnabled(ctl(QStringLiteral("Timer1")), true);
}

void FormMenu::Form_Resize()
{
    m_resizer.resize();
}

void FormMenu::MLSFillMenuLanguages()
{
    ::MLSFillMenuLanguages(widget(), [this](int k) { mnuLanguage_Click(k); });
}

void FormMenu::Timer1_Timer()
{
    // One shot.
    vbctl::setEnabled(ctl(QStringLiteral("Timer1")), false);
    Trivanti &s = m_app.stato;
    // The order matters. The input mode may first move the level (to index 4 under scanning), then
    // that level is checked and applied, and ImpostaUtente colours and selects against the final
    // Livello.
    applicaModalitaInput();
    selezionaLivello();
    Option1_Click(s.Livello);
    ImpostaUtente();

    auto *lista = ctl<QComboBox>(QStringLiteral("Combo1"));
    if (!lista)
        return;
    // m_utenti keeps the names as written. The list may show them upper-cased, and ImpostaUtente
    // recases the items from these stored names.
    m_utenti = utenti::perMenu(cartelle::profili(), false);
    {
        // Signals are blocked so that rebuilding the list emits nothing.
        const QSignalBlocker blocco(lista);
        lista->clear();
        for (const QString &nome : std::as_const(m_utenti))
            lista->addItem(s.Maiuscolo ? nome.toUpper() : nome);
    }
    // A single name leaves nothing to choose, so the list shows only with two or more users.
    lista->setVisible(lista->count() >= 2);
    for (int i = 0; i < lista->count(); ++i) {
        // Compared in upper case, because items may have been upper-cased. The match is selected
        // silently, and Combo1_Click then loads that user, saving the current profile first.
        if (lista->itemText(i).toUpper() == s.NomeUtente.toUpper()) {
            {
                const QSignalBlocker blocco(lista);
                lista->setCurrentIndex(i);
            }
            Combo1_Click();
            break;
        }
    }
}

void FormMenu::applicaModalitaInput()
{
    Trivanti &s = m_app.stato;
    // A level from outside the menu's range counts as the default one.
    if (s.Livello < 0 || s.Livello >= kLivelli)
        s.Livello = 3;
    const bool scansione = s.ModalitaInput != 0;
    // Any input mode other than 0 counts as scanning. Under scanning, a level whose window is Lab1
    // moves to index 4, and options 5 to 7 are disabled.
    if (scansione && finestraPerLivello(s.Livello) == FinestraLabirinto::Lab1)
        s.Livello = 4;
    for (int k = 5; k <= 7; ++k)
        vbctl::setEnabled(ctl(kOpzioni, k), !scansione);
    // Shape2 frames the row of options 5 to 7.
    if (auto *cornice = ctl<Shape>(QStringLiteral("Shape2")))
        cornice->setBorderColor(vb::toQColor(scansione ? kBianco : kCornice2));
}

void FormMenu::selezionaLivello()
{
    auto *o = ctl<QRadioButton>(kOpzioni, m_app.stato.Livello);
    // Nothing happens for an index with no option, or for an option already checked. setChecked
    // does not emit clicked, so Option1_Click is called by hand to update the state and colours.
    if (!o || o->isChecked())
        return;
    o->setChecked(true);
    Option1_Click(m_app.stato.Livello);
}

void FormMenu::Option1_Click(int index)
{
    Trivanti &s = m_app.stato;
    s.Livello = index;
    // A level without a grid keeps the previous rows and columns.
    if (const auto griglia = grigliaDelLivello(index)) {
        s.RigheGriglia = griglia->righe;
        s.ColonneGriglia = griglia->colonne;
    }
    coloraOpzioni();
}

void FormMenu::coloraOpzioni()
{
    // Only the current level is red. Every other option returns to white, which also clears any
    // orange hover.
    for (int k = 0; k < kLivelli; ++k)
        vbctl::setBackColor(ctl(kOpzioni, k), k == m_app.stato.Livello ? kRosso : kBianco);
}

void FormMenu::ImpostaUtente()
{
    if (!isLoaded())
        return;
    const Trivanti &s = m_app.stato;
    QObject *frame = ctl(QStringLiteral("Frame1"));
    auto *lista = ctl<QComboBox>(QStringLiteral("Combo1"));
    // Upper case follows the user both ways: a user without it sees the texts as written.
    const QString titolo = vbctl::caption(frame);
    // m_titolo remembers the frame's written caption when upper case first changes it. Turning
    // upper case off restores it only if the caption is still that text upper-cased, so a
    // translation made in between is kept.
    if (s.Maiuscolo && titolo != titolo.toUpper())
        m_titolo = titolo;
    if (s.Maiuscolo)
        vbctl::setCaption(frame, titolo.toUpper());
    else if (!m_titolo.isEmpty() && titolo == m_titolo.toUpper())
        vbctl::setCaption(frame, m_titolo);
    // Items are recased only when the list still matches m_utenti entry for entry. Otherwise the
    // indices could pair the wrong names.
    if (lista && lista->count() == m_utenti.size()) {
        const QSignalBlocker blocco(lista);
        for (int i = 0; i < lista->count(); ++i)
            lista->setItemText(i, s.Maiuscolo ? m_utenti.at(i).toUpper() : m_utenti.at(i));
    }

    // Every option and both buttons take the pointer according to the user's PuntatoreSistema.
    for (int k = 0; k < kLivelli; ++k)
        windowhelpers::setPointer(ctl<QWidget>(kOpzioni, k), m_app.puntatore(), s.PuntatoreSistema);
    for (int i = 0; i < 2; ++i)
        windowhelpers::setPointer(ctl<QWidget>(kPulsanti, i), m_app.puntatore(),
                                  s.PuntatoreSistema);
    coloraOpzioni();
    selezionaLivello();
}

void FormMenu::Combo1_Click()
{
    auto *lista = ctl<QComboBox>(QStringLiteral("Combo1"));
    // With no selection, or a name without a profile path, nothing changes.
    if (!lista || lista->currentIndex() < 0)
        return;
    Trivanti &s = m_app.stato;
    const QString nome = lista->currentText();
    const std::optional<QString> file = utenti::percorsoProfilo(cartelle::profili(), nome);
    if (!file)
        return;
    // The outgoing user's profile is saved before the state is overwritten with the new name and
    // file.
    m_app.salvaProfilo();
    s.NomeUtente = nome;
    s.NomeGiocatore = nome;
    s.FileProfilo = *file;
    s.LoadProfile();
    // The loaded profile may change the input mode and the upper case, so both are applied again.
    applicaModalitaInput();
    ImpostaUtente();
}

void FormMenu::Command1_Click(int index)
{
    // The profile is saved before both playing and quitting.
    m_app.salvaProfilo();
    if (index == 0) {
        mostraLabirinto(m_app, m_app.stato.Livello);
        // The running maze waits before it returns; left meanwhile, it has shown the menu again.
        if (!isActive())
            unload();
    } else {
        FormManager::quit();
    }
}

void FormMenu::Command1_MouseMove(int index)
{
    // Already red means this button is the highlighted one, so moving within it repaints nothing.
    if (vbctl::backColor(ctl(kPulsanti, index)) == kRosso)
        return;
    for (int i = 0; i < 2; ++i)
        vbctl::setBackColor(ctl(kPulsanti, i), i == index ? kRosso : kGrigio);
}

void FormMenu::Form_MouseMove()
{
    for (int i = 0; i < 2; ++i) {
        // A colour is set only when it differs, because mouse moves arrive continuously.
        if (vbctl::backColor(ctl(kPulsanti, i)) != kGrigio)
            vbctl::setBackColor(ctl(kPulsanti, i), kGrigio);
    }
}

void FormMenu::Option1_MouseMove(int index)
{
    // A hovered option turns orange, even the current level. Frame1_MouseMove brings back red and
    // white when the pointer reaches the frame.
    if (vbctl::backColor(ctl(kOpzioni, index)) != kArancio)
        vbctl::setBackColor(ctl(kOpzioni, index), kArancio);
}

void FormMenu::Frame1_MouseMove()
{
    Form_MouseMove();
    for (int k = 0; k < kLivelli; ++k) {
        const long long voluto = k == m_app.stato.Livello ? kRosso : kBianco;
        if (vbctl::backColor(ctl(kOpzioni, k)) != voluto)
            vbctl::setBackColor(ctl(kOpzioni, k), voluto);
    }
}

void FormMenu::mnuConfigura_Click()
{
    // The settings window is shown before this menu unloads.
    m_app.window<FormConfigura>().show();
    unload();
}

void FormMenu::mnuDocumentazione_Click()
{
    // Opens the program's trivanti.pdf through Navigate, and the menu stays open.
    Navigate(widget(), m_app.programFile(QStringLiteral("trivanti.pdf")));
}

void FormMenu::mnuAbout_Click()
{
    // The about window is shown before this menu unloads, and its "Chiudi" shows the menu again.
    m_app.window<FormInfo>().show();
    unload();
}

void FormMenu::mnuLanguage_Click(int index)
{
    LanguageItemClick(widget(), index);
    // The translation brings the written forms back; the user's upper case stays.
    if (m_app.stato.Maiuscolo)
        ImpostaUtente();
}

} // namespace trivanti
