// Kraftbeiwerte's main window evaluated and drawn as after a change: panel areas, Reynolds
// numbers, DIN V 4131, DIN EN 1993-3-1 and ESDU 81028 for 361 directions with every ancillary
// and a single antenna, the three result columns of both grids written, the sketch, the legend
// and both coefficient charts drawn (their replot runs queued, on the next pass of the event
// loop), the window rendered.
// "geaendert" 0 repeats the same inputs (the cells keep their texts); 1 alternates the outer
// dimension so that every direction cell gets a new text each pass.
#include "Kraftbeiwerte.h"
#include "Meldungen.h"
#include "Projektdatei.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <memory>

#include "qcustomplot.h"

namespace {

// The window at the start values with a single antenna, shown and evaluated once.
std::unique_ptr<TForm1> Fenster(benchmark::State& state) {
  auto form = ErstelleKraftbeiwerte();
  wind::Projekttreiber treiber(kraftbeiwerte::Programm().fenster(form.get()));
  if (treiber.anwenden({QStringLiteral("RadioGroup2"), QStringLiteral("Einzelantenne")}))
    state.SkipWithError("the antenna choice was refused");
  form->show();
  form->Auswerten();
  return form;
}

void Pruefen(benchmark::State& state, const TForm1& form) {
  if (!wind::Meldungsdienst::nehmen().isEmpty()) state.SkipWithError("the start values raised messages");
  const kraftbeiwerte::Auswertung& e = form.Ergebnis();
  if (e.Beiwerte_EN1993.size() != 361 || e.Beiwerte_ESDU_W.size() != 361 || e.Beiwerte_ESDU_Q.size() != 361)
    state.SkipWithError("a method computed no directions");
  if (form.RChart1->graphCount() != 3 || form.RChart2->graphCount() != 2)
    state.SkipWithError("a chart lacks a series");
}

const QString kBreiten[] = {QStringLiteral("3.00"), QStringLiteral("3.10")};

// The evaluation with its cells and the charts' series, without drawing.
void BM_Auswerten(benchmark::State& state) {
  const auto form = Fenster(state);
  const bool aendern = state.range(0) != 0;
  int i = 0;
  for (auto _ : state) {
    if (aendern) form->Edit9->setText(kBreiten[i++ % 2]);
    form->Auswerten();
  }
  Pruefen(state, *form);
}
BENCHMARK(BM_Auswerten)->ArgName("geaendert")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The pass as the event loop runs it: the evaluation, then the charts' queued replot and the
// paint of what changed (fields, cells, pictures, charts) into the window's backing store.
void BM_AuswertenUndZeichnen(benchmark::State& state) {
  const auto form = Fenster(state);
  const bool aendern = state.range(0) != 0;
  int i = 0;
  QCoreApplication::processEvents();
  for (auto _ : state) {
    if (aendern) form->Edit9->setText(kBreiten[i++ % 2]);
    form->Auswerten();
    QCoreApplication::processEvents();
  }
  Pruefen(state, *form);
}
BENCHMARK(BM_AuswertenUndZeichnen)->ArgName("geaendert")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The worst case: the evaluation and the charts' replot, then the whole window rendered anew.
void BM_AuswertenUndGanzesFenster(benchmark::State& state) {
  const auto form = Fenster(state);
  const bool aendern = state.range(0) != 0;
  int i = 0;
  for (auto _ : state) {
    if (aendern) form->Edit9->setText(kBreiten[i++ % 2]);
    form->Auswerten();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(form->grab());
  }
  Pruefen(state, *form);
}
BENCHMARK(BM_AuswertenUndGanzesFenster)->ArgName("geaendert")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The share of the charts: both series drawn anew from the stored results and replotted at once.
void BM_Diagramme(benchmark::State& state) {
  const auto form = Fenster(state);
  const kraftbeiwerte::Auswertung& e = form->Ergebnis();
  for (auto _ : state) {
    for (QCustomPlot* chart : {form->RChart1, form->RChart2}) chart->clearPlottables();
    form->Widerstandsbeiwerte_Zeichnen(form->RChart1, e.Richtungen_DIN4131, e.Beiwerte_DIN4131,
                                       QStringLiteral("DIN V 4131"));
    form->Widerstandsbeiwerte_Zeichnen(form->RChart1, form->Windrichtungen, e.Beiwerte_EN1993,
                                       QStringLiteral("DIN EN 1993"));
    form->Widerstandsbeiwerte_Zeichnen(form->RChart1, form->Windrichtungen, e.Beiwerte_ESDU_W,
                                       QStringLiteral("ESDU_cW"));
    form->Widerstandsbeiwerte_Zeichnen(form->RChart2, form->Windrichtungen, e.Beiwerte_ESDU_Q,
                                       QStringLiteral("ESDU_cQ"));
    form->RChart1->replot();
    form->RChart2->replot();
  }
  Pruefen(state, *form);
}
BENCHMARK(BM_Diagramme)->Unit(benchmark::kMillisecond);

}  // namespace
