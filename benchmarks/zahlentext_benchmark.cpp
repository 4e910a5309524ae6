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

// A grid of 361 directions is filled with rounded shortest texts on every calculation.
static void FormatKurz(benchmark::State& state) {
  double x = 1.23456789;
  for (auto _ : state) benchmark::DoNotOptimize(wind::FormatKurz(x));
}
BENCHMARK(FormatKurz);

static void FormatMuster(benchmark::State& state) {
  double x = 0.390625;
  for (auto _ : state) benchmark::DoNotOptimize(wind::FormatMuster(x, "0.000"));
}
BENCHMARK(FormatMuster);

BENCHMARK_MAIN();
