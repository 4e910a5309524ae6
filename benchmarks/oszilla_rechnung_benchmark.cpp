// The hot paths of Oszilla's results: Houbolt integration, the amplitude spectrum, reading a
// load file, and a whole computation of integration plus both spectra.
#include "Houbolt.h"
#include "Spektrum.h"
#include "Zeitverlauf.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A load of pieces over the whole history, and the start-up oscillator (10 kg, 10 kN/m, δ = 0.05).
std::vector<double> last(std::size_t laenge) {
  std::vector<double> P(laenge);
  for (std::size_t i = 0; i < laenge; ++i) {
    const double t = static_cast<double>(i) * 1e-4;
    P[i] = 10000 * std::sin(2 * std::numbers::pi * 3.1 * t) + (t > 1 && t < 2 ? 5000 : 0);
  }
  return P;
}

oszilla::Schwinger schwinger() {
  oszilla::Schwinger s;
  s.m = 10;
  s.k = 10000;
  s.f = std::sqrt(1000.0L) / (2 * std::numbers::pi_v<long double>);
  s.delta = 0.05F;
  s.anfang = {0.001L, 0, 0};
  s.deltaT = 1e-4;
  return s;
}

void BM_Houbolt(benchmark::State& state) {
  const auto P = last(static_cast<std::size_t>(state.range(0)));
  const auto s = schwinger();
  std::vector<double> u, v, a;
  for (auto _ : state) {
    oszilla::HouboltIntegrieren(s, P, u, v, a);
    benchmark::DoNotOptimize(u.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Houbolt)->Arg(100001)->Arg(10000001)->Unit(benchmark::kMillisecond);

// A history of N − 1 samples: its spectrum has exactly N.
void BM_Spektrum(benchmark::State& state) {
  const auto x = last(static_cast<std::size_t>(state.range(0)) - 1);
  oszilla::Spektrum s;
  oszilla::SpektrumBerechnen(x, 1e-4, s);  // plan made outside the loop, as on a second refresh
  for (auto _ : state) {
    oszilla::SpektrumBerechnen(x, 1e-4, s);
    benchmark::DoNotOptimize(s.A.data());
  }
}
BENCHMARK(BM_Spektrum)->Arg(131072)->Arg(1 << 24)->Unit(benchmark::kMillisecond);

// 10⁶ lines of loads in kN with a decimal comma, written once to a temp file.
void BM_Belastungsdatei(benchmark::State& state) {
  const auto pfad = std::filesystem::temp_directory_path() / ("oszilla_bench_" + std::to_string(::getpid()) + ".bel");
  {
    std::ofstream aus(pfad, std::ios::binary);
    aus << "0,0001\n";
    char zeile[32];
    for (int i = 1; i < 1000000; ++i) {
      const int laenge = std::snprintf(zeile, sizeof zeile, "%.6f\n", 10 * std::sin(i * 1e-3));
      for (int j = 0; j < laenge; ++j) {
        if (zeile[j] == '.') zeile[j] = ',';
      }
      aus.write(zeile, laenge);
    }
  }
  for (auto _ : state) {
    auto e = oszilla::BelastungsdateiLesen(pfad);
    benchmark::DoNotOptimize(e);
  }
  std::filesystem::remove(pfad);
}
BENCHMARK(BM_Belastungsdatei)->Unit(benchmark::kMillisecond);

// 10⁷ samples: integration, the load spectrum and the response spectrum.
void BM_Gesamtrechnung(benchmark::State& state) {
  const auto P = last(10000001);
  const auto s = schwinger();
  std::vector<double> u, v, a;
  oszilla::Spektrum sp, su;
  // Arrays and plans as after the first refresh.
  oszilla::HouboltIntegrieren(s, P, u, v, a);
  oszilla::SpektrumBerechnen(P, s.deltaT, sp);
  oszilla::SpektrumBerechnen(u, s.deltaT, su);
  for (auto _ : state) {
    oszilla::HouboltIntegrieren(s, P, u, v, a);
    oszilla::SpektrumBerechnen(P, s.deltaT, sp);
    oszilla::SpektrumBerechnen(u, s.deltaT, su);
    benchmark::DoNotOptimize(su.A.data());
  }
}
BENCHMARK(BM_Gesamtrechnung)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
