/*
 * Builds the about window once, keeps its controls scaled to the window through a resizer, and
 * refills the captions on every activation: fixed credit and description lines, then up to four
 * translator lines read from the language file. Chiudi unloads the window.
 */
#include "gapfill/ui/forminfo.h"

#include "gapfill/ui/lacunettoapp.h"
#include "gapfill/ui/progetti.h"

#include "clsresize.h"
#include "forms/controls.h"
#include "forms/formwidget.h"
#include "languagesupport.h"
#include "picturefile.h"
#include "translateform.h"
#include "windowhelpers.h"

#include <QPushButton>

namespace lacunetto {

FormInfo::FormInfo(LacunettoApp &app) : Form(QStringLiteral("FormInfo")), m_app(app) {}

FormInfo::~FormInfo() = default;

FormWidget *FormInfo::createWidget()
{
    auto *w = new FormWidget(name());
    w->setWindowIcon(readIcon(m_app.immagine(QStringLiteral("lacunetto.png"))));
    // A title bar without a control box: "Chiudi" is the way out.
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    design::buildControls(w, progetti::FormInfo());
    vbctl::setBackColor(w, 0xC0FFFF);
    windowhelpers::setDesignArea(w, progetti::kInfoLarghezza, progetti::kInfoAltezza);
    // The resizer exists only after onLoad; a resize before that is skipped.
    connect(w, &FormWidget::resized, this, [this] {
        if (m_resizer)
            m_resizer->ResizeControls();
    });
    auto *chiudi = qobject_cast<QPushButton *>(w->control(QStringLiteral("Command1")));
    chiudi->setAutoDefault(true);
    connect(chiudi, &QPushButton::clicked, this, &Form::unload);
    return w;
}

void FormInfo::onLoad()
{
    // Translation runs first; if the window is no longer loaded afterwards, no resizer is made.
    TranslateForm(widget());
    if (!isLoaded())
        return;
    m_resizer = windowhelpers::sizeToScreen(widget(), 75);
}

void FormInfo::onActivate()
{
    windowhelpers::fillWorkArea(widget());
    // Lines are joined with CR LF, and the translator block ends with one.
    const QString a = QStringLiteral("\r\n");
    vbctl::setCaption(widget()->control(QStringLiteral("Label1")),
                      QStringLiteral("Software di") + a +
                          QStringLiteral("la squadra Tralvi, programmi per la scuola primaria") +
                          a);
    vbctl::setCaption(widget()->control(QStringLiteral("Label2")), QString());
    vbctl::setCaption(
        widget()->control(QStringLiteral("Label3")),
        QStringLiteral("Lacunetto: testi con le parole da completare.") + a +
            QStringLiteral("L'insegnante scrive i testi, il bambino trova le parole.") + a +
            QStringLiteral("La guida è nel menu Informazioni, alla voce documentazione."));
    QString traduttori;
    // Each language id with a text adds one line; ids without text add nothing, so when all four
    // are empty Label4 is cleared.
    for (const char *id : {"9996", "9997", "9998", "9999"}) {
        const QString riga = GetLangString(QString::fromLatin1(id));
        if (!riga.isEmpty())
            traduttori += riga + a;
    }
    vbctl::setCaption(widget()->control(QStringLiteral("Label4")), traduttori);
    // Focus starts on the close button, so Enter or Space leaves at once.
    qobject_cast<QWidget *>(widget()->control(QStringLiteral("Command1")))->setFocus();
}

} // namespace lacunetto
