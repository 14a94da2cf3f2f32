#include "rhythm/ui/formavvio.h"

#include "rhythm/ui/battoloapp.h"
#include "rhythm/ui/formmenu.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/mousewatcher.h"
#include "picturefile.h"

#include <QLabel>

namespace battolo {

namespace {

using design::Control;
using design::Kind;

// The title's letters, in percent of their width in the font.
constexpr int kLarghezzaTitolo = 77;

std::vector<Control> controlli()
{
    std::vector<Control> t;
    // Shape, fill colour, left, top; each 2655 x 2055.
    const std::tuple<Forma, long long, int, int> forme[] = {
        {Cerchio, kRosso, 0, 960},
        {Quadrato, kGiallo, 7440, 360},
        {Ovale, kVerde, 1440, 3840},
        {Cerchio, 0x80FF, 6840, 3480},
    };
    int indice = 0;
    for (const auto &[forma, colore, left, top] : forme) {
        Control c = design::control(Kind::Shape, QStringLiteral("Shape1"), indice++, {}, left, top,
                                    2655, 2055);
        c.shape = forma;
        c.backStyle = 1;
        c.fillColor = colore;
        t.push_back(c);
    }
    // The labels lie over the shapes, so the title shows whole where a shape comes near.
    Control sopra =
        design::control(Kind::Label, QStringLiteral("Label2"), 1, {}, 2640, 360, 4935, 855,
                        QStringLiteral("Esercitazioni matematiche"), design::arial(18, true));
    sopra.backStyle = 0;
    t.push_back(sopra);
    // The blanks keep the word clear of the red circle.
    Control titolo =
        design::control(Kind::Label, QStringLiteral("Label2"), 0, {}, 1080, 1800, 7335, 2535,
                        QStringLiteral("   Battolo"), design::arial(99.75, true));
    titolo.backStyle = 0;
    t.push_back(titolo);
    return t;
}

} // namespace

FormAvvio::FormAvvio(BattoloApp &app) : Finestra(QStringLiteral("FormAvvio"), app) {}

FormWidget *FormAvvio::buildWindow()
{
    auto *w = new FormWidget(name());
    design::buildControls(w, controlli());
    vbctl::setBackColor(w, 0xFFFFFF);
    w->setWindowIcon(readIcon(m_app.immagine(QStringLiteral("icona.png"))));

    // In its font and size the title is wider than the room between the shapes: its "l" would
    // reach into the yellow square and its last "o" into the orange circle. Its letters are
    // drawn narrower, as high as ever, so that it passes clear of them and fits its label.
    auto *titolo = qobject_cast<QLabel *>(w->control(QStringLiteral("Label2"), 0));
    QFont stretto = titolo->font();
    stretto.setStretch(kLarghezzaTitolo);
    titolo->setFont(stretto);
    suUnaRiga(titolo);

    // The shapes let clicks through to the window; the labels take their own.
    connect(new MouseWatcher(w->clientArea()), &MouseWatcher::click, this, &FormAvvio::Form_Click);
    for (QObject *etichetta : w->members(QStringLiteral("Label2")))
        connect(new MouseWatcher(qobject_cast<QWidget *>(etichetta)), &MouseWatcher::click, this,
                &FormAvvio::Form_Click);
    return w;
}

void FormAvvio::onLoad()
{
    vbctl::setBackColor(widget(), m_app.stato.CaricaColori(Variante::Titolo));
}

void FormAvvio::Form_Click()
{
    m_app.window<FormMenu>().show();
    unload();
}

} // namespace battolo
