// Any bytes as a text file, then a script of actions on the exercise made from it, with the
// same checks as the property test. Layout of an input: two bytes giving the file's length
// (low byte first), the file, then one choice a byte.

#include "gapfill/tests/simulazione.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace lacunetto;

namespace {

class ScelteDaByte final : public Scelte
{
public:
    ScelteDaByte(const uint8_t *dati, size_t quanti) : m_dati(dati), m_quanti(quanti) {}
    int fino(int n) override { return m_pos < m_quanti ? m_dati[m_pos++] % n : 0; }
    bool finite() const override { return m_pos >= m_quanti; }

private:
    const uint8_t *m_dati;
    size_t m_quanti;
    size_t m_pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t lunghezza = std::min<size_t>(data[0] | (data[1] << 8), size - 2);
    const QByteArray file(reinterpret_cast<const char *>(data + 2),
                          static_cast<qsizetype>(lunghezza));
    ScelteDaByte scelte(data + 2 + lunghezza, size - 2 - lunghezza);
    Simulazione simulazione(file, scelte, 1);
    std::optional<QString> errore = simulazione.apri();
    while (!errore && !scelte.finite())
        errore = simulazione.passo();
    if (errore) {
        std::fprintf(stderr, "%s\n", qPrintable(*errore));
        std::abort();
    }
    return 0;
}
