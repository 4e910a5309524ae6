// The result page's calculate-and-draw pass, run on every zoom step and view change: the
// zone loads, the fitted views and all six pictures at the page's sizes.
#include "Ansicht.h"
#include "Ergebnisblatt.h"
#include "Meldungen.h"
#include "Modul1.h"
#include "Zonenlasten.h"

#include <QApplication>
#include <QFont>
#include <QPixmap>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Image1, Image2, Image6, Image7, Image8, Image9 as the form lays them out.
constexpr lastaro3d::Ergebnisgroessen kGroessen = {{{505, 457}, {505, 457}, {404, 205}, {905, 2}, {404, 205}, {300, 40}}};

// The site at start-up: zone II, terrain category II.
lastaro3d::Eingabemodell startmodell() {
  lastaro3d::Eingabemodell m;
  m.qref = 0.39f;
  m.GK = 2;
  return m;
}

// 0: the default building 20 × 30 × 12 m with a flat roof; 1: the same with a duo-pitch roof
// of 30°; 2: slender, B 10 × L 12 × H 65 m, seven strips in both directions.
lastaro3d::Lasteingaben gebaeude(int fall) {
  lastaro3d::Lasteingaben e;
  if (fall == 1) {
    e.satteldach = true;
    e.alphaGrad = 30.0f;
    e.Hoehe2 = static_cast<float>(e.Hoehe1 - e.Breite / 2 * std::tan(std::numbers::pi / 6));
  } else if (fall == 2) {
    e.Breite = 10.0f;
    e.Laenge = 12.0f;
    e.Hoehe1 = 65.0f;
  }
  return e;
}

void BM_Ergebnisbilder(benchmark::State& state) {
  const lastaro3d::Eingabemodell modell = startmodell();
  const lastaro3d::Lasteingaben e = gebaeude(static_cast<int>(state.range(0)));
  const QPalette palette = QApplication::palette();
  QFont schrift(QStringLiteral("Arial"));
  schrift.setPixelSize(13);
  if (lastaro3d::Lastberechnung(e, modell).W1.Streifen != (state.range(0) == 2 ? 7 : 1))
    state.SkipWithError("unexpected strip count");
  // The pictures are drawn over in place, as the form does.
  std::array<QPixmap, lastaro3d::kErgebnisbilder> bilder;
  lastaro3d::Ergebnisgeraete geraete;
  for (int i = 0; i < lastaro3d::kErgebnisbilder; ++i) {
    bilder[i] = QPixmap(kGroessen[i].breite, kGroessen[i].hoehe);
    bilder[i].fill(i == 1 ? QColor(Qt::transparent) : palette.color(QPalette::Button));
    geraete[i] = &bilder[i];
  }
  for (auto _ : state) {
    const lastaro3d::Zonenlasten z = lastaro3d::Lastberechnung(e, modell);
    const lastaro3d::Ansichtswerte a = lastaro3d::Ansicht_einrichten(z, kGroessen[0], kGroessen[1]);
    lastaro3d::ErgebnisbilderMalen(z, a, geraete, kGroessen, palette, schrift, 0.0, 1);
    benchmark::DoNotOptimize(bilder);
  }
}
BENCHMARK(BM_Ergebnisbilder)->ArgName("gebaeude")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same pass through the form: inputs read from the controls, pictures set on the labels.
void BM_Formular(benchmark::State& state) {
  const auto form = ErstelleLastaro3D();
  form->TabbedNotebook1->setCurrentIndex(1);  // the result page, drawn once
  for (auto _ : state) form->Berechnen_und_Zeichnen();
  if (!wind::Meldungsdienst::nehmen().isEmpty()) state.SkipWithError("the default building raised messages");
}
BENCHMARK(BM_Formular)->Unit(benchmark::kMicrosecond);

}  // namespace
