// Reading and writing field texts: every handler does both, several times per keystroke.
#include "Zahlentext.h"

#include <benchmark/benchmark.h>

static void ZahlLesen(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(wind::ZahlLesen("  -1234.5678e-2"));
}
BENCHMARK(ZahlLesen);

static void Format42(benchmark::State& state) {
  double x = 0.390625;
  for (auto _ : state) benchmark::DoNotOptimize(wind::Format(x, 4, 2));
}
BENCHMARK(Format42);

static void FormatGross(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(wind::Format(1.0e300, 4, 2));
}
BENCHMARK(FormatGross);

BENCHMARK_MAIN();
