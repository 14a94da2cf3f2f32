#include "gapfill/ui/stampantetesto.h"

#include "textcodec.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace lacunetto {

namespace {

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
        m_pittore.setFont(QFont(font, m_stampante.get()));
        m_y = 0;
        return true;
    }
    void riga(const QString &testo) override
    {
        if (!m_pittore.isActive())
            return;
        const QFontMetrics metriche = m_pittore.fontMetrics();
        const int pagina = m_pittore.viewport().height();
        if (m_y > 0 && m_y + metriche.height() > pagina) {
            if (!m_stampante->newPage())
                return;
            m_y = 0;
        }
        m_pittore.drawText(0, m_y + metriche.ascent(), testo);
        m_y += metriche.lineSpacing();
    }
    void fine() override
    {
        if (m_pittore.isActive())
            m_pittore.end();
    }

private:
    std::unique_ptr<QPrinter> m_stampante;
    QPainter m_pittore;
    int m_y = 0;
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
