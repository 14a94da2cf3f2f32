#pragma once

#include "misure.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

// Google Benchmark runs with targets: after each benchmark's table line, its target line
// (misure::Obiettivi), and the run's exit status says whether every target was met.
namespace misure {

struct ObiettivoBenchmark
{
    // `nome`: a benchmark's name, or the start of several ("generaLivello/"). `massimo`: in
    // the benchmark's time unit, or in the counter's own. `contatore`: "" for the real time of
    // an iteration, averaged.
    ObiettivoBenchmark(std::string nome, double massimo, std::string contatore = {},
                       std::string unita = "ms")
        : nome(std::move(nome)), massimo(massimo), contatore(std::move(contatore)),
          unita(std::move(unita))
    {
    }

    std::string nome;
    double massimo;
    std::string contatore;
    std::string unita;
};

class ReporterConObiettivi final : public benchmark::ConsoleReporter
{
public:
    explicit ReporterConObiettivi(std::vector<ObiettivoBenchmark> obiettivi)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None),
          m_obiettivi(std::move(obiettivi))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        GetOutputStream().flush();
        for (const Run &run : runs) {
            const std::string nome = run.benchmark_name();
            for (const ObiettivoBenchmark &o : m_obiettivi) {
                if (nome.rfind(o.nome, 0) != 0 || run.run_type != Run::RT_Iteration)
                    continue;
                const std::string cosa =
                    "  " + nome + (o.contatore.empty() ? "" : " " + o.contatore);
                if (run.error_occurred) {
                    obiettivi.massimo(cosa.c_str(), 1, 0, "failed run");
                    continue;
                }
                const auto contatore = run.counters.find(o.contatore);
                const double valore = o.contatore.empty()               ? run.GetAdjustedRealTime()
                                      : contatore == run.counters.end() ? 0
                                                                        : contatore->second.value;
                obiettivi.massimo(cosa.c_str(), valore, o.massimo, o.unita.c_str());
            }
        }
        std::fflush(stdout);
    }

    Obiettivi obiettivi;

private:
    std::vector<ObiettivoBenchmark> m_obiettivi;
};

// Runs this program's benchmarks (command-line flags as Google Benchmark's) against
// `obiettivi`; what main() returns.
inline int eseguiConObiettivi(int argc, char **argv, std::vector<ObiettivoBenchmark> obiettivi)
{
    std::printf("%s\n", carico().constData());
    benchmark::Initialize(&argc, argv);
    ReporterConObiettivi reporter(std::move(obiettivi));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.obiettivi.esito();
}

} // namespace misure
