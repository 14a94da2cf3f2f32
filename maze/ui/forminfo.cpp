/*
 * Builds the about window from a small design table: a resizable window with a title bar and no
 * close button, whose way out is "Chiudi", back to the level menu. At load it is translated, and
 * if it is still loaded, windowhelpers::sizeToScreen returns the resizer that Form_Resize then
 * drives. Each activation fills the work area and sets the two fixed texts and the translator's
 * lines. Clicking the picture opens the program's document.
 */
#include "maze/ui/forminfo.h"

#include "clsresize.h"
#include "forms/controls.h"
#include "forms/designtable.h"
#include "forms/formwidget.h"
#include "forms/imagebox.h"
#include "languagesupport.h"
#include "maze/ui/formmenu.h"
#include "maze/ui/trivantiapp.h"
#include "navigate.h"
#include "translateform.h"
#include "windowhelpers.h"

#include <QPushButton>

namespace trivanti {

namespace {

using design::Control;
using design::Kind;

constexpr long long kSfondo = 0xC0FFFF;

Control controllo(Kind kind, const QString &name, double left, double top, double width,
                  double height, const QString &caption = {})
{
    return design::control(kind, name, -1, {}, left, top, width, height, caption,
                           design::arial(14.25));
}

std::vector<Control> controlli(const TrivantiApp &app)
{
    std::vector<Control> t;
    t.push_back(controllo(Kind::CommandButton, QStringLiteral("Command1"), 5520, 5040, 2655, 975,
                          QStringLiteral("Chiudi")));
    Control figura = controllo(Kind::Image, QStringLiteral("Image1"), 240, 120, 1575, 615);
    figura.stretch = true;
    figura.picture = app.programFile(QStringLiteral("immagini/info.png"));
    t.push_back(figura);
    Control testo1 = controllo(Kind::Label, QStringLiteral("Label1"), 240, 1200, 3855, 2535);
    testo1.backStyle = 0;
    t.push_back(testo1);
    Control testo2 = controllo(Kind::Label, QStringLiteral("Label3"), 240, 3960, 5055, 2295);
    testo2.backStyle = 0;
    t.push_back(testo2);
    // Label4 alone is opaque, painted in the window's own background colour. It receives the
    // translator's lines.
    Control traduttori = controllo(Kind::Label, QStringLiteral("Label4"), 4920, 1200, 3375, 2535);
    traduttori.backColor = kSfondo;
    t.push_back(traduttori);
    return t;
}

// The program's two texts: what it is, and who it is for.
const QString kTesto1 = QStringLiteral(
    "Trivanti\r\nLabirinti da percorrere con le frecce della tastiera o con uno o due sensori "
    "(scansione), in sedici livelli.");
const QString kTesto2 = QStringLiteral(
    "Programma libero per la scuola primaria. Fai clic sul libro in alto per leggere la scheda "
    "del programma.");

} // namespace

FormInfo::FormInfo(TrivantiApp &app) : Form(QStringLiteral("FormInfo")), m_app(app) {}

FormInfo::~FormInfo() = default;

FormWidget *FormInfo::createWidget()
{
    auto *w = new FormWidget(name());
    // A border to size it by, no buttons to close it: "Chiudi" does that.
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w->setWindowTitle(QStringLiteral("Informazioni su Trivanti"));
    design::buildControls(w, controlli(m_app));
    vbctl::setBackColor(w, kSfondo);
    // The layout's design size, in the same units as the control positions above.
    windowhelpers::setDesignArea(w, 8745, 6510);

    connect(w, &FormWidget::resized, this, &FormInfo::Form_Resize);
    connect(qobject_cast<QPushButton *>(w->control(QStringLiteral("Command1"))),
            &QPushButton::clicked, this, &FormInfo::Command1_Click);
    auto *figura = qobject_cast<ImageBox *>(w->control(QStringLiteral("Image1")));
    windowhelpers::setPointer(figura, m_app.puntatore(), false);
    connect(figura, &ImageBox::clicked, this, &FormInfo::Image1_Click);
    return w;
}

void FormInfo::onLoad()
{
    TranslateForm(widget());
    // Only when still loaded. Otherwise m_resizer stays empty and Form_Resize does nothing.
    if (isLoaded())
        m_resizer = windowhelpers::sizeToScreen(widget(), 75);
}

void FormInfo::Form_Resize()
{
    if (m_resizer)
        m_resizer->ResizeControls();
}

void FormInfo::onActivate()
{
    windowhelpers::fillWorkArea(widget());
    vbctl::setCaption(widget()->control(QStringLiteral("Label1")), kTesto1);
    vbctl::setCaption(widget()->control(QStringLiteral("Label3")), kTesto2);
    // An id whose string is empty adds nothing. If only two ids are defined, for example, Label4
    // shows two lines with no blank ones between them.
    QString righe;
    for (const char *id : {"9996", "9997", "9998", "9999"}) {
        const QString riga = GetLangString(QString::fromLatin1(id));
        if (!riga.isEmpty())
            righe += riga + QStringLiteral("\r\n");
    }
    vbctl::setCaption(widget()->control(QStringLiteral("Label4")), righe);
}

void FormInfo::Command1_Click()
{
    // The menu is shown before this window unloads.
    m_app.window<FormMenu>().show();
    unload();
}

void FormInfo::Image1_Click()
{
    // Opens the program's documento.pdf through Navigate, with this window's widget.
    Navigate(widget(), m_app.programFile(QStringLiteral("documento.pdf")));
}

} // namespace trivanti
