/*
 * Builds the name window from its design table, sets its background and pointer, and wires the
 * start button and Enter in the name box to StartExercise. That call stores the trimmed name in
 * the shared state, loads and shows the exercise window, unloads this one and restarts the clock.
 */
#include "gapfill/ui/formavvio.h"

#include "gapfill/ui/formlacunetto.h"
#include "gapfill/ui/lacunettoapp.h"
#include "gapfill/ui/progetti.h"

#include "forms/controls.h"
#include "forms/formwidget.h"
#include "languagesupport.h"
#include "windowhelpers.h"

#include <QLineEdit>
#include <QPoint>
#include <QPushButton>

namespace lacunetto {

FormAvvio::FormAvvio(LacunettoApp &app) : ProgramWindow(QStringLiteral("FormAvvio")), m_app(app) {}

FormWidget *FormAvvio::buildWindow()
{
    auto *w = new FormWidget(name());
    m_app.preparaFinestra(w);
    design::buildControls(w, progetti::FormAvvio(m_app.immagine(QStringLiteral("avvio.png"))));
    vbctl::setBackColor(w, 0xFFFF00);
    windowhelpers::setDesignArea(w, progetti::kAvvioLarghezza, progetti::kAvvioAltezza);

    auto *avvio = qobject_cast<QPushButton *>(w->control(QStringLiteral("BottoneAvvio")));
    // Enter with the focus on the button starts, as Space does.
    avvio->setAutoDefault(true);
    windowhelpers::setPointer(avvio, m_app.immagine(QStringLiteral("puntatore.png")), false,
                              QPoint(2, 2));
    // Two ways to start: a click on the button, or Enter typed in the name box Text1.
    connect(avvio, &QPushButton::clicked, this, &FormAvvio::StartExercise);
    connect(qobject_cast<QLineEdit *>(w->control(QStringLiteral("Text1"))),
            &QLineEdit::returnPressed, this, &FormAvvio::StartExercise);
    return w;
}

void FormAvvio::onLoad()
{
    // A language already chosen is kept; the setting is read only when none is set.
    if (CurrentLanguage().isEmpty())
        setCurrentLanguage(readLangSetting());
    if (translateToScreen())
        vbctl::setBackColor(widget(), m_app.coloriSuoni().RandomBackColor());
}

void FormAvvio::onActivate()
{
    activateFullScreen(QStringLiteral("Text1"));
}

void FormAvvio::StartExercise()
{
    auto *nome = qobject_cast<QLineEdit *>(widget()->control(QStringLiteral("Text1")));
    m_app.stato.ChildName = nome->text().trimmed();
    // The exercise window is loaded before this one unloads: with no window loaded the program
    // would end.
    FormLacunetto &esercizio = m_app.window<FormLacunetto>();
    esercizio.load();
    unload();
    esercizio.show();
    m_app.orologio.riparti();
}

} // namespace lacunetto
