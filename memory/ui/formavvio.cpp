/*
 * Builds the splash window from a design table: a large title, six credit lines stacked downward,
 * a second label and a start button with a picture. The button shows the menu and then unloads the
 * splash, whether it is clicked, pressed by key or reached through the window manager's close.
 * Each activation puts the focus on the button, so one switch press is enough to go on.
 */
#include "memory/ui/formavvio.h"

#include "memory/ui/formmenu.h"
#include "memory/ui/vascorel2app.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "windowhelpers.h"

#include <QPushButton>

namespace vascorel2 {

namespace {

using design::Control;
using design::Kind;

const QString kComic = QStringLiteral("Comic Sans MS");

// The credit lines, top to bottom, with the index each carries.
const std::pair<int, const char *> kCrediti[] = {
    {5, "Vascorel 2, un programma della raccolta Tralvi"},
    {4, "Immagini di Twitter, Inc. e altri autori"},
    {3, "Le immagini vengono dalla raccolta Twemoji"},
    {7, "(github.com/jdecked/twemoji),"},
    {8, "con licenza Creative Commons CC BY 4.0;"},
    {6, "qui sono state convertite in formato JPEG."},
};

// Measures are in the units of the design area set in buildWindow. Each credit line sits 360 lower
// than the one before, starting at 4320, so the third line's top is 4320 + 720 = 5040. Only the
// first line starts further left, at 240 rather than 360.
std::vector<Control> controlli(const Vascorel2App &app)
{
    std::vector<Control> t;
    Control titolo = design::control(Kind::Label, QStringLiteral("Label1"), 0, {}, 960, 0, 9255,
                                     3855, QStringLiteral("Vascorel - 2"), {kComic, 72, true});
    titolo.alignment = 2;
    titolo.backStyle = 0;
    t.push_back(titolo);
    int riga = 0;
    // The credit labels share the name Label1 with the title and are told apart by index. The
    // title takes 0, and each credit takes the index paired with it in kCrediti, not its place in
    // the list.
    for (const auto &[indice, testo] : kCrediti) {
        Control c = design::control(Kind::Label, QStringLiteral("Label1"), indice, {},
                                    riga == 0 ? 240 : 360, 4320 + 360 * riga, 6615, 495,
                                    QString::fromUtf8(testo), {kComic, 12, true});
        c.backStyle = 0;
        t.push_back(c);
        ++riga;
    }
    Control data = design::control(Kind::Label, QStringLiteral("Label2"), 1, {}, 7560, 7320, 2415,
                                   615, QStringLiteral("26 aprile 2003"), {kComic, 15.75, true});
    data.foreColor = 0;
    data.backStyle = 0;
    t.push_back(data);
    Control avvio = design::control(Kind::CommandButton, QStringLiteral("Command1"), -1, {}, 2880,
                                    6840, 4335, 1455, QStringLiteral("Avvio"), {kComic, 24, true});
    avvio.picture = app.immagine(QStringLiteral("avvio.png"));
    t.push_back(avvio);
    return t;
}

} // namespace

FormAvvio::FormAvvio(Vascorel2App &app) : Finestra(QStringLiteral("FormAvvio"), app) {}

FormWidget *FormAvvio::buildWindow()
{
    auto *w = new FormWidget(name());
    design::buildControls(w, controlli(m_app));
    vbctl::setBackColor(w, 0x0080FF);
    windowhelpers::setDesignArea(w, 10770, 8685);
    auto *avvio = qobject_cast<QPushButton *>(w->control(QStringLiteral("Command1")));
    // Either switch starts: Space, or Enter with the focus on the button.
    avvio->setAutoDefault(true);
    windowhelpers::setPointer(avvio, m_app.puntatore(), false);
    connect(avvio, &QPushButton::clicked, this, &FormAvvio::Command1_Click);
    return w;
}

void FormAvvio::onActivate()
{
    Finestra::onActivate();
    // If ctl finds no button, the focus is left where it is.
    if (auto *avvio = ctl<QWidget>(QStringLiteral("Command1")))
        avvio->setFocus();
}

void FormAvvio::Command1_Click()
{
    m_app.window<FormMenu>().show();
    unload();
}

} // namespace vascorel2
