/*
 * Builds the splash from a design table: three Comic Sans labels and the start button with its
 * picture, in a design area of 9915 by 7095. Loading sets the current language from the language
 * setting. When translateToScreen succeeds, loading also gives the window a random background
 * colour. Activation goes full screen with the focus on the start button. The start button, and
 * the window manager's close through closeRequest, show the menu and unload the splash.
 */
#include "numbers/ui/formavvio.h"

#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "languagesupport.h"
#include "numbers/ui/formmenu.h"
#include "numbers/ui/pomarelleapp.h"
#include "windowhelpers.h"

#include <QPushButton>

namespace pomarelle {
namespace {

using design::Control;
using design::Kind;

design::Font comic(double size)
{
    return {QStringLiteral("Comic Sans MS"), size, true};
}

// Every label shares the name Label2 and is told apart by its index; all get the same alignment
// and backStyle.
Control etichetta(int index, double left, double top, double width, double height,
                  const QString &testo, double dimensione)
{
    Control c = design::control(Kind::Label, QStringLiteral("Label2"), index, {}, left, top, width,
                                height, testo, comic(dimensione));
    c.alignment = 2;
    c.backStyle = 0;
    return c;
}

std::vector<Control> controlli(const PomarelleApp &app)
{
    Control avvio = design::control(Kind::CommandButton, QStringLiteral("BottoneAvvio"), -1, {},
                                    3120, 5280, 3225, 1425, QStringLiteral("Avvio"), comic(24));
    // The button's picture comes from the program's own folder.
    avvio.picture = app.programFile(QStringLiteral("immagini/avvio.png"));
    return {
        etichetta(0, 960, 960, 7095, 3735, QStringLiteral("Pomarelle"), 72),
        etichetta(1, 1920, 240, 4935, 855, QStringLiteral("Esercitazioni matematiche"), 18),
        etichetta(2, 240, 5760, 2535, 495, QStringLiteral("31 agosto 2003"), 14.25),
        avvio,
    };
}

} // namespace

FormAvvio::FormAvvio(PomarelleApp &app) : ProgramWindow(QStringLiteral("FormAvvio")), m_app(app) {}

FormAvvio::~FormAvvio() = default;

FormWidget *FormAvvio::buildWindow()
{
    auto *w = new FormWidget(name());
    design::buildControls(w, controlli(m_app));
    windowhelpers::setDesignArea(w, 9915, 7095);
    auto *avvio = qobject_cast<QPushButton *>(w->control(QStringLiteral("BottoneAvvio")));
    // The app sets the pointer of the start button.
    m_app.impostaPuntatore(avvio);
    // Either switch starts: Space, and Enter while the button has the focus.
    avvio->setAutoDefault(true);
    connect(avvio, &QPushButton::clicked, this, &FormAvvio::BottoneAvvio_Click);
    return w;
}

void FormAvvio::onLoad()
{
    setCurrentLanguage(readLangSetting());
    // The random background is chosen only when translateToScreen succeeds; otherwise the design
    // colour stays.
    if (translateToScreen())
        vbctl::setBackColor(widget(), m_app.coloriSuoni().RandomBackColor());
}

void FormAvvio::onActivate()
{
    activateFullScreen(QStringLiteral("BottoneAvvio"));
}

void FormAvvio::BottoneAvvio_Click()
{
    // The menu is shown before the splash unloads.
    m_app.window<FormMenu>().show();
    unload();
}

} // namespace pomarelle
