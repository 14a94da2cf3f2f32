/*
 * Runs Simulazione over random and hand-made inputs. Each case seeds one ScelteCasuali, builds the
 * simulation from a text and that same source of choices, calls apri() once, then calls passo()
 * until a step limit or the first error. An error fails the test with its seed. randomRuns makes
 * its texts with Simulazione::testoCasuale, while strangeFiles feeds odd raw files.
 */
#include "gapfill/tests/simulazione.h"

#include <QRandomGenerator>
#include <QTest>

#include <random>

using namespace lacunetto;

namespace {

// Seeded choices: the same seed gives the same sequence of answers from fino, hence the same text
// and the same run of actions.
class ScelteCasuali final : public Scelte
{
public:
    explicit ScelteCasuali(unsigned seme) : m_motore(seme) {}
    // Picks uniformly in 0..n-1, so fino(6) gives one of 0 to 5; only the engine keeps state
    // between calls.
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
        // Without LACUNETTO_SEME the first seed is random and 300 cases run; with it, toUInt
        // parses the value and only that one case runs.
        const unsigned primo =
            scelto.isEmpty() ? QRandomGenerator::global()->generate() : scelto.toUInt();
        const int casi = scelto.isEmpty() ? 300 : 1;
        qInfo("first seed %u", primo);
        for (int caso = 0; caso < casi; ++caso) {
            // Seeds follow on from the first, so the seed in a failure message is the exact value
            // to set again; unsigned addition wraps past the maximum.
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

    // Files no teacher writes: each gives an exercise or is refused, and every action after
    // it keeps the checks.
    void strangeFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QByteArray tuttiIByte;
        for (int i = 0; i < 1024; ++i)
            tuttiIByte.append(static_cast<char>(i % 256));
        // 13 bytes a line times 770000 lines is just over 10 MB.
        const QByteArray dieciMega =
            QByteArray("T\r\n") + QByteArray("abc #w# def\r\n").repeated(770000);
        QTest::newRow("every byte") << tuttiIByte;
        // The explicit size keeps the bytes after each NUL, where the plain literal constructor
        // would stop at the first one.
        QTest::newRow("NUL bytes") << QByteArray("T\0itolo\r\n#a\0b# c\0\r\n\0", 21);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only a parameter line") << QByteArray("#PAR=x");
        QTest::newRow("200 marks") << QByteArray("T\r\n") + QByteArray("#w# ").repeated(200);
        QTest::newRow("10 MB of lines") << dieciMega;
        QTest::newRow("10 MB on one line") << QByteArray("T\n") + QByteArray(10'000'000, 'x');
        QTest::newRow("one open mark of 10 MB") << QByteArray("T\n#") + QByteArray(10'000'000, 'x');
        QTest::newRow("CR only") << QByteArray("T\r#a# b\r######\r#c#\r");
    }
    void strangeFiles()
    {
        QFETCH(QByteArray, file);
        // Each preparation reads a huge file again: fewer steps there.
        const int passi = file.size() > 1'000'000 ? 8 : 40;
        for (unsigned seme = 1; seme <= 2; ++seme) {
            ScelteCasuali scelte(seme);
            Simulazione simulazione(file, scelte, seme);
            std::optional<QString> errore = simulazione.apri();
            while (!errore && simulazione.passi() < passi)
                errore = simulazione.passo();
            if (errore)
                QFAIL(qPrintable(QStringLiteral("seed %1, %2").arg(seme).arg(*errore)));
        }
    }
};

QTEST_GUILESS_MAIN(EserciziCasualiTest)
#include "tst_esercizicasuali.moc"
