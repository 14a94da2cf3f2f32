/*
 * Builds the menu window: four exercise buttons and an exit button in one column at left 2400.
 * Each exercise button opens its own FormEs window and unloads the menu; the exit asks for
 * confirmation. Loading paints the title colour, and activating puts the focus on the top button.
 */
#include "rhythm/ui/formmenu.h"

#include "rhythm/ui/battoloapp.h"
#include "rhythm/ui/formesercizio.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"

#include <QPushButton>

namespace battolo {

namespace {

using design::Control;
using design::Kind;

const QString kEsci = QStringLiteral("BottoneEsci");

// The exercise buttons from the top: name, caption, top.
const std::tuple<const char *, const char *, int> kEsercizi[] = {
    {"Command7", "Battolo a due", 720},
    {"Command1", "Battolo a tre", 1560},
    {"Command2", "Battolo a quattro", 2400},
    {"Command3", "Tabella a 9 caselle", 3240},
};

std::vector<Control> controlli(const BattoloApp &app)
{
    std::vector<Control> t;
    // Each exercise button is 4095 x 615 at left 2400, 840 twips below the one before: 720, 1560,
    // 2400, 3240.
    for (const auto &[nome, testo, top] : kEsercizi)
        t.push_back(design::control(Kind::CommandButton, QString::fromLatin1(nome), -1, {}, 2400,
                                    top, 4095, 615, QString::fromUtf8(testo),
                                    design::arial(18, true)));
    // The exit sits at 4560, 1320 below the last exercise button's top, with its own font and
    // picture.
    Control esci = design::control(Kind::CommandButton, kEsci, -1, {}, 2400, 4560, 3975, 975,
                                   QStringLiteral("Esci"), {QStringLiteral("MS Sans Serif"), 13.5});
    esci.picture = app.immagine(QStringLiteral("esci.png"));
    t.push_back(esci);
    return t;
}

} // namespace

FormMenu::FormMenu(BattoloApp &app) : Finestra(QStringLiteral("FormMenu"), app) {}

FormWidget *FormMenu::buildWindow()
{
    auto *w = new FormWidget(name());
    design::buildControls(w, controlli(m_app));
    // Design colour only; onLoad replaces it with CaricaColori's title colour.
    vbctl::setBackColor(w, 0xFFFF80);
    const auto pulsante = [w](const char *nome) {
        return qobject_cast<QPushButton *>(w->control(QString::fromLatin1(nome)));
    };
    connect(pulsante("Command7"), &QPushButton::clicked, this, &FormMenu::apri<FormEs1>);
    connect(pulsante("Command1"), &QPushButton::clicked, this, &FormMenu::apri<FormEs2>);
    connect(pulsante("Command2"), &QPushButton::clicked, this, &FormMenu::apri<FormEs3>);
    connect(pulsante("Command3"), &QPushButton::clicked, this, &FormMenu::apri<FormEs4>);
    connect(pulsante("BottoneEsci"), &QPushButton::clicked, this, &FormMenu::BottoneEsci_Click);
    // Top to bottom; either switch presses the button that has the focus.
    QPushButton *prima = nullptr;
    // Chains the tab order down the column and makes each button auto-default, so Space or Enter
    // presses whichever button has the focus.
    for (const char *nome : {"Command7", "Command1", "Command2", "Command3", "BottoneEsci"}) {
        QPushButton *b = pulsante(nome);
        b->setAutoDefault(true);
        if (prima)
            QWidget::setTabOrder(prima, b);
        prima = b;
    }
    return w;
}

void FormMenu::onLoad()
{
    vbctl::setBackColor(widget(), m_app.stato.CaricaColori(Variante::Titolo));
}

void FormMenu::onActivate()
{
    // Each time the menu is activated, the focus goes back to the top button if it is found.
    if (auto *primo = ctl<QWidget>(QStringLiteral("Command7")))
        primo->setFocus();
}

template <class F> void FormMenu::apri()
{
    // The chosen window, one per FormEs type, is shown before the menu unloads itself.
    m_app.window<F>().show();
    unload();
}

void FormMenu::BottoneEsci_Click()
{
    ConfirmExit();
}

} // namespace battolo
