// The coefficient charts of the main window: RChart1 along-wind, RChart2 cross-wind.
#include "Diagramm.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QColor>
#include <cmath>
#include <vector>

#include "qcustomplot.h"

namespace {

// The direction axis ends at 371° so that the curves' last point (360°) stands clear of the
// frame, and begins as far before 0° so that a dot at 0° is drawn whole; its ticks fall on
// the multiples of 45°.
constexpr double kRichtungBis = 371.0;
constexpr double kRichtungVon = 360.0 - kRichtungBis;
constexpr double kRichtungsTeilung = 45.0;
// Margin of the automatic value range: 5 % of the span on each side.
constexpr double kRand = 0.05;

const QString kDin4131 = QStringLiteral("DIN V 4131");
const QString kEn1993 = QStringLiteral("DIN EN 1993");
const QString kEsduW = QStringLiteral("ESDU_cW");
const QString kEsduQ = QStringLiteral("ESDU_cQ");

void richtungsachse(QCustomPlot& chart) {
  if (!chart.xAxis->ticker().dynamicCast<QCPAxisTickerFixed>().isNull()) return;
  QSharedPointer<QCPAxisTickerFixed> teilung(new QCPAxisTickerFixed);
  teilung->setTickStep(kRichtungsTeilung);
  teilung->setScaleStrategy(QCPAxisTickerFixed::ssNone);
  chart.xAxis->setTicker(teilung);
  chart.xAxis2->setTicker(teilung);
}

// The finite points of (x[i], y[i]); the shorter list counts. A value that is no number never
// reaches a chart.
void endlichePunkte(std::span<const float> x, std::span<const float> y, std::vector<double>& xs,
                    std::vector<double>& ys) {
  const std::size_t n = std::min(x.size(), y.size());
  xs.reserve(n);
  ys.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) continue;
    xs.push_back(x[i]);
    ys.push_back(y[i]);
  }
}

}  // namespace

void TForm1::Diagramme_zeichnen() {
  for (QCustomPlot* chart : {RChart1, RChart2}) {
    chart->clearPlottables();
    richtungsachse(*chart);
    chart->xAxis->setRange(kRichtungVon, kRichtungBis);
  }
  const auto& e = ergebnis_;
  if (cb1->isChecked()) Widerstandsbeiwerte_Zeichnen(RChart1, e.Richtungen_DIN4131, e.Beiwerte_DIN4131, kDin4131);
  if (cb2->isChecked()) Widerstandsbeiwerte_Zeichnen(RChart1, Windrichtungen, e.Beiwerte_EN1993, kEn1993);
  if (cb3->isChecked()) {
    Widerstandsbeiwerte_Zeichnen(RChart1, Windrichtungen, e.Beiwerte_ESDU_W, kEsduW);
    Widerstandsbeiwerte_Zeichnen(RChart2, Windrichtungen, e.Beiwerte_ESDU_Q, kEsduQ);
  }
  for (QCustomPlot* chart : {RChart1, RChart2})
    if (chart->plottableCount() == 0) {
      // Nothing drawn: an empty frame, the same after every evaluation.
      chart->yAxis->setRange(0.0, 1.0);
      chart->replot(QCustomPlot::rpQueuedReplot);
    }
}

void TForm1::Widerstandsbeiwerte_Zeichnen(QCustomPlot* chart, std::span<const float> x, std::span<const float> y,
                                          const QString& name) {
  // The cross-wind values oscillate about zero: a black zero line under the curve.
  if (name == kEsduQ) {
    const double nullX[] = {0.0, 360.0};
    const double nullY[] = {0.0, 0.0};
    wind::KurveHinzufuegen(*chart, QStringLiteral("Nulllinie"), nullX, nullY, Qt::black, 1.0);
  }
  QColor farbe = Qt::black;
  double breite = 1.0;
  if (name == kDin4131) {
    farbe = QColor(0, 128, 0);
    breite = 6.0;
  } else if (name == kEn1993) {
    farbe = Qt::red;
  } else if (name == kEsduW || name == kEsduQ) {
    farbe = Qt::blue;
  }
  std::vector<double> xs, ys;
  endlichePunkte(x, y, xs, ys);
  QCPGraph* kurve = wind::KurveHinzufuegen(*chart, name, xs, ys, farbe, breite);
  if (name == kDin4131) {
    // DIN V 4131 gives three directions only: isolated dots as wide as the pen, no line.
    kurve->setLineStyle(QCPGraph::lsNone);
    kurve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, farbe, breite));
  }
  // The value axis fits the drawn data with its margin; the direction axis keeps its range.
  wind::BereichAnpassen(*chart, kRand);
  chart->xAxis->setRange(kRichtungVon, kRichtungBis);
  chart->replot(QCustomPlot::rpQueuedReplot);
}
