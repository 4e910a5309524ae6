// Oszilla's results page as it is refreshed when shown: the oscillator fields written back,
// the load chart and spectrum, the Houbolt integration, the response chart and spectrum,
// all four charts drawn. At the defaults (Δt = 1/10000 s, Tmax = 10 s: 100 001 samples,
// spectra of N = 131 072) and for a longer history.
#include "Meldungen.h"
#include "Userinterface.h"
#include "Zeitverlauf.h"

#include <QPushButton>
#include <QTabWidget>
#include <benchmark/benchmark.h>

namespace {

void BM_Ergebnisseite(benchmark::State& state) {
  const auto form = ErstelleOszilla();
  auto& m = form->modell();
  m.Tmax = static_cast<double>(state.range(0));
  m.Belastung.assign(oszilla::Belastungslaenge(m.Tmax, m.DeltaT).value_or(0), 0.0);
  form->BtnHinzufuegen->click();  // 10 kN from 1 s to 2 s
  form->show();
  form->PageControl1->setCurrentIndex(2);
  for (auto _ : state) form->SeiteErgebnisseAktualisieren();
  if (!wind::Meldungsdienst::nehmen().isEmpty()) state.SkipWithError("the defaults raised messages");
  if (form->modell().Antwort_u.size() != m.Belastung.size()) state.SkipWithError("no response computed");
  state.counters["Werte"] = static_cast<double>(m.Belastung.size());
}
BENCHMARK(BM_Ergebnisseite)->ArgName("Tmax")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
