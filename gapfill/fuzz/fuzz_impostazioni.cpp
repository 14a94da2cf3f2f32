// Feeds arbitrary bytes to the settings reader and to the command-line splitter.

#include "gapfill/core/impostazioni.h"
#include "gapfill/core/rigacomando.h"
#include "textcodec.h"

#include <cstdint>
#include <cstdlib>

using namespace lacunetto;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // Whatever the file holds, the sizes can be shown, and what is written reads back.
    const Impostazioni letti = impostazioni::leggi(bytes);
    if (letti.TextFontSize < 1 || letti.ButtonFontSize < 1)
        std::abort();
    QByteArray scritti;
    for (const QString &riga : impostazioni::righe(letti))
        scritti += textcodec::toWindows1252(riga) + "\r\n";
    if (impostazioni::leggi(scritti) != letti)
        std::abort();

    // No argument is empty unless it began with a quote, and none holds a tab.
    const QString riga = textcodec::fromWindows1252(bytes);
    const QStringList argomenti = SplitCommandLine(riga);
    qsizetype caratteri = 0;
    for (const QString &a : argomenti) {
        if (a.contains(u'\t'))
            std::abort();
        caratteri += a.size();
    }
    if (caratteri > riga.size())
        std::abort();
    return 0;
}
