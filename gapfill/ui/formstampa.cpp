/*
 * Shows the worksheet for the current exercise and prints it. Each activation rebuilds the sheet
 * from the exercise window's state, the child's name and the elapsed time. The print button
 * rebuilds it as final in verification, then wraps and prints it; the exit button hides this
 * window and reopens the exercise.
 */
#include "gapfill/ui/formstampa.h"

#include "gapfill/core/scheda.h"
#include "gapfill/ui/formlacunetto.h"
#include "gapfill/ui/lacunettoapp.h"
#include "gapfill/ui/progetti.h"
#include "gapfill/ui/stampantetesto.h"

#include "clsresize.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "forms/multilinetextbox.h"
#include "languagesupport.h"
#include "translateform.h"
#include "windowhelpers.h"

#include <QEvent>
#include <QPushButton>

namespace lacunetto {

FormStampa::FormStampa(LacunettoApp &app) : Form(QStringLiteral("formStampa")), m_app(app) {}

FormStampa::~FormStampa() = default;

FormWidget *FormStampa::createWidget()
{
    auto *w = new FormWidget(name());
    m_app.preparaFinestra(w);
    w->setWindowTitle(QStringLiteral("Common Dialogs Example"));
    design::buildControls(w, progetti::formStampa(m_app.immagine(QStringLiteral("stampa.png")),
                                                  m_app.immagine(QStringLiteral("esci.png"))));
    vbctl::setBackColor(w, 0xFFFF00);
    windowhelpers::setDesignArea(w, progetti::kStampaLarghezza, progetti::kStampaAltezza);
    // The resizer is made in onLoad; resizes before it are skipped.
    connect(w, &FormWidget::resized, this, [this] {
        if (m_resizer)
            m_resizer->ResizeControls();
    });
    // The sheet's focus is watched so that in verification it can be pushed on to the print
    // button.
    w->control(QStringLiteral("txtCD"))->installEventFilter(this);
    for (const char *nome : {"btnCD", "BottoneEsci"})
        qobject_cast<QPushButton *>(w->control(QString::fromLatin1(nome)))->setAutoDefault(true);
    connect(qobject_cast<QPushButton *>(w->control(QStringLiteral("btnCD"))), &QPushButton::clicked,
            this, &FormStampa::btnCD_Click);
    connect(qobject_cast<QPushButton *>(w->control(QStringLiteral("BottoneEsci"))),
            &QPushButton::clicked, this, &FormStampa::BottoneEsci_Click);
    return w;
}

void FormStampa::onLoad()
{
    TranslateForm(widget());
    if (!isLoaded())
        return;
    m_resizer = windowhelpers::sizeToScreen(widget(), 75);
}

void FormStampa::onActivate()
{
    widget()->fillScreen();
    auto *foglio = qobject_cast<MultiLineTextBox *>(widget()->control(QStringLiteral("txtCD")));
    // The sheet starts empty and editable on each activation, then gets the draft.
    foglio->clear();
    foglio->setEnabled(true);
    FaiScheda1(false);
    // A switch press leaves the sheet: a child cannot start a print by accident.
    qobject_cast<QWidget *>(widget()->control(QStringLiteral("BottoneEsci")))->setFocus();
}

void FormStampa::FaiScheda1(bool Definitivo)
{
    auto *foglio = qobject_cast<MultiLineTextBox *>(widget()->control(QStringLiteral("txtCD")));
    QFont font = foglio->font();
    // The sheet uses the exercise's saved text font, family and whole size.
    font.setFamily(m_app.stato.TextFontName);
    font.setPointSize(m_app.stato.TextFontSize);
    foglio->setFont(font);
    const DatiScheda dati =
        datiScheda(m_app.window<FormLacunetto>().esercizio(), m_app.stato.ChildName,
                   m_app.orologio.TempoTrascorsoStringa(), &GetLangString);
    foglio->setText(lacunetto::FaiScheda1(dati, Definitivo));
}

void FormStampa::btnCD_Click()
{
    // In verification the sheet is rebuilt as final before printing; otherwise the text as shown,
    // edits included, is printed.
    if (m_app.window<FormLacunetto>().esercizio().TestMode())
        FaiScheda1(true);
    auto *foglio = qobject_cast<MultiLineTextBox *>(widget()->control(QStringLiteral("txtCD")));
    QFont font = foglio->font();
    font.setFamily(m_app.stato.TextFontName);
    font.setPointSize(m_app.stato.TextFontSize);
    // The printer comes from the app for this one print and is released when the method returns.
    const std::unique_ptr<StampanteTesto> stampante = m_app.stampante();
    // Lines are wrapped to a width taken from the font size before printing.
    stampaTesto(*stampante, QStringLiteral("Lacunetto"), font,
                WrapText(foglio->text(), larghezzaRiga(m_app.stato.TextFontSize)));
}

void FormStampa::BottoneEsci_Click()
{
    // Hidden rather than unloaded, then the exercise is reopened.
    hide();
    m_app.window<FormLacunetto>().chiudiScheda();
}

bool FormStampa::eventFilter(QObject *watched, QEvent *event)
{
    // A test sheet cannot be edited: the focus goes on to "Stampa".
    if (event->type() == QEvent::FocusIn && m_app.window<FormLacunetto>().esercizio().TestMode())
        qobject_cast<QWidget *>(widget()->control(QStringLiteral("btnCD")))->setFocus();
    // The event always goes on to the base filter.
    return Form::eventFilter(watched, event);
}

} // namespace lacunetto
