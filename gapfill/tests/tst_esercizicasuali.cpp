#include "simulazione.h"

#include <QRandomGenerator>
#include <QTest>

#include <random>

namespace {

class ScelteCasuali final : public Scelte
{
public:
    explicit ScelteCasuali(unsigned seme) : m_motore(seme) {}
    int fino(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_motore); }
    bool finite() const override { return false; }

private:
    std::mt19937 m_motore;
};

} // namespace

// Random texts and random runs of actions, checked after every step. A failure names its seed;
// LACUNETTO_SEME=<seed> runs that one case again.
class EserciziCasualiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomRuns()
    {
        const QByteArray scelto = qgetenv("LACUNETTO_SEME");
        const unsigned primo =
            scelto.isEmpty() ? QRandomGenerator::global()->generate() : scelto.toUInt();
        const int casi = scelto.isEmpty() ? 300 : 1;
        qInfo("first seed %u", primo);
        for (int caso = 0; caso < casi; ++caso) {
            const unsigned seme = primo + static_cast<unsigned>(caso);
            ScelteCasuali scelte(seme);
            Simulazione simulazione(Simulazione::testoCasuale(scelte), scelte, seme);
            std::optional<QString> errore = simulazione.apri();
            while (!errore && simulazione.passi() < 150)
                errore = simulazione.passo();
            if (errore)
                QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seme).arg(*errore)));
        }
    }
};

QTEST_GUILESS_MAIN(EserciziCasualiTest)
#include "tst_esercizicasuali.moc"
