// The whole zone-load calculation, run on every redraw of the result page (zoom, view).
#include "Zonenlasten.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Lastberechnung(benchmark::State& state) {
  lastaro3d::Eingabemodell m;
  m.qref = 0.39f;
  lastaro3d::Lasteingaben e;
  e.wahl.verfahren = static_cast<lastaro3d::Verfahren>(state.range(0));
  e.satteldach = true;
  e.alphaGrad = 25.0f;
  e.Breite = 10.0f;  // slender: seven strips in direction 1
  e.Laenge = 40.0f;
  e.Hoehe1 = 34.0f;
  e.Hoehe2 = 30.0f;
  e.oeffnungen = true;
  e.OefGw1 = 5.0f;
  e.OefTw2 = 3.0f;
  for (auto _ : state) benchmark::DoNotOptimize(lastaro3d::Lastberechnung(e, m));
}
// 1 general, 3 Solari
BENCHMARK(BM_Lastberechnung)->Arg(1)->Arg(3);

}  // namespace

BENCHMARK_MAIN();
