#include "gapfill/ui/stampantetesto.h"

#include "textcodec.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace lacunetto {

namespace {

// Lines fill a page in the font asked for; a page whose longest line would run past the
// printable width (a text in capitals) is printed in a smaller size of it, that page only.
class StampanteQt final : public StampanteTesto
{
public:
    bool inizia(const QString &titolo, const QFont &font) override
    {
        const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
        if (predefinita.isNull())
            return false;
        m_stampante = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
        m_stampante->setDocName(titolo);
        if (!m_pittore.begin(m_stampante.get()))
            return false;
        m_font = QFont(font, m_stampante.get());
        m_pagina.clear();
        m_altezza = 0;
        m_pagine = 0;
        return true;
    }
    void riga(const QString &testo) override
    {
        if (!m_pittore.isActive())
            return;
        // The pages break where the font asked for breaks them, whatever size each gets.
        const QFontMetricsF metriche(m_font, m_stampante.get());
        if (!m_pagina.isEmpty() && m_altezza + metriche.height() > m_pittore.viewport().height()) {
            stampaPagina();
            m_altezza = 0;
        }
        m_pagina.append(testo);
        m_altezza += metriche.lineSpacing();
    }
    void fine() override
    {
        if (!m_pittore.isActive())
            return;
        stampaPagina();
        m_pittore.end();
    }

private:
    void stampaPagina()
    {
        if (m_pagine > 0 && !m_stampante->newPage()) {
            m_pittore.end();
            return;
        }
        ++m_pagine;
        const QFont font = fontDellaPagina();
        m_pittore.setFont(font);
        const QFontMetricsF metriche(font, m_stampante.get());
        qreal y = metriche.ascent();
        for (const QString &r : std::as_const(m_pagina)) {
            m_pittore.drawText(QPointF(0, y), r);
            y += metriche.lineSpacing();
        }
        m_pagina.clear();
    }
    // The font asked for, made smaller until the page's widest line fits the printable width.
    QFont fontDellaPagina() const
    {
        const qreal larghezza = m_pittore.viewport().width();
        QFont font = m_font;
        for (;;) {
            const QFontMetricsF metriche(font, m_stampante.get());
            qreal piuLarga = 0;
            for (const QString &r : m_pagina) {
                // The blank that ends a wrapped line shows nothing.
                qsizetype fine = r.size();
                while (fine > 0 && r.at(fine - 1) == u' ')
                    --fine;
                piuLarga = std::max(piuLarga, metriche.horizontalAdvance(r.left(fine)));
            }
            if (piuLarga <= larghezza || font.pointSizeF() <= 1)
                return font;
            // Widths do not shrink exactly with the size: 2 % a step at least, until it fits.
            font.setPointSizeF(
                std::max(1.0, font.pointSizeF() * std::min(0.98, larghezza / piuLarga)));
        }
    }

    std::unique_ptr<QPrinter> m_stampante;
    QPainter m_pittore;
    QFont m_font;
    QStringList m_pagina; // the lines of the page being filled
    qreal m_altezza = 0;  // what they take in the font asked for
    int m_pagine = 0;     // pages begun
};

} // namespace

std::unique_ptr<StampanteTesto> stampantePredefinita()
{
    return std::make_unique<StampanteQt>();
}

void stampaTesto(StampanteTesto &stampante, const QString &titolo, const QFont &font,
                 const QString &testo)
{
    if (!stampante.inizia(titolo, font))
        return;
    for (const QString &r : textcodec::splitLines(testo))
        stampante.riga(r);
    stampante.fine();
}

} // namespace lacunetto
