/*
 * Builds the exercise menu from the Rotte table, where each entry gives a button its name, grid
 * cell and caption and names the exercise window it opens. buildWindow turns the table into
 * buttons, adds the sound check box and "Esci", and wires each button to esercizio_Click with its
 * entry. onLoad fills the language menu, shows the stored sound setting and paints one random
 * background. A click looks the window up by name, shows it and unloads the menu. The sound
 * setting lives in the app's shared state: it is read at load and written on every toggle.
 */
#include "numbers/ui/formmenu.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "languagemenu.h"
#include "numbers/ui/formcollocare.h"
#include "numbers/ui/formsalti.h"
#include "numbers/ui/formvia.h"
#include "numbers/ui/formvicini.h"
#include "numbers/ui/pomarelleapp.h"
#include "windowhelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

namespace pomarelle {

// Two pairs are crossed on purpose: the buttons' names do not follow their windows'.
const std::array<FormMenu::Rotta, 19> FormMenu::Rotte{{
    {"Command14", 1, 1, "salta avanti", "Form1"},
    {"Command10", 1, 2, "salta indietro", "Form11"},
    {"Command2", 1, 3, "sistema i cartellini", "Form2"},
    {"Command3", 1, 4, "numeri indicati", "Form3"},
    {"Command11", 1, 5, "numeri chiamati", "Form4"},
    {"Command4", 1, 6, "chi c'è in mezzo? (1)", "Form5"},
    {"Command5", 1, 7, "chi c'è in mezzo? (2)", "Form6"},
    {"Command6", 2, 1, "chi c'è davanti a me? (1)", "Form7"},
    {"Command7", 2, 2, "chi c'è davanti a me? (2)", "Form8"},
    {"Command9", 2, 3, "chi c'è dietro a me? (1)", "Form9"},
    {"Command8", 2, 4, "chi c'è dietro a me? (2)", "Form10"},
    {"Command12", 2, 5, "avanti dal.... (1)", "Form12"},
    {"Command13", 2, 6, "avanti dal.... (2)", "Form13"},
    {"Command15", 2, 7, "avanti con le frecce (1)", "Form15"},
    {"Command16", 3, 1, "avanti con le frecce (2)", "Form14"},
    {"Command17", 3, 2, "indietro dal.... (1)", "Form16"},
    {"Command18", 3, 3, "indietro dal.... (2)", "Form17"},
    {"Command19", 3, 4, "indietro con le frecce (1)", "Form18"},
    {"Command20", 3, 5, "indietro con le frecce (2)", "Form19"},
}};

namespace {

using design::Control;
using design::Kind;

// Grid origins in twips, indexed by a route's 1-based column and row. For example, column 3 and
// row 7 give left 6360 and top 5160, where "Esci" stands. A route outside 1..3 or 1..7 would index
// past these arrays.
constexpr double kColonne[] = {120, 3240, 6360};
constexpr double kRighe[] = {120, 960, 1800, 2640, 3480, 4320, 5160};

// Every menu button is 3000 by 700 twips. Columns 3120 apart therefore leave a 120 gap between
// buttons, and rows 840 apart leave a 140 gap.
Control pulsante(const QString &nome, int colonna, int riga, const QString &didascalia)
{
    return design::control(Kind::CommandButton, nome, -1, {}, kColonne[colonna - 1],
                           kRighe[riga - 1], 3000, 700, didascalia, design::arial(15.75, true));
}

// Buttons come first in Rotte order, then the check box, then "Esci". Column 3 holds routes only
// on rows 1 to 5, so the check box fills the free sixth slot and "Esci" the seventh.
std::vector<Control> controlli()
{
    std::vector<Control> t;
    for (const FormMenu::Rotta &r : FormMenu::Rotte)
        t.push_back(pulsante(QString::fromLatin1(r.pulsante), r.colonna, r.riga,
                             QString::fromUtf8(r.didascalia)));
    t.push_back(design::control(Kind::CheckBox, QStringLiteral("Check1"), -1, {}, 6720, 4680, 2415,
                                375, QStringLiteral("Suoni attivati"), design::arial(12, true)));
    t.push_back(pulsante(QStringLiteral("Command1"), 3, 7, QStringLiteral("Esci")));
    return t;
}

// One "Lingua" menu with a single item at index 0, which is the item wired in buildWindow. Further
// items get their handler from MLSFillMenuLanguages in onLoad.
std::vector<design::Menu> menu()
{
    const QString etichetta = QStringLiteral("Multi-Language Support");
    design::Menu lingue{QStringLiteral("mnuLanguages"), -1, QStringLiteral("Lingua")};
    lingue.tag = etichetta;
    design::Menu voce{QStringLiteral("mnuLanguage"), 0, QStringLiteral("mnuLanguage 0")};
    voce.tag = etichetta;
    lingue.items = {voce};
    return {lingue};
}

} // namespace

FormMenu::FormMenu(PomarelleApp &app) : ProgramWindow(QStringLiteral("FormMenu")), m_app(app) {}

FormMenu::~FormMenu() = default;

// Searches the name/factory pairs in order. Each factory returns the app's window of that type by
// reference. A name not in the list yields nullptr.
Form *FormMenu::finestraEsercizio(PomarelleApp &app, const QString &nome)
{
    const std::pair<const char *, Form *(*)(PomarelleApp &)> finestre[] = {
        {"Form1", [](PomarelleApp &a) -> Form * { return &a.window<Form1>(); }},
        {"Form11", [](PomarelleApp &a) -> Form * { return &a.window<Form11>(); }},
        {"Form2", [](PomarelleApp &a) -> Form * { return &a.window<Form2>(); }},
        {"Form3", [](PomarelleApp &a) -> Form * { return &a.window<Form3>(); }},
        {"Form4", [](PomarelleApp &a) -> Form * { return &a.window<Form4>(); }},
        {"Form5", [](PomarelleApp &a) -> Form * { return &a.window<Form5>(); }},
        {"Form6", [](PomarelleApp &a) -> Form * { return &a.window<Form6>(); }},
        {"Form7", [](PomarelleApp &a) -> Form * { return &a.window<Form7>(); }},
        {"Form8", [](PomarelleApp &a) -> Form * { return &a.window<Form8>(); }},
        {"Form9", [](PomarelleApp &a) -> Form * { return &a.window<Form9>(); }},
        {"Form10", [](PomarelleApp &a) -> Form * { return &a.window<Form10>(); }},
        {"Form12", [](PomarelleApp &a) -> Form * { return &a.window<Form12>(); }},
        {"Form13", [](PomarelleApp &a) -> Form * { return &a.window<Form13>(); }},
        {"Form14", [](PomarelleApp &a) -> Form * { return &a.window<Form14>(); }},
        {"Form15", [](PomarelleApp &a) -> Form * { return &a.window<Form15>(); }},
        {"Form16", [](PomarelleApp &a) -> Form * { return &a.window<Form16>(); }},
        {"Form17", [](PomarelleApp &a) -> Form * { return &a.window<Form17>(); }},
        {"Form18", [](PomarelleApp &a) -> Form * { return &a.window<Form18>(); }},
        {"Form19", [](PomarelleApp &a) -> Form * { return &a.window<Form19>(); }},
    };
    for (const auto &[n, finestra] : finestre)
        if (nome == QLatin1String(n))
            return finestra(app);
    return nullptr;
}

FormWidget *FormMenu::buildWindow()
{
    auto *w = new FormWidget(name());
    design::buildControls(w, controlli());
    design::buildMenus(w, menu());
    windowhelpers::setDesignArea(w, 9495, 6135);

    // Assumes that every control passed to it is a QPushButton.
    const auto avviaConInvio = [this](QObject *c) {
        auto *b = qobject_cast<QPushButton *>(c);
        // Enter presses the button with the focus, as Space does.
        b->setAutoDefault(true);
        m_app.impostaPuntatore(b);
        return b;
    };
    // r refers into the static Rotte array, so the reference captured by each click handler
    // outlives the window.
    for (const Rotta &r : Rotte)
        connect(avviaConInvio(w->control(QString::fromLatin1(r.pulsante))), &QPushButton::clicked,
                this, [this, &r] { esercizio_Click(r); });
    connect(avviaConInvio(w->control(QStringLiteral("Command1"))), &QPushButton::clicked, this,
            &FormMenu::Command1_Click);
    auto *suoni = qobject_cast<QCheckBox *>(w->control(QStringLiteral("Check1")));
    m_app.impostaPuntatore(suoni);
    // Also when the program sets it, as the original's click did.
    connect(suoni, &QCheckBox::toggled, this, &FormMenu::Check1_Click);
    connect(qobject_cast<QAction *>(w->control(QStringLiteral("mnuLanguage"), 0)),
            &QAction::triggered, this, [this] { mnuLanguage_Click(0); });
    return w;
}

void FormMenu::onLoad()
{
    MLSFillMenuLanguages(widget(), [this](int k) { mnuLanguage_Click(k); });
    // The language menu is filled even when loading then stops. After an interrupted load or a
    // failed translation, the check box and colour keep their built state.
    if (!isLoaded())
        return;
    if (!translateToScreen())
        return;
    vbctl::setChecked(widget()->control(QStringLiteral("Check1")), m_app.stato.SuoniAttivi);
    // One colour is drawn per load and given to both the window and the check box, so each return
    // to the menu shows a single new colour.
    const long long sfondo = m_app.coloriSuoni().RandomBackColor();
    vbctl::setBackColor(widget(), sfondo);
    vbctl::setBackColor(widget()->control(QStringLiteral("Check1")), sfondo);
}

void FormMenu::onActivate()
{
    // The first route's button, "Command14", is what activation receives.
    activateFullScreen(QString::fromLatin1(Rotte.front().pulsante));
}

void FormMenu::Check1_Click()
{
    // Runs on every toggle, including the setChecked in onLoad, which writes the stored value back
    // unchanged.
    m_app.stato.SuoniAttivi = vbctl::checked(widget()->control(QStringLiteral("Check1")));
}

void FormMenu::Command1_Click()
{
    m_app.ChiediUscita();
}

void FormMenu::esercizio_Click(const Rotta &rotta)
{
    // When the window is not available, the menu stays open and nothing else happens.
    Form *esercizio = finestraEsercizio(m_app, QString::fromLatin1(rotta.finestra));
    if (!esercizio)
        return;
    esercizio->show();
    unload();
}

void FormMenu::mnuLanguage_Click(int index)
{
    LanguageItemClick(widget(), index);
}

} // namespace pomarelle
