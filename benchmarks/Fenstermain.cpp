// The main of the benchmarks that need windows: an offscreen application set up as the
// programs set theirs up, with messages recorded and questions failing instead of waiting
// for a click.
#include "Dialoge.h"
#include "Fenster.h"
#include "Meldungen.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  wind::AnwendungEinrichten(app);
  wind::Meldungsdienst::aufzeichnen(true);
  wind::Dialogantwort::unbeaufsichtigt(true);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
