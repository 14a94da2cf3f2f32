/*
 * Builds the menu window from two parallel tables. kGiochi gives each game button's caption and
 * grid cell, and kRotte at the same index gives that button's control name and the window it
 * opens. buildWindow connects each game button to apriGioco with its window name and wires the
 * settings, exit and sound controls. It then chains the keyboard order. onLoad brings the sound
 * checkbox and the background colour in line with the app state. Opening a game or the settings
 * shows that window first and then unloads the menu.
 */
#include "memory/ui/formmenu.h"

#include "memory/ui/formconfigurazione.h"
#include "memory/ui/formricorda.h"
#include "memory/ui/formsequenza.h"
#include "memory/ui/vascorel2app.h"

#include "clsresize.h"
#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "messagebox.h"
#include "windowhelpers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>

namespace vascorel2 {

namespace {

// Which window each game button opens (the pairs cross on purpose: "Ricordare quattro" is
// Command2, "Sequenza due" opens Form8).
struct Rotta
{
    const char *pulsante;
    const char *finestra;
};
// Read by index alongside kGiochi, so both tables must keep the same length and order. For
// example, index 2 is "Ricordare quattro", column 0, row 2, built as Command2, which opens Form3.
constexpr Rotta kRotte[] = {
    {"Command3", "Form1"}, {"Command4", "Form2"}, {"Command2", "Form3"}, {"Command5", "Form4"},
    {"Command6", "Form8"}, {"Command9", "Form7"}, {"Command8", "Form6"}, {"Command7", "Form5"},
};

using design::Control;
using design::Kind;

const QString kEsci = QStringLiteral("BottoneEsci");
const QString kConfigura = QStringLiteral("Command1");
const QString kSuoni = QStringLiteral("Check1");

// The game buttons in the table's order: caption, column, row.
const std::tuple<const char *, int, int> kGiochi[] = {
    {"Ricordare due", 0, 0},    {"Ricordare tre", 0, 1},   {"Ricordare quattro", 0, 2},
    {"Ricordare cinque", 0, 3}, {"Sequenza due", 1, 0},    {"Sequenza tre", 1, 1},
    {"Sequenza quattro", 1, 2}, {"Sequenza cinque", 1, 3},
};

// A button's left is 120 + 4320 × column and its top is 120 + 960 × row. "Sequenza tre", column 1,
// row 1, lands at 4440, 1080, and every game button is 4000 × 900.
std::vector<Control> controlli(const Vascorel2App &app)
{
    std::vector<Control> t;
    const design::Font pulsanti = design::arial(20.25, true);
    for (std::size_t i = 0; i < std::size(kGiochi); ++i) {
        const auto &[testo, colonna, riga] = kGiochi[i];
        t.push_back(design::control(Kind::CommandButton, QString::fromLatin1(kRotte[i].pulsante),
                                    -1, {}, 120 + 4320 * colonna, 120 + 960 * riga, 4000, 900,
                                    QString::fromUtf8(testo), pulsanti));
    }
    Control suoni = design::control(Kind::CheckBox, kSuoni, -1, {}, 600, 4320, 3135, 375,
                                    QStringLiteral("suoni attivati"), design::arial(14.25, true));
    t.push_back(suoni);
    Control configura = design::control(Kind::CommandButton, kConfigura, -1, {}, 120, 4920, 4000,
                                        1000, QStringLiteral("Configurazione"), pulsanti);
    configura.picture = app.immagine(QStringLiteral("configurazione.png"));
    t.push_back(configura);
    Control esci = design::control(Kind::CommandButton, kEsci, -1, {}, 4440, 4920, 4000, 1000,
                                   QStringLiteral("Esci"), pulsanti);
    esci.picture = app.immagine(QStringLiteral("esci.png"));
    t.push_back(esci);
    return t;
}

} // namespace

FormMenu::FormMenu(Vascorel2App &app) : Finestra(QStringLiteral("FormMenu"), app) {}

FormWidget *FormMenu::buildWindow()
{
    auto *w = new FormWidget(name());
    design::buildControls(w, controlli(m_app));
    // The design inner size that the window is scaled from.
    windowhelpers::setDesignArea(w, 8880, 6270);

    const auto pulsante = [w](const QString &nome) {
        return qobject_cast<QPushButton *>(w->control(nome));
    };
    for (const Rotta &r : kRotte) {
        const QString finestra = QString::fromLatin1(r.finestra);
        QPushButton *b = pulsante(QString::fromLatin1(r.pulsante));
        // The window name is captured by value, so each button keeps its own after the loop ends.
        connect(b, &QPushButton::clicked, this, [this, finestra] { apriGioco(finestra); });
    }
    connect(pulsante(kConfigura), &QPushButton::clicked, this, &FormMenu::Command1_Click);
    connect(pulsante(kEsci), &QPushButton::clicked, this, &FormMenu::BottoneEsci_Click);
    auto *suoni = qobject_cast<QCheckBox *>(w->control(kSuoni));
    connect(suoni, &QCheckBox::clicked, this, &FormMenu::Check1_Click);

    // The focus starts on "Esci"; then the settings, the left column, the right column
    // (Sequenza due, cinque, quattro, tre), the sound switch.
    const char *ordine[] = {"BottoneEsci", "Command1", "Command3", "Command4",
                            "Command2",    "Command5", "Command6", "Command7",
                            "Command8",    "Command9", "Check1"};
    // Each widget is put after the one before it in the tab chain; the first has nothing before
    // it.
    QWidget *prima = nullptr;
    for (const char *nome : ordine) {
        auto *c = qobject_cast<QWidget *>(w->control(QString::fromLatin1(nome)));
        // Either switch presses the button that has the focus.
        if (auto *b = qobject_cast<QPushButton *>(c))
            b->setAutoDefault(true);
        windowhelpers::setPointer(c, m_app.puntatore(), false);
        if (prima)
            QWidget::setTabOrder(prima, c);
        prima = c;
    }
    return w;
}

void FormMenu::onLoad()
{
    Finestra::onLoad();
    auto *suoni = ctl<QCheckBox>(kSuoni);
    // setChecked does not emit clicked, so Check1_Click is called by hand. This runs only when the
    // box and the stored setting differ.
    if (suoni->isChecked() != m_app.stato.SoundOn) {
        suoni->setChecked(m_app.stato.SoundOn);
        Check1_Click();
    }
    // The checkbox gets the same colour so it does not stand out from the window.
    vbctl::setBackColor(widget(), m_app.stato.BackColorSetting);
    vbctl::setBackColor(suoni, m_app.stato.BackColorSetting);
}

void FormMenu::onActivate()
{
    Finestra::onActivate();
    // The exit button gets the focus each time the menu comes forward, if the control is found.
    if (auto *esci = ctl<QWidget>(kEsci))
        esci->setFocus();
}

void FormMenu::Check1_Click()
{
    m_app.stato.SoundOn = ctl<QCheckBox>(kSuoni)->isChecked();
}

void FormMenu::Command1_Click()
{
    // The settings window is shown before the menu unloads, so a window stays open throughout.
    m_app.window<FormConfigurazione>().show();
    unload();
}

void FormMenu::apriGioco(const QString &finestra)
{
    using Apri = Form &(*)(Vascorel2App &);
    // Maps each name in kRotte to the app's window of that type. A name not in this table matches
    // nothing, and the menu stays open.
    const std::pair<const char *, Apri> finestre[] = {
        {"Form1", [](Vascorel2App &a) -> Form & { return a.window<Form1>(); }},
        {"Form2", [](Vascorel2App &a) -> Form & { return a.window<Form2>(); }},
        {"Form3", [](Vascorel2App &a) -> Form & { return a.window<Form3>(); }},
        {"Form4", [](Vascorel2App &a) -> Form & { return a.window<Form4>(); }},
        {"Form5", [](Vascorel2App &a) -> Form & { return a.window<Form5>(); }},
        {"Form6", [](Vascorel2App &a) -> Form & { return a.window<Form6>(); }},
        {"Form7", [](Vascorel2App &a) -> Form & { return a.window<Form7>(); }},
        {"Form8", [](Vascorel2App &a) -> Form & { return a.window<Form8>(); }},
    };
    for (const auto &[nome, apri] : finestre) {
        if (finestra == QLatin1String(nome)) {
            apri(m_app).show();
            unload();
            return;
        }
    }
}

void FormMenu::BottoneEsci_Click()
{
    // Any answer other than Yes returns and leaves the menu as it is.
    if (vb::MsgBox(QStringLiteral("Vuoi uscire dal programma?"), 36,
                   QStringLiteral("Vascorel 2")) != vb::vbYes)
        return;
    m_app.Resizer.reset();
    // The last window going ends the program; nothing is written.
    unload();
}

} // namespace vascorel2
