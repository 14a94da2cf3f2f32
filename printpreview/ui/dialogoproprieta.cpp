/*
 * Builds the printer properties dialog from the current settings and the printer's capabilities,
 * then reads the user's choices back as a settings value. The constructor fills the paper list,
 * enables only the colour modes the printer reports, and checks one button of each pair.
 * impostazioni() starts from the settings it was given and overwrites only orientation, paper,
 * colour and copies.
 */
#include "printpreview/ui/dialogoproprieta.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace {

// The two buttons of one choice, in a group of their own: orientation and colour must never
// unset each other.
QWidget *coppia(QRadioButton *a, QRadioButton *b, QWidget *parent)
{
    // The group belongs to the row widget, so it is deleted with it; buttons in a QButtonGroup are
    // exclusive only within that group.
    auto *w = new QWidget(parent);
    auto *gruppo = new QButtonGroup(w);
    gruppo->addButton(a);
    gruppo->addButton(b);
    auto *l = new QHBoxLayout(w);
    // Zero margins line the pair up with the other fields of the form, and the stretch keeps both
    // buttons at the left.
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(a);
    l->addWidget(b);
    l->addStretch();
    return w;
}

} // namespace

DialogoProprieta::DialogoProprieta(const QString &stampante, const ImpostazioniStampante &imp,
                                   const CapacitaStampante &capacita, QWidget *parent)
    : QDialog(parent), m_iniziali(imp), m_carte(capacita.carte),
      m_verticale(new QRadioButton(QStringLiteral("&Verticale"), this)),
      m_orizzontale(new QRadioButton(QStringLiteral("&Orizzontale"), this)),
      m_carta(new QComboBox(this)), m_colori(new QRadioButton(QStringLiteral("A &colori"), this)),
      m_grigi(new QRadioButton(QStringLiteral("In scala di &grigi"), this)),
      m_copie(new QSpinBox(this))
{
    setObjectName(QStringLiteral("DialogoProprieta"));
    setWindowTitle(QStringLiteral("Proprietà - %1").arg(stampante));

    // A paper the printer does not list is added, so the dialog never changes it unasked.
    if (imp.carta.isValid() &&
        std::none_of(m_carte.cbegin(), m_carte.cend(),
                     [&](const QPageSize &c) { return c.isEquivalentTo(imp.carta); }))
        m_carte.prepend(imp.carta);
    // Items are added in m_carte's order, so a combo index is also an index into m_carte, which
    // impostazioni() relies on.
    for (const QPageSize &c : std::as_const(m_carte)) {
        m_carta->addItem(c.name());
        if (imp.carta.isValid() && c.isEquivalentTo(imp.carta))
            m_carta->setCurrentIndex(m_carta->count() - 1);
    }
    // With no papers the combo stays empty, currentIndex() is -1 and impostazioni() keeps the
    // initial paper.
    m_carta->setEnabled(m_carte.size() > 1);

    m_colori->setEnabled(capacita.colore);
    m_grigi->setEnabled(capacita.grigio);

    // The value is clamped before it is set: a stored 0 shows as 1 and 1500 as 999.
    m_copie->setRange(1, 999);
    m_copie->setValue(std::clamp(imp.copie, 1, 999));

    auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The texts are set explicitly, so the buttons read in Italian whatever Qt translation is
    // loaded.
    pulsanti->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Orientamento:"), coppia(m_verticale, m_orizzontale, this));
    form->addRow(QStringLiteral("Formato c&arta:"), m_carta);
    form->addRow(QStringLiteral("Stampa:"), coppia(m_colori, m_grigi, this));
    form->addRow(QStringLiteral("Numero di co&pie:"), m_copie);
    form->addRow(pulsanti);

    // Both choices start from the current settings (once each pair has its own group).
    (imp.orientamento == 2 ? m_orizzontale : m_verticale)->setChecked(true);
    (imp.colore == 1 || !capacita.colore ? m_grigi : m_colori)->setChecked(true);
}

ImpostazioniStampante DialogoProprieta::impostazioni() const
{
    // Copying first keeps every field the dialog does not show.
    ImpostazioniStampante out = m_iniziali;
    // Landscape is stored as 2 and portrait as 1, and grey as 1 and colour as 2, the same values
    // the constructor reads.
    out.orientamento = m_orizzontale->isChecked() ? 2 : 1;
    if (m_carta->currentIndex() >= 0)
        out.carta = m_carte.at(m_carta->currentIndex());
    out.colore = m_grigi->isChecked() ? 1 : 2;
    out.copie = m_copie->value();
    return out;
}
