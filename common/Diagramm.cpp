#include "Diagramm.h"

#include "Diagrammbereich.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRectF>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <map>
#include <qcustomplot.h>
#include <vector>

namespace wind {
namespace {

// Pixel sizes: a screen at 96 dpi gives 12 px ≈ 9 pt and 11 px ≈ 8 pt.
QFont schrift(int pixel, bool fett = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixel);
  f.setBold(fett);
  return f;
}

void achseEinrichten(QCPAxis* achse, const QString& titel) {
  achse->setBasePen(QPen(Qt::black, 0));
  achse->setTickPen(QPen(Qt::black, 0));
  achse->setSubTickPen(QPen(Qt::black, 0));
  achse->setTickLabelColor(Qt::black);
  achse->setLabelColor(Qt::black);
  achse->setTickLabelFont(schrift(11));
  achse->setLabelFont(schrift(12));
  achse->setLabel(titel);
  // One pixel wide, not cosmetic: the dots stay visible on a printer's fine resolution.
  achse->grid()->setPen(QPen(QColor(150, 150, 150), 1.0, Qt::DotLine));
  achse->grid()->setZeroLinePen(QPen(QColor(150, 150, 150), 1.0, Qt::DotLine));
  achse->grid()->setSubGridVisible(false);
}

// Drawing at another size leaves the plot laid out for that size; a plot on screen is laid out
// and drawn again for its own size on the next pass of the event loop.
void neuAufSchirm(QCustomPlot& plot) {
  if (plot.isVisible()) plot.replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace

void DiagrammEinrichten(QCustomPlot& plot, const QString& xTitel, const QString& yTitel, bool legende) {
  plot.setBackground(QBrush(Qt::white));
  plot.axisRect()->setBackground(QBrush(Qt::white));
  plot.axisRect()->setupFullAxesBox(true);
  achseEinrichten(plot.xAxis, xTitel);
  achseEinrichten(plot.yAxis, yTitel);
  for (QCPAxis* rand : {plot.xAxis2, plot.yAxis2}) {
    rand->setBasePen(QPen(Qt::black, 0));
    rand->setTickPen(QPen(Qt::black, 0));
    rand->setSubTickPen(QPen(Qt::black, 0));
    rand->grid()->setVisible(false);
  }
  plot.legend->setVisible(legende);
  plot.legend->setFont(schrift(11));
  plot.legend->setBrush(QBrush(Qt::white));
  plot.legend->setBorderPen(QPen(Qt::black, 0));
  plot.axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
}

QCPGraph* KurveHinzufuegen(QCustomPlot& plot, const QString& name, std::span<const double> x,
                           std::span<const double> y, const QColor& farbe, double breite) {
  const std::size_t n = std::min(x.size(), y.size());
  QCPGraph* graph = plot.addGraph();
  graph->setName(name);
  graph->setPen(QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  graph->setData(QVector<double>(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n)),
                 QVector<double>(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n)));
  return graph;
}

void BereichAnpassen(QCustomPlot& plot, double rand) {
  // The bounds each visible plottable reaches, collected per axis.
  std::map<QCPAxis*, std::vector<double>> grenzen;
  for (int i = 0; i < plot.plottableCount(); ++i) {
    QCPAbstractPlottable* kurve = plot.plottable(i);
    if (!kurve->visible() || !kurve->keyAxis() || !kurve->valueAxis()) continue;
    bool gefunden = false;
    const QCPRange schluessel = kurve->getKeyRange(gefunden);
    std::vector<double>& s = grenzen[kurve->keyAxis()];
    if (gefunden) s.insert(s.end(), {schluessel.lower, schluessel.upper});
    const QCPRange wert = kurve->getValueRange(gefunden);
    std::vector<double>& w = grenzen[kurve->valueAxis()];
    if (gefunden) w.insert(w.end(), {wert.lower, wert.upper});
  }
  for (auto& [achse, werte] : grenzen) {
    const Bereich b = BereichMitRand(werte, rand);
    achse->setRange(b.min, b.max);
  }
}

QImage DiagrammAlsBild(QCustomPlot& plot, const QSize& groesse) {
  if (groesse.isEmpty()) return {};
  QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::white);
  QCPPainter p(&bild);
  plot.toPainter(&p, groesse.width(), groesse.height());
  p.end();
  neuAufSchirm(plot);
  return bild;
}

void DiagrammZeichnen(QCustomPlot& plot, QPainter& p, const QRectF& rechteck) {
  if (rechteck.isEmpty() || !p.isActive()) return;
  // The rectangle's physical size, through the painter's transformation and the device's
  // resolution, in pixels of a 96-dpi screen: the size the plot is laid out at.
  const QTransform t = p.deviceTransform();
  const QPaintDevice* geraet = p.device();
  const double dpiX = geraet && geraet->logicalDpiX() > 0 ? geraet->logicalDpiX() : 96.0;
  const double dpiY = geraet && geraet->logicalDpiY() > 0 ? geraet->logicalDpiY() : 96.0;
  const double breite = rechteck.width() * std::hypot(t.m11(), t.m12()) / dpiX * 96.0;
  const double hoehe = rechteck.height() * std::hypot(t.m21(), t.m22()) / dpiY * 96.0;
  const int b = std::clamp(static_cast<int>(std::lround(breite)), 1, 20000);
  const int h = std::clamp(static_cast<int>(std::lround(hoehe)), 1, 20000);
  // Recorded as vectors, then played scaled into the rectangle: the fonts have pixel sizes,
  // so the labels scale with the drawing instead of growing with the device's resolution.
  QPicture aufzeichnung;
  QCPPainter aufnahme(&aufzeichnung);
  plot.toPainter(&aufnahme, b, h);
  aufnahme.end();
  neuAufSchirm(plot);
  p.save();
  p.setClipRect(rechteck, Qt::IntersectClip);
  p.translate(rechteck.topLeft());
  p.scale(rechteck.width() / b, rechteck.height() / h);
  // Playing a picture scales it by the device's resolution over the picture's own, to keep its
  // physical size; here it is sized already.
  p.scale(aufzeichnung.logicalDpiX() / dpiX, aufzeichnung.logicalDpiY() / dpiY);
  p.drawPicture(QPointF(0.0, 0.0), aufzeichnung);
  p.restore();
}

}  // namespace wind
