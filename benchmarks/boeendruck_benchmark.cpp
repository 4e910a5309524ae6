// Peak velocity pressure, called once per face and height strip of every drawing.
#include "Boeendruck.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Ber_q(benchmark::State& state) {
  const lastaro3d::Solarilage giebel{20.0f, 30.0f, 4.5f};
  const lastaro3d::Profilwahl wahl{static_cast<lastaro3d::Verfahren>(state.range(0)), 1, 4};
  float z = 1.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lastaro3d::Ber_q(wahl, 0.39f, 2, z, giebel));
    z = z > 60.0f ? 1.0f : z + 0.7f;
  }
}
// 1 general, 2 simplified, 3 Solari
BENCHMARK(BM_Ber_q)->Arg(1)->Arg(2)->Arg(3);

}  // namespace

BENCHMARK_MAIN();
