#include "gapfill/ui/dialogofont.h"

#include "gapfill/core/impostazioni.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QValidator>

namespace lacunetto {

namespace {

// What the size box takes while a size is typed: digits, and at most one decimal mark with
// digits after it. Only a size the dialog offers is a finished one.
class ValidatoreDimensione : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &testo, int &) const override
    {
        static const QRegularExpression scrivendo(QStringLiteral("^\\d{0,3}([.,]\\d{0,3})?$"));
        if (!scrivendo.match(testo).hasMatch())
            return Invalid;
        return impostazioni::dimensioneScritta(testo) ? Acceptable : Intermediate;
    }
};

} // namespace

DialogoFont::DialogoFont(const QFont &iniziale, QWidget *owner) : QFontDialog(owner)
{
    setOption(DontUseNativeDialog);
    setCurrentFont(iniziale);
    // Qt names none of them: the size box is the one that takes whole numbers.
    for (auto *casella : findChildren<QLineEdit *>()) {
        if (qobject_cast<const QIntValidator *>(casella->validator()))
            m_dimensione = casella;
    }
    m_campione = findChild<QLineEdit *>(QStringLiteral("qt_fontDialog_sampleEdit"));
    auto *pulsanti = findChild<QDialogButtonBox *>();
    m_ok = pulsanti ? pulsanti->button(QDialogButtonBox::Ok) : nullptr;
    if (!m_dimensione || !m_campione || !m_ok)
        return;
    m_dimensione->setValidator(new ValidatoreDimensione(m_dimensione));
    // After the dialog's own handlers, which take the text for a whole number.
    connect(m_dimensione, &QLineEdit::textChanged, this, &DialogoFont::aggiorna);
    connect(this, &QFontDialog::currentFontChanged, this, &DialogoFont::aggiorna);
    // A finished size shows as the whole number it stands for, so the dialog's own reading of
    // the box agrees with it when another font or style is chosen.
    connect(m_dimensione, &QLineEdit::editingFinished, this, [this] {
        if (const std::optional<int> punti = dimensione())
            m_dimensione->setText(QString::number(*punti));
    });
    aggiorna();
}

void DialogoFont::done(int risultato)
{
    if (risultato == Accepted && m_dimensione) {
        if (!dimensione())
            return;
        aggiorna();
    }
    QFontDialog::done(risultato);
}

std::optional<int> DialogoFont::dimensione() const
{
    return impostazioni::dimensioneScritta(m_dimensione->text());
}

void DialogoFont::aggiorna()
{
    const std::optional<int> punti = dimensione();
    m_ok->setEnabled(punti.has_value());
    if (punti && m_campione->font().pointSize() != *punti) {
        QFont f = m_campione->font();
        f.setPointSize(*punti);
        m_campione->setFont(f);
    }
}

} // namespace lacunetto
