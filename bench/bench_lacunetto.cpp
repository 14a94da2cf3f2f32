// Lacunetto's rules on a long text (31,000 characters, 121 holes), with their targets, e.g.
//   build/release/bench/bench_lacunetto
#include "gapfill/core/esercizio.h"
#include "gapfill/core/scheda.h"
#include "obiettivibenchmark.h"
#include "testolungolacunetto.h"

#include "randomsource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

using namespace lacunetto;

namespace {

// This thread's processor time in seconds: what an answer costs without the waits of a
// busy machine.
double tempoProcessore()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct Banco
{
    Banco()
    {
        ServiziEsercizio servizi;
        servizi.random = &random;
        servizi.leggiFile = [this](const QString &) { return std::optional<QByteArray>(file); };
        esercizio = std::make_unique<Esercizio>(impostazioni, servizi);
        esercizio->setCurrentFile(QStringLiteral("lungo.txt"));
    }
    QByteArray file = testoLungo();
    ImpostazioniEsercizio impostazioni;
    ClockRandom random{7};
    std::unique_ptr<Esercizio> esercizio;
};

} // namespace

// Preparing the long text in each input mode (buttons give way to typing past 22 holes).
static void preparaTesto(benchmark::State &state)
{
    Banco banco;
    const auto modo = static_cast<ModoInput>(state.range(0));
    for (auto _ : state) {
        banco.esercizio->setModoInput(modo);
        benchmark::DoNotOptimize(banco.esercizio->PreparaLacunetto(true));
    }
    state.counters["characters"] = static_cast<double>(banco.esercizio->BaseTextLength());
    state.counters["holes"] = banco.esercizio->HoleCount();
}
BENCHMARK(preparaTesto)
    ->Arg(int(ModoInput::Pulsanti))
    ->Arg(int(ModoInput::ConLista))
    ->Arg(int(ModoInput::SenzaLista))
    ->Unit(benchmark::kMillisecond);

// Typing every hole's word in list mode with the list at the separator: each answer takes the
// list out, judges, fills, moves every later position, removes the word and puts the list
// back. Timed per answer: the mean, the 99.9th percentile and the worst, by the clock and in
// processor time (a busy machine's waits show in the worst only).
static void rispondiConLista(benchmark::State &state)
{
    Banco banco;
    double peggiore = 0, peggioreProcessore = 0, totale = 0;
    std::vector<double> tempi;
    for (auto _ : state) {
        banco.esercizio->setModoInput(ModoInput::ConLista);
        banco.esercizio->PreparaLacunetto(true);
        double iterazione = 0;
        for (int i = 0; i < kBuchi; ++i) {
            const QString parola = QStringLiteral("parola%1").arg(i);
            const double inizioProcessore = tempoProcessore();
            const auto inizio = std::chrono::steady_clock::now();
            banco.esercizio->setTestoInserisci(parola);
            banco.esercizio->InserisciKeyPress(13);
            const std::chrono::duration<double> tempo = std::chrono::steady_clock::now() - inizio;
            peggioreProcessore = std::max(peggioreProcessore, tempoProcessore() - inizioProcessore);
            peggiore = std::max(peggiore, tempo.count());
            tempi.push_back(tempo.count());
            iterazione += tempo.count();
        }
        if (banco.esercizio->FilledCount() != kBuchi)
            state.SkipWithError("not every hole was filled");
        state.SetIterationTime(iterazione);
        totale += iterazione;
    }
    const auto soglia = tempi.begin() + static_cast<std::ptrdiff_t>(tempi.size() * 999 / 1000);
    std::nth_element(tempi.begin(), soglia, tempi.end());
    state.counters["mean_us"] = 1e6 * totale / static_cast<double>(tempi.size());
    state.counters["p999_us"] = 1e6 * *soglia;
    state.counters["worst_us"] = 1e6 * peggiore;
    state.counters["worst_cpu_us"] = 1e6 * peggioreProcessore;
}
BENCHMARK(rispondiConLista)->UseManualTime()->Unit(benchmark::kMillisecond);

// The test worksheet of the long text, half answered with a wrong answer in three, built with
// its marks and the list at the separator, then wrapped for a 12 pt print.
static void schedaAvvolta(benchmark::State &state)
{
    Banco banco;
    banco.esercizio->setModoInput(ModoInput::ConLista);
    banco.esercizio->PreparaLacunetto(true);
    banco.esercizio->impostaVerifica(true);
    for (int i = 0; i < kBuchi / 2; ++i) {
        const int c = banco.esercizio->CurrentHole();
        banco.esercizio->setTestoInserisci(i % 3 == 0 ? QStringLiteral("parola%1").arg(c + 1)
                                                      : banco.esercizio->HoleWord(c));
        banco.esercizio->InserisciKeyPress(13);
    }
    apriScheda(*banco.esercizio);
    const DatiScheda dati =
        datiScheda(*banco.esercizio, QStringLiteral("Anna"), QStringLiteral("00:12:34"), {});
    qsizetype caratteri = 0;
    for (auto _ : state) {
        const QString foglio = WrapText(FaiScheda1(dati, true), larghezzaRiga(12));
        caratteri = foglio.size();
        benchmark::DoNotOptimize(foglio.data());
    }
    state.counters["characters"] = static_cast<double>(caratteri);
}
BENCHMARK(schedaAvvolta)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // A text opens within a frame, an answer is judged within a frame even at its slowest,
    // and the worksheet is ready at once.
    return misure::eseguiConObiettivi(argc, argv,
                                      {{"preparaTesto/", 16},
                                       {"rispondiConLista", 16000, "worst_cpu_us", "us"},
                                       {"schedaAvvolta", 10}});
}
