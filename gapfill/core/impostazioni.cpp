/*
 * Reads and writes the five settings lines. Voci cuts the decoded bytes into items the way a
 * sequential reader does, dimensione turns a size item into a number or a failure, and leggi takes
 * five items in order, falling back to every default on any failure. dimensioneScritta checks a
 * size typed in the font dialog, and righe gives the lines to write back.
 */
#include "gapfill/core/impostazioni.h"

#include "textcodec.h"
#include "vbmath.h"
#include "vbnumbers.h"

#include <QRegularExpression>

#include <optional>

namespace lacunetto {

namespace impostazioni {
namespace {

// Items as a sequential reader takes them, one after another over the lines.
class Voci
{
public:
    explicit Voci(const QString &testo) : m_testo(testo) {}

    // Leading blanks and tabs are skipped, but trailing ones stay in the item, so "arial  " keeps
    // its blanks. An empty line yields an empty item; only the end of the text yields nothing.
    std::optional<QString> prossima()
    {
        while (m_pos < m_testo.size() && (m_testo[m_pos] == u' ' || m_testo[m_pos] == u'\t'))
            ++m_pos;
        if (m_pos >= m_testo.size())
            return std::nullopt;
        const qsizetype inizio = m_pos;
        while (m_pos < m_testo.size() && m_testo[m_pos] != u',' && m_testo[m_pos] != u'\r' &&
               m_testo[m_pos] != u'\n')
            ++m_pos;
        const QString voce = m_testo.sliced(inizio, m_pos - inizio);
        saltaFine();
        return voce;
    }

private:
    // One comma, or one line end (CR LF, LF or CR).
    void saltaFine()
    {
        if (m_pos >= m_testo.size())
            return;
        if (m_testo[m_pos] == u',') {
            ++m_pos;
            return;
        }
        // CR LF is consumed as one end, and a lone CR or LF as one, so "a\r\n\r\nb" gives "a", ""
        // and "b".
        if (m_testo[m_pos] == u'\r' && m_pos + 1 < m_testo.size() && m_testo[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
    }

    QString m_testo;
    qsizetype m_pos = 0;
};

std::optional<int> dimensione(const std::optional<QString> &voce)
{
    if (!voce)
        return std::nullopt;
    const QString t = voce->trimmed();
    // A blank size item counts as 0, which mostrabile then turns into 12.
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    // A value that is not a whole number (" 12.5"), or one outside the 16-bit range, fails the
    // item, and leggi falls back to every default.
    if (!ok || n < -32768 || n > 32767)
        return std::nullopt;
    return n;
}

int mostrabile(int dimensione)
{
    // Only sizes from 6 to 72 are kept: 4 or 100 become the default size, 12.
    return dimensione < kDimensioneMinima || dimensione > kDimensioneMassima
               ? Impostazioni{}.TextFontSize
               : dimensione;
}

} // namespace

Impostazioni leggi(const QByteArray &dati)
{
    // Only the first kMaxBytes bytes are decoded as Windows-1252. Items are read in file order:
    // text font, its size, button font, its size, sound.
    Voci voci(textcodec::fromWindows1252(dati.left(kMaxBytes)));
    const std::optional<QString> testo = voci.prossima();
    const std::optional<int> dimTesto = dimensione(voci.prossima());
    const std::optional<QString> bottoni = voci.prossima();
    const std::optional<int> dimBottoni = dimensione(voci.prossima());
    const std::optional<QString> suoni = voci.prossima();
    // One missing or failed item discards the others too: the defaults come back whole, never
    // mixed with the file's values.
    if (!testo || !dimTesto || !bottoni || !dimBottoni || !suoni)
        return {};
    // The sound item must equal "suoni attivi" exactly; anything else, trailing blanks included,
    // reads as off.
    return {*testo, mostrabile(*dimTesto), *bottoni, mostrabile(*dimBottoni),
            *suoni == QStringLiteral("suoni attivi")};
}

std::optional<int> dimensioneScritta(const QString &testo)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*(\\d{1,3})(?:[.,](\\d*))?\\s*$"));
    const QRegularExpressionMatch m = numero.match(testo);
    if (!m.hasMatch())
        return std::nullopt;
    // The appended "0" gives the decimal part at least one digit: "10,5" becomes "10.50" and "10"
    // becomes "10.0".
    const double valore =
        (m.captured(1) + u'.' + m.captured(2) + u'0').toDouble(); // "10." reads as 10.0
    const auto intera = int(vb::round(valore));
    // The range is checked after rounding, so "5.6" gives 6, while "72.6" rounds to 73 and is
    // refused.
    if (intera < kDimensioneMinima || intera > kDimensioneMassima)
        return std::nullopt;
    return intera;
}

QStringList righe(const Impostazioni &valori)
{
    return {valori.TextFontName, vb::str(valori.TextFontSize), valori.ButtonFontName,
            vb::str(valori.ButtonFontSize),
            valori.SoundOn ? QStringLiteral("suoni attivi") : QStringLiteral("suoni non attivi")};
}

} // namespace impostazioni

} // namespace lacunetto
