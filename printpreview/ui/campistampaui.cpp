/*
 * Binds the print form's number boxes, arrows, check boxes and buttons to an Impaginazione that
 * holds the layout rules. Typed text goes to Impaginazione::cambia, which may return a corrected
 * text. Arrow changes and key releases go to modificata, which asks Impaginazione which fields a
 * change rewrites and shows their new values. Each change that can move the picture ends in
 * anteprimaRichiesta; for W and H this happens only when Impaginazione says a preview is possible.
 * The key filter lets through only the keys FiltraCifre accepts.
 */
#include "printpreview/ui/campistampaui.h"

#include "forms/formwidget.h"
#include "printpreview/ui/updown.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <array>

namespace {

// Ties a field to its text box and its arrows by control name.
struct Legame
{
    Campo campo;
    const char *casella;
    const char *frecce;
};

// The one table that both casella and campoDi search; a field added here is also wired up by the
// constructor.
constexpr std::array<Legame, 5> legami{{
    {Campo::Copie, "txtNCopies", "updNCopies"},
    {Campo::X, "txtPrX", "updPrX"},
    {Campo::Y, "txtPrY", "updPrY"},
    {Campo::W, "txtPrW", "updPrW"},
    {Campo::H, "txtPrH", "updPrH"},
}};

} // namespace

CampiStampaUi::CampiStampaUi(FormWidget *form, Impaginazione &impaginazione)
    : QObject(form), m_form(form), m_imp(impaginazione)
{
    m_proporzioni = qobject_cast<QCheckBox *>(form->control("chkProporzioni"));
    m_centro = qobject_cast<QCheckBox *>(form->control("chkCentro"));
    // Impaginazione starts from the check boxes' states as the form loaded them.
    m_imp.setMantieniProporzioni(m_proporzioni->isChecked());
    m_imp.setAlCentro(m_centro->isChecked());

    for (const Legame &l : legami) {
        QLineEdit *box = casella(l.campo);
        const Campo campo = l.campo;
        box->installEventFilter(this);
        // The field is copied into each lambda, so every connection keeps its own.
        connect(box, &QLineEdit::textChanged, this, [this, campo] { cambiata(campo); });
        auto *frecce = qobject_cast<UpDown *>(form->control(l.frecce));
        // Copies has arrows too, but their changes ask for no recalculation and no preview.
        if (campo != Campo::Copie)
            connect(frecce, &UpDown::changed, this, [this, campo] { modificata(campo); });
    }
    connect(m_proporzioni, &QAbstractButton::clicked, this, &CampiStampaUi::proporzioniCliccate);
    connect(m_centro, &QAbstractButton::clicked, this, &CampiStampaUi::centroCliccato);
    connect(qobject_cast<QAbstractButton *>(form->control("cmdOrigine")), &QAbstractButton::clicked,
            this, &CampiStampaUi::origineCliccata);
    connect(qobject_cast<QAbstractButton *>(form->control("cmdMax")), &QAbstractButton::clicked,
            this, &CampiStampaUi::massimaCliccata);
}

QLineEdit *CampiStampaUi::casella(Campo campo) const
{
    for (const Legame &l : legami) {
        if (l.campo == campo)
            return qobject_cast<QLineEdit *>(m_form->control(QLatin1String(l.casella)));
    }
    return nullptr;
}

Campo CampiStampaUi::campoDi(const QObject *box) const
{
    for (const Legame &l : legami) {
        if (casella(l.campo) == box)
            return l.campo;
    }
    // A box not in the table falls back to Copie; the filter only sees the five boxes it was
    // installed on.
    return Campo::Copie;
}

void CampiStampaUi::scrivi(Campo campo, long long numero)
{
    // setText fires textChanged, so a written value passes through cambiata and
    // Impaginazione::cambia just as typed text does.
    casella(campo)->setText(QString::number(numero));
}

void CampiStampaUi::mostra(const Impaginazione::Scritture &scritture)
{
    // Only the fields Impaginazione reports as changed are rewritten.
    for (Campo campo : scritture)
        scrivi(campo, m_imp.valore(campo));
}

void CampiStampaUi::cambiata(Campo campo)
{
    QLineEdit *box = casella(campo);
    // A returned text replaces the box's own. setText fires textChanged again, so cambia then sees
    // the corrected text too.
    if (const std::optional<QString> corretto = m_imp.cambia(campo, box->text()))
        box->setText(*corretto);
}

void CampiStampaUi::centra()
{
    mostra(m_imp.centra());
}

void CampiStampaUi::modificata(Campo campo)
{
    // Width and height first rework the other dimensions; X and Y need only a new preview; Copie
    // does nothing.
    if (campo == Campo::W || campo == Campo::H) {
        mostra(campo == Campo::W ? m_imp.larghezzaModificata() : m_imp.altezzaModificata());
        if (m_imp.anteprimaPossibile())
            Q_EMIT anteprimaRichiesta();
    } else if (campo == Campo::X || campo == Campo::Y) {
        Q_EMIT anteprimaRichiesta();
    }
}

void CampiStampaUi::proporzioniCliccate()
{
    m_imp.setMantieniProporzioni(m_proporzioni->isChecked());
    // Unticking only records the choice; ticking also makes the sizes proportional at once.
    if (!m_proporzioni->isChecked())
        return;
    mostra(m_imp.proporzioniAttivate());
    if (m_imp.anteprimaPossibile())
        Q_EMIT anteprimaRichiesta();
}

void CampiStampaUi::centroCliccato()
{
    const bool centro = m_centro->isChecked();
    m_imp.setAlCentro(centro);
    // With centring on, the position cannot be typed or reset to the origin; these controls are
    // enabled again when it is off.
    for (const char *name : {"txtPrX", "txtPrY", "updPrX", "updPrY", "cmdOrigine"}) {
        if (auto *w = qobject_cast<QWidget *>(m_form->control(QLatin1String(name))))
            w->setEnabled(!centro);
    }
    if (centro)
        Q_EMIT anteprimaRichiesta();
}

void CampiStampaUi::origineCliccata()
{
    mostra(m_imp.origine());
    Q_EMIT anteprimaRichiesta();
}

void CampiStampaUi::massimaCliccata()
{
    mostra(m_imp.massima());
    Q_EMIT anteprimaRichiesta();
}

bool CampiStampaUi::eventFilter(QObject *watched, QEvent *event)
{
    // Only the line edits the filter was installed on are handled; any other object passes
    // untouched.
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys that type nothing, and the focus keys, reach the box as they are.
        if (key->text().isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        const Campo campo = campoDi(box);
        // Only the first character of the key's text is checked.
        const int ascii = key->text().at(0).unicode();
        // tutto means the whole non-empty text is selected, so the key will replace it.
        const bool tutto = !box->text().isEmpty() && box->selectedText() == box->text();
        // The caret of a selection is where it starts.
        const int caret = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
        // When FiltraCifre returns 0 the key is refused: the event is consumed and never reaches
        // the box.
        return FiltraCifre(ascii, ammetteMeno(campo), box->text(), caret, tutto) == 0;
    }
    // A release ends a keystroke. Auto-repeat releases are skipped, so a held key recalculates
    // only once, when it is let go.
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
        modificata(campoDi(box));
    }
    return false;
}
