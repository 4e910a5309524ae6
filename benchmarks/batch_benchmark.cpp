// One project of a batch run (--calc A.json B.json …): a fresh main window in its start-up
// state, the steps replayed, the result page calculated and drawn, the JSON document built.
#include "Lastaro3D.h"
#include "Programmrahmen.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A small project: zone, terrain roughness, a parapet by its dialog.
constexpr char kProjekt[] = R"({"programm": "Lastaro3D", "version": 1, "eingaben": [
  ["BV_VV", true], ["Auswahl_WZ", "Windzone IV"], ["Feld_roh", "1.3"], ["Check_Attika", true],
  ["TAttika.RB_Attika", true], ["TAttika.Feld_At_Wh", "10"], ["TAttika.Feld_At_Ah", "1"],
  ["TAttika.B_Attika_Ende", "klick"]]})";

void BM_ProjektRechnen(benchmark::State& state) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("klein.json"));
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly) || f.write(kProjekt) != qint64(sizeof kProjekt - 1)) {
    state.SkipWithError("cannot write the project");
    return;
  }
  f.close();
  for (auto _ : state) {
    auto ergebnis = wind::ProjektRechnen(lastaro3d::Programm(), pfad);
    if (!std::holds_alternative<QJsonObject>(ergebnis)) {
      state.SkipWithError("the project was refused");
      break;
    }
    // The line a batch run prints.
    benchmark::DoNotOptimize(QJsonDocument(std::get<QJsonObject>(ergebnis)).toJson(QJsonDocument::Compact));
  }
}
BENCHMARK(BM_ProjektRechnen)->Unit(benchmark::kMillisecond);

// A batch of 50 copies as --calc A.json B.json … runs it; items_per_second is files per second.
void BM_StapelRechnen(benchmark::State& state) {
  QTemporaryDir ordner;
  QList<wind::Dateiargument> dateien;
  for (int i = 0; i < 50; ++i) {
    const QString pfad = ordner.filePath(QStringLiteral("p%1.json").arg(i));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(kProjekt) != qint64(sizeof kProjekt - 1)) {
      state.SkipWithError("cannot write the projects");
      return;
    }
    dateien.append({pfad, std::nullopt});
  }
  qint64 bytes = 0;
  for (auto _ : state) {
    const int status = wind::StapelRechnen(lastaro3d::Programm(), dateien,
                                           [&](const QByteArray& zeile) { bytes += zeile.size(); });
    if (status != 0) {
      state.SkipWithError("a project was refused");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * dateien.size());
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_StapelRechnen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
