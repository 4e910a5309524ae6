// The coefficient charts RChart1 and RChart2 of Kraftbeiwerte's main window, read back through
// QCustomPlot's API after the window evaluated its inputs.
#include "Fixturen.h"
#include "Kraftbeiwerte.h"
#include "Meldungen.h"
#include "Projektdatei.h"
#include "Unit1.h"

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <limits>
#include <vector>

#include "qcustomplot.h"

using wind::test::schritteAus;

namespace {

const QColor kGruen(0, 128, 0);

struct Stil {
  QColor farbe;
  double breite;
  QCPGraph::LineStyle linie;
  QCPScatterStyle::ScatterShape punkt;
};

// The look of each series by its name; the zero line is black under the cross-wind curve.
Stil stilVon(const QString& name) {
  if (name == QLatin1String("DIN V 4131")) return {kGruen, 6, QCPGraph::lsNone, QCPScatterStyle::ssDisc};
  if (name == QLatin1String("DIN EN 1993")) return {Qt::red, 1, QCPGraph::lsLine, QCPScatterStyle::ssNone};
  if (name == QLatin1String("Nulllinie")) return {Qt::black, 1, QCPGraph::lsLine, QCPScatterStyle::ssNone};
  return {Qt::blue, 1, QCPGraph::lsLine, QCPScatterStyle::ssNone};
}

QStringList namen(const QCustomPlot* chart) {
  QStringList n;
  for (int i = 0; i < chart->graphCount(); ++i) n << chart->graph(i)->name();
  return n;
}

std::vector<double> schluessel(const QCPGraph* g) {
  std::vector<double> k;
  for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) k.push_back(it->key);
  return k;
}

std::vector<double> werte(const QCPGraph* g) {
  std::vector<double> w;
  for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) w.push_back(it->value);
  return w;
}

template <class Folge>
std::vector<double> alsDouble(const Folge& f) {
  return {f.begin(), f.end()};
}

}  // namespace

class DiagrammeTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> f;

  void anwenden(const QByteArray& json) {
    wind::Projekttreiber treiber(kraftbeiwerte::Programm().fenster(f.get()));
    for (const auto& s : schritteAus(json.constData())) {
      const auto problem = treiber.anwenden(s);
      QVERIFY2(!problem, qPrintable(s.ziel + ": " + problem.value_or(QString())));
    }
    QCoreApplication::processEvents();  // the evaluation the steps asked for
  }

  // The data of the series `name` as the evaluation computed it.
  std::pair<std::vector<double>, std::vector<double>> quelle(const QString& name) const {
    const kraftbeiwerte::Auswertung& e = f->Ergebnis();
    const std::vector<double> richtungen = alsDouble(f->Windrichtungen);
    if (name == QLatin1String("DIN V 4131")) return {alsDouble(e.Richtungen_DIN4131), alsDouble(e.Beiwerte_DIN4131)};
    if (name == QLatin1String("DIN EN 1993")) return {richtungen, alsDouble(e.Beiwerte_EN1993)};
    if (name == QLatin1String("ESDU_cW")) return {richtungen, alsDouble(e.Beiwerte_ESDU_W)};
    if (name == QLatin1String("ESDU_cQ")) return {richtungen, alsDouble(e.Beiwerte_ESDU_Q)};
    return {{0.0, 360.0}, {0.0, 0.0}};  // the zero line
  }

 private slots:
  void initTestCase() { wind::Meldungsdienst::aufzeichnen(true); }
  void init() {
    f = ErstelleKraftbeiwerte();
    QCoreApplication::processEvents();
    wind::Meldungsdienst::nehmen();
  }
  void cleanup() {
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Each ticked method's series, in the order drawn, with its colour, width and style and the
  // values the evaluation computed; an unticked method's curve is gone after the next
  // evaluation (the window starts with all three ticked). DIN V 4131 shows three dots at the
  // directions of the shaft's form.
  void reihenNachHaken_data() {
    QTest::addColumn<QString>("schaft");
    QTest::addColumn<bool>("din");
    QTest::addColumn<bool>("en");
    QTest::addColumn<bool>("esdu");
    QTest::addColumn<QStringList>("chart1");
    QTest::addColumn<QStringList>("chart2");
    QTest::addColumn<std::vector<double>>("dinRichtungen");
    const QString quadrat = QStringLiteral("quadratische Schaftform");
    const QString dreieck = QStringLiteral("dreieckige Schaftform");
    const QStringList alle1 = {"DIN V 4131", "DIN EN 1993", "ESDU_cW"};
    const QStringList esdu2 = {"Nulllinie", "ESDU_cQ"};
    const std::vector<double> quadratRichtungen = {0, 45, 90}, dreieckRichtungen = {0, 90, 180};
    QTest::newRow("alle, Quadrat") << quadrat << true << true << true << alle1 << esdu2 << quadratRichtungen;
    QTest::newRow("alle, Dreieck") << dreieck << true << true << true << alle1 << esdu2 << dreieckRichtungen;
    QTest::newRow("nur DIN V 4131") << quadrat << true << false << false << QStringList{"DIN V 4131"} << QStringList{}
                                    << quadratRichtungen;
    QTest::newRow("ohne DIN V 4131") << dreieck << false << true << true << QStringList{"DIN EN 1993", "ESDU_cW"}
                                     << esdu2 << std::vector<double>{};
    QTest::newRow("nur ESDU") << quadrat << false << false << true << QStringList{"ESDU_cW"} << esdu2
                              << std::vector<double>{};
    QTest::newRow("keins") << quadrat << false << false << false << QStringList{} << QStringList{}
                           << std::vector<double>{};
  }
  void reihenNachHaken() {
    QFETCH(QString, schaft);
    QFETCH(bool, din);
    QFETCH(bool, en);
    QFETCH(bool, esdu);
    QFETCH(QStringList, chart1);
    QFETCH(QStringList, chart2);
    QFETCH(std::vector<double>, dinRichtungen);
    auto haken = [](bool an) { return an ? "true" : "false"; };
    anwenden(QStringLiteral(R"([["rg2", "%1"], ["cb1", %2], ["cb2", %3], ["cb3", %4]])")
                 .arg(schaft, haken(din), haken(en), haken(esdu))
                 .toUtf8());
    QCOMPARE(namen(f->RChart1), chart1);
    QCOMPARE(namen(f->RChart2), chart2);
    for (QCustomPlot* chart : {f->RChart1, f->RChart2}) {
      QCOMPARE(chart->plottableCount(), chart->graphCount());
      for (int i = 0; i < chart->graphCount(); ++i) {
        const QCPGraph* g = chart->graph(i);
        const Stil s = stilVon(g->name());
        QCOMPARE(g->pen().color(), s.farbe);
        QCOMPARE(g->pen().widthF(), s.breite);
        QCOMPARE(g->lineStyle(), s.linie);
        QCOMPARE(g->scatterStyle().shape(), s.punkt);
        if (s.punkt == QCPScatterStyle::ssDisc) {
          QCOMPARE(g->scatterStyle().size(), 6.0);
          QCOMPARE(g->scatterStyle().pen().color(), kGruen);
        }
        const auto [x, y] = quelle(g->name());
        QVERIFY2(!y.empty(), qPrintable(g->name()));
        QCOMPARE(schluessel(g), x);
        QCOMPARE(werte(g), y);
      }
    }
    if (din) QCOMPARE(schluessel(f->RChart1->graph(0)), dinRichtungen);
  }

  // The direction axis spans 0° … 360° with 11° to spare on both sides, ticked every 45°; the
  // value axis fits the drawn values (the zero line too) with a margin of 5 % of their span.
  void bereiche() {
    anwenden(R"([["rg2", "dreieckige Schaftform"]])");
    for (QCustomPlot* chart : {f->RChart1, f->RChart2}) {
      QCOMPARE(chart->xAxis->range().lower, -11.0);
      QCOMPARE(chart->xAxis->range().upper, 371.0);
      chart->replot();
      const QVector<double> ticks = chart->xAxis->tickVector();
      QCOMPARE(ticks.first(), 0.0);
      QCOMPARE(ticks.last(), 360.0);
      QCOMPARE(ticks.size(), 9);
      double tief = std::numeric_limits<double>::infinity(), hoch = -tief;
      for (int i = 0; i < chart->graphCount(); ++i)
        for (double w : werte(chart->graph(i))) {
          tief = std::min(tief, w);
          hoch = std::max(hoch, w);
        }
      const double rand = 0.05 * (hoch - tief);
      QVERIFY(rand > 0);
      QCOMPARE(chart->yAxis->range().lower, tief - rand);
      QCOMPARE(chart->yAxis->range().upper, hoch + rand);
    }
    QVERIFY(f->RChart2->yAxis->range().contains(0.0));
  }

  // A series with a value that is no number, or with fewer values than directions, draws only
  // the finite pairs; the ranges stay finite.
  void nichtEndlicheWerteErreichenKeinDiagramm() {
    f->RChart1->clearPlottables();
    const float x[] = {0, 10, 20, 30};
    const float y[] = {1, std::numeric_limits<float>::quiet_NaN(), 3};
    f->Widerstandsbeiwerte_Zeichnen(f->RChart1, x, y, QStringLiteral("DIN EN 1993"));
    f->Widerstandsbeiwerte_Zeichnen(f->RChart1, x, std::span<const float>(), QStringLiteral("ESDU_cW"));
    QCOMPARE(f->RChart1->graphCount(), 2);
    QCOMPARE(schluessel(f->RChart1->graph(0)), (std::vector<double>{0, 20}));
    QCOMPARE(werte(f->RChart1->graph(0)), (std::vector<double>{1, 3}));
    QCOMPARE(f->RChart1->graph(1)->dataCount(), 0);
    QCOMPARE(f->RChart1->yAxis->range().lower, 0.9);
    QCOMPARE(f->RChart1->yAxis->range().upper, 3.1);
  }
};

QTEST_MAIN(DiagrammeTest)
#include "diagramme_test.moc"
