// Drawing a maze window's picture: the largest maze at two screen sizes, and one step of
// a path that already holds 5,000 points (every step draws the path again), with their
// targets, e.g.
//   build/release/bench/bench_disegno
#include "maze/core/disegnolabirinto.h"
#include "maze/core/generalabirinto.h"
#include "maze/core/labirinto.h"
#include "maze/core/percorso.h"
#include "maze/core/trivanti.h"
#include "maze/ui/superficiepicturebox.h"

#include "forms/picturebox.h"
#include "obiettivibenchmark.h"
#include "randomsource.h"
#include "twips.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>

using namespace trivanti;

namespace {

// The picture of frmLab3 on a screen: the whole width, the height less two buttons.
struct Scena
{
    Scena(int larghezza, int altezza) : labirinto(15, 20), percorso(stato)
    {
        box.resize(larghezza, altezza - 2 * 52);
        const Geometria g = calcolaGeometria(twips::fromPixels(box.width()),
                                             twips::fromPixels(box.height()), 15, 20);
        percorso.geometria = g;
        ImpostaSpessori(percorso.spessori, g.LatoCasella, stato.Spessore, twips::perPixel());
        percorso.geometria.SpessoreMuri = percorso.spessori.SpessoreMuri;
        percorso.twipsPerPixel = twips::perPixel();
        percorso.superficie = &superficie;
        ClockRandom random(7);
        GeneraLabirinto(labirinto, FinestraLabirinto::Lab3, 15, percorso.geometria, random);
    }

    Trivanti stato;
    PictureBox box;
    SuperficiePictureBox superficie{&box};
    Labirinto labirinto;
    Percorso percorso;
};

void disegnaLabirinto(benchmark::State &state)
{
    Scena scena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const Percorso &p = scena.percorso;
    for (auto _ : state) {
        scena.box.cls();
        DisegnaConLinee(scena.superficie, scena.labirinto, p.geometria, p.spessori.SpessoreMuri,
                        scena.stato.ColoreMuri, false, p.twipsPerPixel);
    }
}
BENCHMARK(disegnaLabirinto)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

void passoConPercorsoLungo(benchmark::State &state)
{
    Scena scena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Percorso &p = scena.percorso;
    const int L = p.geometria.LatoCasella;
    p.PuntoAttualeX = p.geometria.OrigineX + L / 2;
    p.PuntoAttualeY = p.geometria.OrigineY + L / 2;
    p.InserisciPartenza();
    // A child wandering over the whole 15 x 20 grid, crossing passages again and again.
    std::mt19937 caso(11);
    int riga = 1;
    int colonna = 1;
    const auto passo = [&] {
        static constexpr int dr[4] = {-1, 0, 1, 0};
        static constexpr int dc[4] = {0, 1, 0, -1};
        int k = 0;
        do {
            k = static_cast<int>(caso() % 4);
        } while (riga + dr[k] < 1 || riga + dr[k] > 15 || colonna + dc[k] < 1 ||
                 colonna + dc[k] > 20);
        riga += dr[k];
        colonna += dc[k];
        p.PuntoSuccessivoX = p.PuntoAttualeX + dc[k] * L;
        p.PuntoSuccessivoY = p.PuntoAttualeY + dr[k] * L;
        p.ColoreTratto = k % 2 == 0 ? scena.stato.ColorePercorso : scena.stato.ColoreRitorno;
        p.aggiungiTratto();
    };
    while (p.NumeroPunti() < 5000)
        passo();
    for (auto _ : state)
        passo();
    state.counters["punti"] = p.NumeroPunti();
}
BENCHMARK(passoConPercorsoLungo)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The whole maze within one frame; a step (a key held down repeats it) within a
    // millisecond, on the largest screens too.
    return misure::eseguiConObiettivi(argc, argv,
                                      {{"disegnaLabirinto/", 16}, {"passoConPercorsoLungo/", 1}});
}
