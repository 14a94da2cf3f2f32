/*
 * Implements the printer list over Qt's QPrinterInfo and QPrinter. accetta reconciles the offered
 * settings with what capacita reports and with the printer's defaults. dispositivo builds a
 * DispositivoQt set up with those settings and returns it only when it is ready to print. Each
 * device opens a QPainter on its QPrinter in iniziaDocumento and ends it in chiudiDocumento, with
 * no page break in between, so each document is one page.
 */
#include "printpreview/core/stampantiqt.h"

#include "vbmath.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Compares with QPageSize::isEquivalentTo, so sizes match by dimensions, not by name.
bool contiene(const QList<QPageSize> &carte, const QPageSize &carta)
{
    for (const QPageSize &c : carte) {
        if (c.isEquivalentTo(carta))
            return true;
    }
    return false;
}

class DispositivoQt : public DispositivoStampa
{
public:
    DispositivoQt(const QString &nome, const ImpostazioniStampante &imp)
        : m_printer(QPrinter::HighResolution)
    {
        m_printer.setPrinterName(nome);
        // An invalid paper means "not given", so the printer keeps its own.
        if (imp.carta.isValid())
            m_printer.setPageSize(imp.carta);
        // Any orientation other than 2, 0 included, prints portrait; likewise any colour other
        // than 1 prints in colour.
        m_printer.setPageOrientation(imp.orientamento == 2 ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
        m_printer.setColorMode(imp.colore == 1 ? QPrinter::GrayScale : QPrinter::Color);
        // One copy per device: copies are printed as separate documents.
        m_printer.setCopyCount(1);
        m_printer.setFullPage(false);
        // The printable area is the sheet less the printer's own margins, nothing more.
        const QPageLayout layout = m_printer.pageLayout();
        m_printer.setPageMargins(layout.minimumMargins(), layout.units());
    }

    bool pronto() const
    {
        return m_printer.isValid() && !areaMm().isEmpty() && !areaPixel().isEmpty();
    }

    QSize areaMm() const override
    {
        const QRectF mm = m_printer.pageLayout().paintRect(QPageLayout::Millimeter);
        return {static_cast<int>(vb::round(mm.width())), static_cast<int>(vb::round(mm.height()))};
    }

    QSize areaPixel() const override
    {
        return m_printer.pageRect(QPrinter::DevicePixel).toRect().size();
    }

    int iniziaDocumento(const QString &titolo) override
    {
        // Shared by every device, so job numbers keep rising across devices, starting at 1.
        static int lavori = 0;
        m_printer.setDocName(titolo);
        return m_painter.begin(&m_printer) ? ++lavori : -1;
    }

    // A document here is a single page, so starting a page only checks that the document started.
    int iniziaPagina() override { return m_painter.isActive() ? 1 : 0; }

    int disegna(const QRect &dest, const QImage &immagine) override
    {
        if (!m_painter.isActive() || immagine.isNull())
            return 0;
        m_painter.drawImage(dest, immagine);
        // The picture's row count stands for the rows drawn, as the spooler-style contract
        // expects.
        return immagine.height();
    }

    int chiudiPagina() override
    {
        return m_painter.isActive() && m_printer.printerState() != QPrinter::Error ? 1 : 0;
    }

    int chiudiDocumento() override { return m_painter.isActive() && m_painter.end() ? 1 : 0; }

    // Aborting first discards the job; the painter is then ended only if it is still active.
    void annullaDocumento() override
    {
        m_printer.abort();
        if (m_painter.isActive())
            m_painter.end();
    }

private:
    QPrinter m_printer;
    QPainter m_painter;
};

} // namespace

QStringList StampantiQt::elenco() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString StampantiQt::predefinita() const
{
    return QPrinterInfo::defaultPrinterName();
}

bool StampantiQt::esiste(const QString &nome) const
{
    return !nome.isEmpty() && !QPrinterInfo::printerInfo(nome).isNull();
}

ImpostazioniStampante StampantiQt::accetta(const QString &nome,
                                           const ImpostazioniStampante &offerte) const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
    const CapacitaStampante cap = capacita(nome);
    ImpostazioniStampante out;
    // For example, an offered 0 or 3 becomes 1 (portrait), while 2 stays landscape.
    out.orientamento =
        (offerte.orientamento == 1 || offerte.orientamento == 2) ? offerte.orientamento : 1;
    // Paper falls back to the printer's default when it is not given or is not among the supported
    // sizes.
    out.carta = offerte.carta.isValid() && contiene(cap.carte, offerte.carta)
                    ? offerte.carta
                    : info.defaultPageSize();
    out.copie = offerte.copie >= 1 ? offerte.copie : 1;
    const bool coloreDefault = info.defaultColorMode() == QPrinter::Color;
    // A requested mode is kept only when supported. Offering colour (2) to a printer with no
    // colour mode gives the printer's default, which may be grey (1).
    if (offerte.colore == 2 && cap.colore)
        out.colore = 2;
    else if (offerte.colore == 1 && cap.grigio)
        out.colore = 1;
    else
        out.colore = coloreDefault ? 2 : 1;
    return out;
}

CapacitaStampante StampantiQt::capacita(const QString &nome) const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(nome);
    CapacitaStampante cap;
    cap.carte = info.supportedPageSizes();
    const QList<QPrinter::ColorMode> modi = info.supportedColorModes();
    cap.colore = modi.contains(QPrinter::Color);
    cap.grigio = modi.contains(QPrinter::GrayScale);
    return cap;
}

std::unique_ptr<DispositivoStampa> StampantiQt::dispositivo(const QString &nome,
                                                            const ImpostazioniStampante &imp) const
{
    if (!esiste(nome))
        return nullptr;
    auto d = std::make_unique<DispositivoQt>(nome, imp);
    if (!d->pronto())
        return nullptr;
    return d;
}
