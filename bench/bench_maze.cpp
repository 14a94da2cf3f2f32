// Maze generation, timed for each of the sixteen levels, with its target, e.g.
//   build/release/bench/bench_maze
#include "maze/core/generalabirinto.h"
#include "maze/core/labirinto.h"
#include "maze/core/livelli.h"

#include "obiettivibenchmark.h"
#include "randomsource.h"

#include <benchmark/benchmark.h>

using namespace trivanti;

// A new maze for one level, as a window builds it when activated: the grid sized afresh,
// generated, start and goal placed.
static void generaLivello(benchmark::State &state)
{
    const int livello = static_cast<int>(state.range(0));
    const auto griglia = grigliaDelLivello(livello).value_or(DimensioniGriglia{});
    const FinestraLabirinto finestra = finestraPerLivello(livello);
    const DimensioniGriglia d = dimensioniFinestra(finestra, griglia.righe, griglia.colonne);
    const Geometria geometria{600, 300, 450, 7};
    ClockRandom random(12345);
    for (auto _ : state) {
        Labirinto labirinto(d.righe, d.colonne);
        auto esito = GeneraLabirinto(labirinto, finestra, livello, geometria, random);
        benchmark::DoNotOptimize(esito);
        benchmark::DoNotOptimize(labirinto);
    }
    state.SetLabel(std::to_string(d.righe) + "x" + std::to_string(d.colonne));
}
BENCHMARK(generaLivello)->DenseRange(0, 15)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // A maze window builds its maze when it is shown: well within the frame that shows it.
    return misure::eseguiConObiettivi(argc, argv, {{"generaLivello/", 1000, "", "us"}});
}
